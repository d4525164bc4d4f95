#include "platform/linux/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <vector>

#include "platform/linux/Attributes.h"
#include "platform/linux/Errors.h"
#include "platform/linux/Files.h"
#include "platform/linux/Paths.h"

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kCopyBlockSize = 1 << 16;
constexpr UINT kTempNumbers = 0xFFFF;

BOOL Outcome(int result, const NativePath& path) { return result == 0 ? TRUE : FailWith(path.Error()); }

// Whether the entry exists and no handle forbids taking its name away.
BOOL MayUnlink(const char* path, DWORD attributes) {
  if (attributes == INVALID_FILE_ATTRIBUTES) return FALSE;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return TRUE;
  HANDLE file = CreateFileA(path, DELETE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
  return file != INVALID_HANDLE_VALUE ? CloseHandle(file) : GetLastError() != ERROR_SHARING_VIOLATION;
}

DWORD CopyContents(HANDLE source, HANDLE target) {
  struct stat status;
  if (fstat(DescriptorOf(source), &status) != 0) return ErrorFromErrno();
  // Not every file system has permissions and times to set.
  fchmod(DescriptorOf(target), status.st_mode & ACCESSPERMS);

  std::vector<char> block(kCopyBlockSize);
  for (DWORD read = kCopyBlockSize, written = 0; read == kCopyBlockSize;) {
    if (!ReadFile(source, block.data(), kCopyBlockSize, &read, nullptr) ||
        !WriteFile(target, block.data(), read, &written, nullptr)) {
      return GetLastError();
    }
    if (written != read) return ERROR_DISK_FULL;
  }
  const timespec times[] = {status.st_atim, status.st_mtim};
  futimens(DescriptorOf(target), times);
  return ERROR_SUCCESS;
}

BOOL MoveToOtherDisk(const char* source, const char* target) {
  if (!CopyFileA(source, target, /*failIfExists=*/TRUE)) return FALSE;
  if (unlink(NativePath(source).c_str()) == 0) return TRUE;
  const DWORD error = ErrorFromErrno();
  unlink(NativePath(target).c_str());
  return FailWith(error);
}

}  // namespace

BOOL DeleteFileA(const char* path) {
  const DWORD attributes = GetFileAttributesA(path);
  if (!MayUnlink(path, attributes)) return FALSE;
  if ((attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
    return FailWith(ERROR_ACCESS_DENIED);
  }
  const NativePath native(path);
  return Outcome(unlink(native.c_str()), native);
}

BOOL MoveFileA(const char* source, const char* target) {
  const DWORD attributes = GetFileAttributesA(source);
  if (!MayUnlink(source, attributes)) return FALSE;
  const NativePath from(source);
  const NativePath to(target);
  if (!to) return FALSE;

  int result = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
  // Some file systems lack the flag. Linux has found the name free all the same.
  if (result != 0 && errno == EINVAL) result = rename(from.c_str(), to.c_str());
  if (result != 0 && errno == EXDEV && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    return MoveToOtherDisk(source, target);
  }
  return Outcome(result, to);
}

BOOL CopyFileA(const char* source, const char* target, BOOL failIfExists) {
  HANDLE from = CreateFileA(source, GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
  if (from == INVALID_HANDLE_VALUE) return FALSE;
  // Sharing nothing, the target cannot be opened when it is the source.
  HANDLE to =
      CreateFileA(target, GENERIC_WRITE, 0, nullptr, failIfExists ? CREATE_NEW : CREATE_ALWAYS, 0, nullptr);
  DWORD error = to != INVALID_HANDLE_VALUE ? CopyContents(from, to) : GetLastError();
  CloseHandle(from);
  if (to == INVALID_HANDLE_VALUE) return FailWith(error);

  if (!CloseHandle(to) && error == ERROR_SUCCESS) error = GetLastError();
  if (error != ERROR_SUCCESS) {
    unlink(NativePath(target).c_str());
    return FailWith(error);
  }
  SetFileAttributesA(target, GetFileAttributesA(source) | FILE_ATTRIBUTE_ARCHIVE);
  return TRUE;
}

BOOL CreateDirectoryA(const char* path, void* /*security*/) {
  const NativePath native(path);
  return native && Outcome(mkdir(native.c_str(), ACCESSPERMS), native);
}

BOOL RemoveDirectoryA(const char* path) {
  const DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return FALSE;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return FailWith(ERROR_DIRECTORY);
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return FailWith(ERROR_ACCESS_DENIED);
  const NativePath native(path);
  const bool link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  return Outcome(link ? unlink(native.c_str()) : rmdir(native.c_str()), native);
}

UINT GetTempFileNameA(const char* directory, const char* prefix, UINT /*number*/, char* name) {
  const char* separator = std::string_view(directory).ends_with('\\') ? "" : "\\";
  const UINT first = std::random_device()() % kTempNumbers;
  for (UINT attempt = 0; attempt < kTempNumbers; ++attempt) {
    const UINT number = (first + attempt) % kTempNumbers + 1;
    if (std::snprintf(name, MAX_PATH, "%s%s%.3s%X.tmp", directory, separator, prefix, number) >= MAX_PATH) {
      return FailWith<UINT>(ERROR_FILENAME_EXCED_RANGE);
    }
    HANDLE file = CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) return CloseHandle(file) ? number : 0;
    if (GetLastError() == ERROR_PATH_NOT_FOUND) return FailWith<UINT>(ERROR_DIRECTORY);
    if (GetLastError() != ERROR_FILE_EXISTS) break;
  }
  return 0;
}

BOOL GetDiskFreeSpaceExA(const char* directory, ULARGE_INTEGER* freeToCaller, ULARGE_INTEGER* total,
                         ULARGE_INTEGER* totalFree) {
  const NativePath native(directory);
  struct statvfs disk;
  if (!native || !Outcome(statvfs(native.c_str(), &disk), native)) return FALSE;
  freeToCaller->QuadPart = uint64_t{disk.f_bavail} * disk.f_frsize;
  total->QuadPart = uint64_t{disk.f_blocks} * disk.f_frsize;
  totalFree->QuadPart = uint64_t{disk.f_bfree} * disk.f_frsize;
  return TRUE;
}
