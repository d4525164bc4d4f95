#include "platform/linux/Attributes.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include "platform/linux/Errors.h"
#include "platform/linux/Paths.h"

namespace {

constexpr const char* kStoredName = "user.vok.attributes";
constexpr mode_t kAllWrite = S_IWUSR | S_IWGRP | S_IWOTH;

// Those that the extended attribute holds. A read-only directory still takes new files, so its permissions
// cannot stand for that bit.
DWORD StoredBits(DWORD attributes) {
  const DWORD readOnly = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FILE_ATTRIBUTE_READONLY : 0;
  return FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | readOnly;
}

}  // namespace

DWORD NativeAttributes(const std::string& path) {
  struct stat status;
  if (lstat(path.c_str(), &status) != 0) return INVALID_FILE_ATTRIBUTES;
  const bool link = S_ISLNK(status.st_mode);
  if (link) stat(path.c_str(), &status);

  DWORD attributes = S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
  if (link) return attributes | FILE_ATTRIBUTE_REPARSE_POINT;
  if (!S_ISDIR(status.st_mode) && (status.st_mode & S_IWUSR) == 0) attributes |= FILE_ATTRIBUTE_READONLY;

  uint8_t stored = 0;
  if (lgetxattr(path.c_str(), kStoredName, &stored, sizeof stored) != sizeof stored) return attributes;
  return (attributes & ~StoredBits(attributes)) | (stored & StoredBits(attributes));
}

DWORD GetFileAttributesA(const char* path) {
  const NativePath native(path);
  if (!native) return INVALID_FILE_ATTRIBUTES;
  const DWORD attributes = NativeAttributes(native.Text());
  return attributes != INVALID_FILE_ATTRIBUTES ? attributes : FailWith(native.Error(), attributes);
}

BOOL SetFileAttributesA(const char* path, DWORD attributes) {
  const NativePath native(path);
  if (!native) return FALSE;
  struct stat status;
  if (lstat(native.c_str(), &status) != 0) return FailWith(native.Error());
  const DWORD old = NativeAttributes(native.Text());
  const DWORD changed = (old ^ attributes) & (StoredBits(old) | FILE_ATTRIBUTE_READONLY);
  if (changed == 0) return TRUE;
  if (S_ISLNK(status.st_mode)) return FailWith(ERROR_NOT_SUPPORTED);

  mode_t mode = status.st_mode;
  if ((changed & StoredBits(old)) != 0) {
    // Only a writable file takes an extended attribute.
    if ((mode & S_IWUSR) == 0) chmod(native.c_str(), mode | S_IWUSR);
    const auto stored = static_cast<uint8_t>(attributes & StoredBits(old));
    const DWORD error = setxattr(native.c_str(), kStoredName, &stored, sizeof stored, 0) == 0
                            ? ERROR_SUCCESS
                            : native.Error();
    if ((mode & S_IWUSR) == 0) chmod(native.c_str(), mode);
    if (error != ERROR_SUCCESS) return FailWith(error);
  }
  if ((changed & ~StoredBits(old)) == 0) return TRUE;
  mode = (attributes & FILE_ATTRIBUTE_READONLY) != 0 ? mode & ~kAllWrite : mode | S_IWUSR;
  return chmod(native.c_str(), mode) == 0 ? TRUE : FailWith(native.Error());
}
