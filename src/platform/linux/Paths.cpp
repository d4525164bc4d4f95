#include "platform/linux/Paths.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ranges>

#include "platform/linux/Errors.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRoot = "Z:\\";
constexpr const char* kForbiddenInNames = "*?<>|\"";

DWORD Deliver(const std::string& text, DWORD size, char* buffer) {
  if (text.empty()) return 0;
  if (text.size() >= size) return text.size() + 1;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return text.size();
}

// The entry of the directory that the name stands for.
fs::path Resolve(const fs::path& directory, const std::string& name) {
  std::error_code error;
  if (fs::exists(fs::symlink_status(directory / name, error))) return directory / name;
  const std::string folded = FoldedName(name);
  for (fs::directory_iterator entry(directory, error), end; entry != end; entry.increment(error)) {
    if (FoldedName(entry->path().filename()) == folded) return entry->path();
  }
  return directory / name;
}

}  // namespace

std::string FullWindowsPath(std::string path) {
  if (path.empty()) return FailWith<std::string>(ERROR_INVALID_NAME);
  std::ranges::replace(path, '\\', '/');

  std::string drive(kRoot, 0, 2);
  if (path.starts_with("//")) {
    drive = "\\";
  } else if (path[1] == ':') {
    drive = path.substr(0, 2);
    path.erase(0, 2);
  }
  if (!path.starts_with('/')) {
    std::error_code error;
    const fs::path current = fs::current_path(error);
    if (error) return FailWith<std::string>(ERROR_PATH_NOT_FOUND);
    path = current / (path.empty() ? "." : path);
  }

  std::string full = fs::path(path).lexically_normal();
  if (!path.ends_with('/') && full.size() > 1 && full.ends_with('/')) full.pop_back();
  std::ranges::replace(full, '/', '\\');
  return drive + full;
}

std::string FoldedName(std::string name) {
  for (char& character : name) {
    if (character >= 'a' && character <= 'z') character += 'A' - 'a';
  }
  return name;
}

NativePath::NativePath(const std::string& path) {
  const std::string full = FullWindowsPath(path);
  if (!FoldedName(full).starts_with(kRoot)) {
    SetLastError(ERROR_PATH_NOT_FOUND);
  } else if (full.find_first_of(kForbiddenInNames) != std::string::npos) {
    SetLastError(ERROR_INVALID_NAME);
  } else {
    text_ = "/";
    for (const auto name : std::string_view(full).substr(kRoot.size()) | std::views::split('\\')) {
      if (!name.empty()) text_ = Resolve(text_, {name.begin(), name.end()});
    }
  }
}

DWORD NativePath::Error() const {
  const DWORD error = ErrorFromErrno();
  std::error_code ignored;
  const bool parentMissing =
      error == ERROR_FILE_NOT_FOUND && !fs::is_directory(fs::path(text_).parent_path(), ignored);
  return parentMissing ? ERROR_PATH_NOT_FOUND : error;
}

DWORD ErrorFromErrno() {
  constexpr std::pair<int, DWORD> kErrors[] = {
      {ENOENT, ERROR_FILE_NOT_FOUND},    {ENOTDIR, ERROR_PATH_NOT_FOUND},
      {ELOOP, ERROR_PATH_NOT_FOUND},     {EMFILE, ERROR_TOO_MANY_OPEN_FILES},
      {EACCES, ERROR_ACCESS_DENIED},     {EPERM, ERROR_ACCESS_DENIED},
      {EISDIR, ERROR_ACCESS_DENIED},     {EROFS, ERROR_ACCESS_DENIED},
      {EBADF, ERROR_INVALID_HANDLE},     {EXDEV, ERROR_NOT_SAME_DEVICE},
      {EBUSY, ERROR_SHARING_VIOLATION},  {ENOTSUP, ERROR_NOT_SUPPORTED},
      {EINVAL, ERROR_INVALID_PARAMETER}, {ENOSPC, ERROR_DISK_FULL},
      {EDQUOT, ERROR_DISK_FULL},         {ENOTEMPTY, ERROR_DIR_NOT_EMPTY},
      {EEXIST, ERROR_ALREADY_EXISTS},    {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
      {EFBIG, ERROR_FILE_TOO_LARGE}};
  for (const auto& [number, error] : kErrors) {
    if (number == errno) return error;
  }
  return ERROR_GEN_FAILURE;
}

DWORD GetFullPathNameA(const char* path, DWORD size, char* buffer, char** /*filePart*/) {
  return Deliver(FullWindowsPath(path), size, buffer);
}

DWORD GetCurrentDirectoryA(DWORD size, char* buffer) { return Deliver(FullWindowsPath("."), size, buffer); }

DWORD GetTempPathA(DWORD size, char* buffer) {
  const char* chosen = std::getenv("TMPDIR");
  const std::string directory = chosen != nullptr && *chosen != '\0' ? chosen : "/tmp";
  return Deliver(FullWindowsPath(directory + "/"), size, buffer);
}

BOOL SetCurrentDirectoryA(const char* path) {
  const NativePath native(path);
  if (!native) return FALSE;
  if (chdir(native.c_str()) == 0) return TRUE;
  return FailWith(errno == ENOTDIR ? ERROR_DIRECTORY : native.Error());
}
