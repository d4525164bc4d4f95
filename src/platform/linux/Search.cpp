#include "platform/linux/Search.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/linux/Attributes.h"
#include "platform/linux/Errors.h"
#include "platform/linux/Paths.h"

namespace {

namespace fs = std::filesystem;

using Matches = std::deque<WIN32_FIND_DATAA>;

// Beyond the usual rules: '?' matches nothing at a period or at the end, a period matches the end when only
// wildcards follow, and a final "*." stands for no extension.
bool NameMatches(std::string_view name, std::string_view mask) {
  if (mask.empty()) return name.empty();
  if (name.empty()) return mask.find_first_not_of("*?.") == std::string_view::npos;
  if (mask == "*.") return name.find('.') == std::string_view::npos;
  const std::string_view rest = mask.substr(1);
  if (mask[0] == '*') return NameMatches(name, rest) || NameMatches(name.substr(1), mask);
  if (mask[0] == '?') return NameMatches(name.substr(name[0] == '.' ? 0 : 1), rest);
  return mask[0] == name[0] && NameMatches(name.substr(1), rest);
}

FILETIME FileTimeOf(const statx_timestamp& time) { return ToFileTime({time.tv_sec, time.tv_nsec}); }

// False, with errno set, when there is no such entry.
bool Add(const fs::path& path, Matches& matches) {
  struct statx status;
  const auto query = [&](int flags) {
    return statx(AT_FDCWD, path.c_str(), flags, STATX_BASIC_STATS | STATX_BTIME, &status) == 0;
  };
  const DWORD attributes = NativeAttributes(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || !(query(0) || query(AT_SYMLINK_NOFOLLOW))) return false;

  const uint64_t size = S_ISDIR(status.stx_mode) ? 0 : status.stx_size;
  matches.push_back({.dwFileAttributes = attributes,
                     .ftCreationTime = FileTimeOf((status.stx_mask & STATX_BTIME) != 0 ? status.stx_btime
                                                                                       : status.stx_mtime),
                     .ftLastAccessTime = FileTimeOf(status.stx_atime),
                     .ftLastWriteTime = FileTimeOf(status.stx_mtime),
                     .nFileSizeHigh = static_cast<DWORD>(size >> 32),
                     .nFileSizeLow = static_cast<DWORD>(size),
                     .cFileName = {}});
  path.filename().string().copy(matches.back().cFileName, MAX_PATH - 1);
  std::ranges::replace(matches.back().cFileName, '\\', '?');
  return true;
}

DWORD Collect(const std::string& pattern, Matches& matches) {
  const std::string full = FullWindowsPath(pattern);
  if (full.empty()) return ERROR_PATH_NOT_FOUND;
  const size_t nameStart = full.rfind('\\') + 1;
  const std::string mask = FoldedName(full.substr(nameStart));
  if (mask.empty()) return ERROR_FILE_NOT_FOUND;

  const bool wild = mask.find_first_of("*?") != std::string::npos;
  const NativePath native(wild ? full.substr(0, nameStart) : full);
  if (!native) return GetLastError();
  if (!wild) return Add(native.Text(), matches) ? ERROR_SUCCESS : native.Error();

  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(native.Text(), error), end; entry != end; entry.increment(error)) {
    if (NameMatches(FoldedName(entry->path().filename()), mask)) names.push_back(entry->path().filename());
  }
  if (error) return error == std::errc::permission_denied ? ERROR_ACCESS_DENIED : ERROR_PATH_NOT_FOUND;
  std::ranges::sort(names, {}, FoldedName);
  if (native.Text() != "/" && NameMatches("", mask)) names.insert(names.begin(), {".", ".."});

  for (const std::string& name : names) Add(fs::path(native.Text()) / name, matches);
  return matches.empty() ? ERROR_FILE_NOT_FOUND : ERROR_SUCCESS;
}

}  // namespace

HANDLE FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* match) {
  auto matches = std::make_unique<Matches>();
  const DWORD error = Collect(pattern, *matches);
  if (error != ERROR_SUCCESS) return FailWith(error, INVALID_HANDLE_VALUE);
  FindNextFileA(matches.get(), match);
  return matches.release();
}

BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* match) {
  auto& matches = *static_cast<Matches*>(search);
  if (matches.empty()) return FailWith(ERROR_NO_MORE_FILES);
  *match = matches.front();
  matches.pop_front();
  return TRUE;
}

BOOL FindClose(HANDLE search) {
  delete static_cast<Matches*>(search);
  return TRUE;
}
