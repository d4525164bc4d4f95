#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/WinApi.h"

// The Windows calls that several of the file utilities make. No part of the library's interface.
namespace vokFile {

// The system reads a path only up to its first zero byte, and would take one that holds such a byte for the
// shorter path before it. Every path that a caller gives is asked here before a call of the system gets it:
// false, with the last error ERROR_INVALID_NAME, for such a path.
bool IsSystemPath(const std::string& path);

// The text of a call that gives the size it needs when the buffer is too small. A failure leaves the last
// error set.
std::optional<std::string> FetchText(const std::function<DWORD(DWORD size, char* buffer)>& call);

std::optional<WIN32_FIND_DATAA> FirstMatch(const std::string& pattern);
std::vector<WIN32_FIND_DATAA> AllMatches(const std::string& pattern);

// The same for every spelling of a path, and for every link to it.
struct FileId {
  uint32_t volume;
  uint64_t index;

  auto operator<=>(const FileId&) const = default;
};

// Empty, with the last error set, when the file or directory cannot be opened with that access.
std::optional<FileId> IdOf(const std::string& path, DWORD access = 0);

// A junction or a symbolic link.
bool IsLink(const std::string& path);

}  // namespace vokFile
