#include "vokhost/StoreFile.h"

#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif

namespace fs = std::filesystem;

#ifdef _WIN32

namespace {

// Far beyond any store's data and SQLite's lock bytes, which lie at 1 GiB: a byte-range lock on Windows keeps
// every other handle from reading or writing its bytes.
constexpr uint64_t kLockedByte = uint64_t{1} << 62;

// Another run may remove the file while this one has it open.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

[[noreturn]] void Fail() {
  throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
}

HANDLE OpenFile(const fs::path& path, DWORD disposition) {
  return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, disposition,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

OVERLAPPED AtLockedByte() {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(kLockedByte);
  at.OffsetHigh = static_cast<DWORD>(kLockedByte >> 32);
  return at;
}

std::optional<StoreFile::Id> IdOf(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(handle, &information)) return std::nullopt;
  return StoreFile::Id{information.dwVolumeSerialNumber,
                       (uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

HANDLE HandleOf(intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// Neither replaces a file that is there.
bool MoveName(const fs::path& from, const fs::path& to) {
  return MoveFileExW(from.c_str(), to.c_str(), 0) != 0;
}

bool DeleteName(const fs::path& name) { return DeleteFileW(name.c_str()) != 0; }

uint32_t ProcessId() { return GetCurrentProcessId(); }

}  // namespace

std::optional<StoreFile::Id> StoreFile::IdentityOf(const fs::path& path, LastLink lastLink) {
  // Backup semantics open a folder too; with no access asked but the attributes, no sharing stands in the
  // way.
  const DWORD flags =
      FILE_FLAG_BACKUP_SEMANTICS | (lastLink == LastLink::kKeep ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
  const HANDLE handle =
      CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING, flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::optional<Id> id = IdOf(handle);
  CloseHandle(handle);
  return id;
}

StoreFile::StoreFile(const fs::path& path, const fs::path& file) {
  for (;;) {
    HANDLE handle = OpenFile(path, OPEN_EXISTING);
    handle_ = reinterpret_cast<intptr_t>(handle);
    if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_NOT_FOUND || file.empty()) return;
    handle = OpenFile(file, CREATE_NEW);
    handle_ = reinterpret_cast<intptr_t>(handle);
    created_ = handle != INVALID_HANDLE_VALUE;
    if (created_ || GetLastError() != ERROR_FILE_EXISTS) return;
  }
}

StoreFile::~StoreFile() {
  if (!IsOpen()) return;
  // The system would drop the lock with the handle, but not at once.
  OVERLAPPED at = AtLockedByte();
  UnlockFileEx(HandleOf(handle_), 0, 1, 0, &at);  // Fails, and does no harm, where no lock was taken.
  CloseHandle(HandleOf(handle_));
}

bool StoreFile::IsOpen() const { return HandleOf(handle_) != INVALID_HANDLE_VALUE; }

bool StoreFile::TryLock() {
  OVERLAPPED at = AtLockedByte();
  if (LockFileEx(HandleOf(handle_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
    return true;
  }
  if (GetLastError() != ERROR_LOCK_VIOLATION) Fail();
  return false;
}

// A file that another run has removed stays until the last handle of it goes, and no name leads to it.
std::optional<StoreFile::Id> StoreFile::Identity() const {
  FILE_STANDARD_INFO standard;
  if (!GetFileInformationByHandleEx(HandleOf(handle_), FileStandardInfo, &standard, sizeof standard)) Fail();
  if (standard.DeletePending) return std::nullopt;
  const std::optional<Id> id = IdOf(HandleOf(handle_));
  if (!id) Fail();
  return id;
}

bool StoreFile::IsEmpty() const {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(HandleOf(handle_), &size)) Fail();
  return GetFileType(HandleOf(handle_)) == FILE_TYPE_DISK && size.QuadPart == 0;
}

bool StoreFile::Empty() const noexcept {
  FILE_END_OF_FILE_INFO end{};
  return SetFileInformationByHandle(HandleOf(handle_), FileEndOfFileInfo, &end, sizeof end) != 0;
}

#else

namespace {

constexpr intptr_t kNotOpen = -1;

// As SQLite makes a new store, less the umask.
constexpr mode_t kNewFileMode = 0644;

[[noreturn]] void Fail() { throw std::system_error(errno, std::generic_category()); }

StoreFile::Id IdOf(const struct stat& status) {
  return {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino)};
}

bool MoveName(const fs::path& from, const fs::path& to) {
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

bool DeleteName(const fs::path& name) { return unlink(name.c_str()) == 0; }

uint32_t ProcessId() { return static_cast<uint32_t>(getpid()); }

}  // namespace

std::optional<StoreFile::Id> StoreFile::IdentityOf(const fs::path& path, LastLink lastLink) {
  struct stat status {};
  const int result =
      lastLink == LastLink::kFollow ? stat(path.c_str(), &status) : lstat(path.c_str(), &status);
  if (result != 0) return std::nullopt;
  return IdOf(status);
}

StoreFile::StoreFile(const fs::path& path, const fs::path& file) {
  for (;;) {
    handle_ = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (handle_ != kNotOpen || errno != ENOENT || file.empty()) return;
    // O_EXCL follows no link, so the path with its links followed is created.
    handle_ = open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    created_ = handle_ != kNotOpen;
    if (created_ || errno != EEXIST) return;
  }
}

// With the last descriptor of the open file goes its lock.
StoreFile::~StoreFile() {
  if (IsOpen()) close(static_cast<int>(handle_));
}

bool StoreFile::IsOpen() const { return handle_ != kNotOpen; }

// Not a POSIX lock: this one belongs to the open file, so that SQLite's closing of its own descriptors leaves
// it, and SQLite's byte-range locks do not meet it.
bool StoreFile::TryLock() {
  while (flock(static_cast<int>(handle_), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return false;
    if (errno != EINTR) Fail();
  }
  return true;
}

std::optional<StoreFile::Id> StoreFile::Identity() const {
  struct stat status {};
  if (fstat(static_cast<int>(handle_), &status) != 0) Fail();
  if (status.st_nlink == 0) return std::nullopt;  // Removed by another run.
  return IdOf(status);
}

bool StoreFile::IsEmpty() const {
  struct stat status {};
  if (fstat(static_cast<int>(handle_), &status) != 0) Fail();
  return S_ISREG(status.st_mode) && status.st_size == 0;
}

bool StoreFile::Empty() const noexcept { return ftruncate(static_cast<int>(handle_), 0) == 0; }

#endif

// The name goes first, to one that no run asks for, and only the locked file is deleted: whatever another
// program put at the name meanwhile goes back. Wine, and Windows without its POSIX semantics, would also keep
// the name of a deleted file while a run that waits for the lock holds the file open.
bool StoreFile::RemoveName(const fs::path& name) const {
  fs::path away = name;
  away += ".vokhost-removed-" + std::to_string(ProcessId());
  // Told before the move: Wine tells a moved file's volume by the name that it was opened with.
  const std::optional<Id> locked = Identity();
  if (!locked || !MoveName(name, away)) return false;
  if (IdentityOf(away, LastLink::kKeep) == locked) return DeleteName(away);
  MoveName(away, name);  // Fails, and leaves both, where the name has been taken again.
  return false;
}
