#include "VokUtils/FILE/Attributes.h"

#include "VokUtils/FILE/Paths.h"
#include "VokUtils/FILE/System.h"
#include "VokUtils/FILE/VokFileExcept.h"
#include "VokUtils/VokExceptSys.h"

namespace {

struct Bit {
  int32_t own;
  uint32_t windows;
};

constexpr Bit kBits[] = {{kDirectoryAttribute, FILE_ATTRIBUTE_DIRECTORY},
                         {kHiddenAttribute, FILE_ATTRIBUTE_HIDDEN},
                         {kReadOnlyAttribute, FILE_ATTRIBUTE_READONLY},
                         {kSystemAttribute, FILE_ATTRIBUTE_SYSTEM},
                         {kArchiveAttribute, FILE_ATTRIBUTE_ARCHIVE}};

}  // namespace

uint32_t ToWinAttributes(int32_t mask) {
  uint32_t attributes = 0;
  for (const Bit& bit : kBits) {
    if ((mask & bit.own) != 0) attributes |= bit.windows;
  }
  return attributes;
}

int32_t FromWinAttributes(uint32_t attributes) {
  if (attributes == INVALID_FILE_ATTRIBUTES) return kNoAttributes;
  int32_t mask = 0;
  for (const Bit& bit : kBits) {
    if ((attributes & bit.windows) != 0) mask |= bit.own;
  }
  return mask;
}

bool PathExists(const std::string& path, bool raise) {
  const std::string entry = RemoveBackslash(path);
  const bool exists = vokFile::FirstMatch(entry).has_value();
  if (!exists && raise) throw VokFileExcept(kPathMissing, StrVector(entry));
  return exists;
}

bool DirExists(const std::string& path, bool raise) {
  const auto match = vokFile::FirstMatch(RemoveBackslash(path));
  const bool exists = match && (match->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  if (!exists && raise) throw VokFileExcept(kPathMissing, StrVector(path));
  return exists;
}

void RequireExists(const std::string& path) {
  if (!PathExists(path, /*raise=*/false)) throw VokFileExcept(kPathMissing, StrVector(path));
}

int32_t GetAttributes(const std::string& path, bool raise) {
  const DWORD attributes =
      vokFile::IsSystemPath(path) ? GetFileAttributesA(path.c_str()) : INVALID_FILE_ATTRIBUTES;
  if (attributes == INVALID_FILE_ATTRIBUTES) LastSystemError().Report(raise);
  return FromWinAttributes(attributes);
}

int32_t SetAttributes(const std::string& path, int32_t mask, bool set, bool raise) {
  const int32_t old = GetAttributes(path, raise);
  if (old == kNoAttributes) return kNoAttributes;
  if (SetFileAttributesA(path.c_str(), ToWinAttributes(set ? old | mask : old & ~mask))) return old;
  LastSystemError().Report(raise);
  return kNoAttributes;
}

bool HasAttribute(const std::string& path, int32_t mask) {
  const int32_t attributes = GetAttributes(path, /*raise=*/false);
  return attributes != kNoAttributes && (attributes & mask) != 0;
}

bool IsReadOnly(const std::string& path) { return HasAttribute(path, kReadOnlyAttribute); }

bool IsDirectory(const std::string& path) { return HasAttribute(path, kDirectoryAttribute); }

bool IsNotDirectory(const std::string& path) { return !IsDirectory(path); }
