#include "platform/linux/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/linux/Errors.h"
#include "platform/linux/Paths.h"

namespace {

// What a handle does with its file, in the bits of the sharing mode. The handle is its descriptor with these
// bits below it.
constexpr DWORD kReads = FILE_SHARE_READ;
constexpr DWORD kWrites = FILE_SHARE_WRITE;
constexpr DWORD kDeletes = FILE_SHARE_DELETE;
constexpr int kUseBits = 3;

// A handle announces what it does and what it forbids by locks on bytes that no file reaches.
constexpr off_t kUseMarks = off_t{1} << 62;
constexpr off_t kBanMarks = kUseMarks + (1 << kUseBits);

bool Does(HANDLE file, DWORD use) { return (reinterpret_cast<intptr_t>(file) & use) != 0; }

off_t Join(DWORD low, DWORD high) { return static_cast<off_t>(uint64_t{high} << 32 | low); }

BOOL Outcome(bool succeeded) { return succeeded ? TRUE : FailWith(ErrorFromErrno()); }

// Linux grants no exclusive lock to a descriptor that only reads. So every lock is a shared one, and whoever
// takes it then looks for rivals: two that come at the same moment may both give up, but never both win.
bool SetLock(int descriptor, short type, off_t offset, off_t length) {
  flock range{.l_type = type, .l_whence = SEEK_SET, .l_start = offset, .l_len = length, .l_pid = 0};
  return fcntl(descriptor, F_OFD_SETLK, &range) == 0;
}

bool LockedByOther(int descriptor, off_t offset, off_t length) {
  flock range{.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = offset, .l_len = length, .l_pid = 0};
  return fcntl(descriptor, F_OFD_GETLK, &range) != 0 || range.l_type != F_UNLCK;
}

bool Share(int descriptor, DWORD uses, DWORD sharing) {
  const auto claim = [descriptor](off_t own, off_t rival) {
    return SetLock(descriptor, F_RDLCK, own, 1) && !LockedByOther(descriptor, rival, 1);
  };
  for (const DWORD use : {kReads, kWrites, kDeletes}) {
    if ((uses & use) != 0 && !claim(kUseMarks + use, kBanMarks + use)) return false;
    if ((sharing & use) == 0 && !claim(kBanMarks + use, kUseMarks + use)) return false;
  }
  return true;
}

// Linux has opened the file; these are the further conditions of Windows. The file is emptied only when all
// are met.
DWORD Admit(int descriptor, DWORD uses, DWORD sharing, DWORD disposition, DWORD flags) {
  struct stat status;
  if (fstat(descriptor, &status) != 0) return ErrorFromErrno();
  if (S_ISDIR(status.st_mode) && (flags & FILE_FLAG_BACKUP_SEMANTICS) == 0) return ERROR_ACCESS_DENIED;
  if ((uses & kWrites) != 0 && (status.st_mode & S_IWUSR) == 0) return ERROR_ACCESS_DENIED;
  if (uses != 0 && !Share(descriptor, uses, sharing)) return ERROR_SHARING_VIOLATION;
  if (disposition == CREATE_ALWAYS && status.st_size != 0 && ftruncate(descriptor, 0) != 0) {
    return ErrorFromErrno();
  }
  return ERROR_SUCCESS;
}

// Goes on until all is transferred, the file ends or a call fails.
template <class Call, class Byte>
BOOL Transfer(Call call, HANDLE file, DWORD use, Byte* bytes, DWORD length, DWORD& count) {
  count = 0;
  if (!Does(file, use)) return FailWith(ERROR_ACCESS_DENIED);
  while (count < length) {
    const ssize_t step = TEMP_FAILURE_RETRY(call(DescriptorOf(file), bytes + count, length - count));
    if (step <= 0) return Outcome(step == 0 || (use == kWrites && count != 0));
    count += step;
  }
  return TRUE;
}

}  // namespace

int DescriptorOf(HANDLE file) { return static_cast<int>(reinterpret_cast<intptr_t>(file) >> kUseBits); }

HANDLE CreateFileA(const char* path, DWORD access, DWORD sharing, void* /*security*/, DWORD disposition,
                   DWORD flags, HANDLE /*pattern*/) {
  if (disposition < CREATE_NEW || disposition > OPEN_ALWAYS) {
    return FailWith(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
  }
  const NativePath native(path);
  if (!native) return INVALID_HANDLE_VALUE;
  if ((flags & FILE_FLAG_BACKUP_SEMANTICS) == 0 && FullWindowsPath(path).ends_with('\\')) {
    return FailWith(ERROR_INVALID_NAME, INVALID_HANDLE_VALUE);
  }

  const DWORD uses = ((access & GENERIC_READ) != 0 ? kReads : 0) |
                     ((access & GENERIC_WRITE) != 0 ? kWrites : 0) | ((access & DELETE) != 0 ? kDeletes : 0);
  // A descriptor needs to read in order to lock, and must not wait for the other end of a pipe.
  int mode = O_CLOEXEC | O_NONBLOCK | (uses == 0 ? O_PATH : (uses & kWrites) != 0 ? O_RDWR : O_RDONLY);
  if (disposition != OPEN_EXISTING) mode |= O_CREAT;
  if (disposition == CREATE_NEW) mode |= O_EXCL;

  const int descriptor = open(native.c_str(), mode, DEFFILEMODE);
  if (descriptor < 0) {
    return FailWith(errno == EEXIST ? ERROR_FILE_EXISTS : native.Error(), INVALID_HANDLE_VALUE);
  }
  if (const DWORD error = Admit(descriptor, uses, sharing, disposition, flags); error != ERROR_SUCCESS) {
    close(descriptor);
    return FailWith(error, INVALID_HANDLE_VALUE);
  }
  return reinterpret_cast<HANDLE>(intptr_t{descriptor} << kUseBits | uses);
}

BOOL CloseHandle(HANDLE file) { return Outcome(close(DescriptorOf(file)) == 0); }

BOOL ReadFile(HANDLE file, void* buffer, DWORD length, DWORD* read, void* /*overlapped*/) {
  return Transfer(::read, file, kReads, static_cast<char*>(buffer), length, *read);
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD length, DWORD* written, void* /*overlapped*/) {
  return Transfer(::write, file, kWrites, static_cast<const char*>(buffer), length, *written);
}

BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER offset, LARGE_INTEGER* /*position*/, DWORD /*origin*/) {
  return Outcome(lseek(DescriptorOf(file), offset.QuadPart, SEEK_SET) >= 0);
}

BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* size) {
  struct stat status;
  if (fstat(DescriptorOf(file), &status) != 0) return FailWith(ErrorFromErrno());
  size->QuadPart = status.st_size;
  return TRUE;
}

BOOL GetFileInformationByHandle(HANDLE file, BY_HANDLE_FILE_INFORMATION* information) {
  struct stat status;
  if (fstat(DescriptorOf(file), &status) != 0) return FailWith(ErrorFromErrno());
  *information = {.dwVolumeSerialNumber = static_cast<DWORD>(status.st_dev),
                  .nFileIndexHigh = static_cast<DWORD>(status.st_ino >> 32),
                  .nFileIndexLow = static_cast<DWORD>(status.st_ino)};
  return TRUE;
}

// To Linux a length of 0 means the rest of the file, and to Windows no byte at all.
BOOL LockFile(HANDLE file, DWORD offsetLow, DWORD offsetHigh, DWORD lengthLow, DWORD lengthHigh) {
  const int descriptor = DescriptorOf(file);
  const off_t offset = Join(offsetLow, offsetHigh);
  const off_t length = Join(lengthLow, lengthHigh);
  if (length == 0) return Outcome(fcntl(descriptor, F_GETFD) >= 0);
  if (!SetLock(descriptor, F_RDLCK, offset, length)) {
    return FailWith(errno == EAGAIN ? ERROR_LOCK_VIOLATION : ErrorFromErrno());
  }
  if (!LockedByOther(descriptor, offset, length)) return TRUE;
  SetLock(descriptor, F_UNLCK, offset, length);
  return FailWith(ERROR_LOCK_VIOLATION);
}

BOOL UnlockFile(HANDLE file, DWORD offsetLow, DWORD offsetHigh, DWORD lengthLow, DWORD lengthHigh) {
  const off_t length = Join(lengthLow, lengthHigh);
  return Outcome(length == 0 || SetLock(DescriptorOf(file), F_UNLCK, Join(offsetLow, offsetHigh), length));
}
