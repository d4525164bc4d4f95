#include "VokUtils/FILE/System.h"

#include <memory>

#include "VokUtils/FILE/Paths.h"

namespace vokFile {

bool IsSystemPath(const std::string& path) {
  if (path.find('\0') == std::string::npos) return true;
  SetLastError(ERROR_INVALID_NAME);
  return false;
}

std::optional<std::string> FetchText(const std::function<DWORD(DWORD size, char* buffer)>& call) {
  std::string text;
  for (;;) {
    const DWORD length = call(static_cast<DWORD>(text.size()), text.data());
    if (length == 0) return std::nullopt;
    const bool complete = length < text.size();
    text.resize(length);
    if (complete) return text;
  }
}

std::optional<WIN32_FIND_DATAA> FirstMatch(const std::string& pattern) {
  if (!IsSystemPath(pattern)) return std::nullopt;
  WIN32_FIND_DATAA match;
  HANDLE search = FindFirstFileA(pattern.c_str(), &match);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  FindClose(search);
  return match;
}

std::vector<WIN32_FIND_DATAA> AllMatches(const std::string& pattern) {
  if (!IsSystemPath(pattern)) return {};
  WIN32_FIND_DATAA match;
  HANDLE search = FindFirstFileA(pattern.c_str(), &match);
  if (search == INVALID_HANDLE_VALUE) return {};
  const std::unique_ptr<void, decltype([](HANDLE open) { FindClose(open); })> closer(search);

  std::vector<WIN32_FIND_DATAA> matches = {match};
  while (FindNextFileA(search, &match)) matches.push_back(match);
  return matches;
}

std::optional<FileId> IdOf(const std::string& path, DWORD access) {
  if (!IsSystemPath(path)) return std::nullopt;
  // Only a file can be read.
  const DWORD flags = access == GENERIC_READ ? 0 : FILE_FLAG_BACKUP_SEMANTICS;
  HANDLE file = CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, flags, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information;
  const bool known = GetFileInformationByHandle(file, &information);
  CloseHandle(file);
  if (!known) return std::nullopt;
  return FileId{information.dwVolumeSerialNumber,
                uint64_t{information.nFileIndexHigh} << 32 | information.nFileIndexLow};
}

bool IsLink(const std::string& path) {
  const std::string entry = RemoveBackslash(FullPath(path, /*raise=*/false));
  const DWORD attributes = IsSystemPath(entry) ? GetFileAttributesA(entry.c_str()) : INVALID_FILE_ATTRIBUTES;
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

}  // namespace vokFile
