#include "vokhost/StoreFile.h"

#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>
#include <vector>
#endif

namespace fs = std::filesystem;

#ifdef _WIN32

namespace {

// Far beyond any store's data and SQLite's lock bytes, which lie at 1 GiB: a byte-range lock on Windows keeps
// every other handle from reading or writing its bytes.
constexpr uint64_t kLockedByte = uint64_t{1} << 62;
// Never locked by vokhost: a lock that covers it too is another program's.
constexpr uint64_t kBesideLockedByte = kLockedByte + 1;

// Another run may remove the file while this one has it open.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The server's opening of the store follows links, as the system's does.
constexpr bool kServerFollowsLinks = true;

[[noreturn]] void Fail(DWORD error = GetLastError()) {
  throw std::system_error(static_cast<int>(error), std::system_category());
}

std::error_code LastError() { return {static_cast<int>(GetLastError()), std::system_category()}; }

HANDLE OpenFile(const fs::path& path, DWORD disposition) {
  return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, disposition,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

OVERLAPPED At(uint64_t byte) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(byte);
  at.OffsetHigh = static_cast<DWORD>(byte >> 32);
  return at;
}

// Without waiting. False where another handle's lock is in the way.
bool LockByte(HANDLE handle, uint64_t byte, DWORD mode) {
  OVERLAPPED at = At(byte);
  if (LockFileEx(handle, mode | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) return true;
  if (GetLastError() != ERROR_LOCK_VIOLATION) Fail();
  return false;
}

void UnlockByte(HANDLE handle, uint64_t byte) {
  OVERLAPPED at = At(byte);
  UnlockFileEx(handle, 0, 1, 0, &at);  // Fails, and does no harm, where no lock was taken.
}

StoreFile::Id IdOf(const BY_HANDLE_FILE_INFORMATION& information) {
  return {information.dwVolumeSerialNumber,
          (uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

HANDLE HandleOf(intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// Neither replaces a file that is there.
std::error_code MoveName(const fs::path& from, const fs::path& to) {
  return MoveFileExW(from.c_str(), to.c_str(), 0) ? std::error_code() : LastError();
}

std::error_code DeleteName(const fs::path& name) {
  return DeleteFileW(name.c_str()) ? std::error_code() : LastError();
}

uint32_t ProcessId() { return GetCurrentProcessId(); }

}  // namespace

// The system follows the links, for the server as for the lock. The name is made whole as SQLite makes it,
// which also keeps a name that starts with \\?\ as it is.
fs::path StoreFile::Resolve(const fs::path& path) {
  if (!path.has_filename() || path.filename() == "." || path.filename() == "..") {
    throw std::system_error(std::make_error_code(std::errc::is_a_directory));
  }
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = GetFullPathNameW(path.c_str(), static_cast<DWORD>(name.size()), name.data(), nullptr);
    if (size == 0) Fail();
    const bool isWhole = size < name.size();
    name.resize(size);
    if (isWhole) return name;
  }
}

std::optional<StoreFile::Id> StoreFile::IdentityOf(const fs::path& path, LastLink lastLink) {
  // Backup semantics open a folder too; with no access asked but the attributes, no sharing stands in the
  // way.
  const DWORD flags =
      FILE_FLAG_BACKUP_SEMANTICS | (lastLink == LastLink::kKeep ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
  const HANDLE handle =
      CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING, flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information;
  const bool isTold = GetFileInformationByHandle(handle, &information) != 0;
  CloseHandle(handle);
  if (!isTold) return std::nullopt;
  return IdOf(information);
}

StoreFile::StoreFile(const fs::path& name) {
  // A folder would only be refused access.
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    throw std::system_error(std::make_error_code(std::errc::is_a_directory));
  }
  HANDLE handle = OpenFile(name, OPEN_EXISTING);
  if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND) {
    handle = OpenFile(name, CREATE_NEW);
    created_ = handle != INVALID_HANDLE_VALUE;
    // Another run may have made the file meanwhile. A link that leads nowhere, as Wine shows one of Linux,
    // is neither opened nor replaced.
    if (!created_ && GetLastError() == ERROR_FILE_EXISTS) {
      handle = OpenFile(name, OPEN_EXISTING);
      if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND) {
        Fail(ERROR_CANT_RESOLVE_FILENAME);
      }
    }
  }
  handle_ = reinterpret_cast<intptr_t>(handle);
  if (!IsOpen()) Fail();
  // Such as NUL or a serial port.
  if (GetFileType(handle) != FILE_TYPE_DISK) {
    CloseHandle(handle);
    throw std::system_error(std::make_error_code(std::errc::not_supported));
  }
}

StoreFile::~StoreFile() {
  if (!IsOpen()) return;
  // The system would drop the lock with the handle, but not at once.
  UnlockByte(HandleOf(handle_), kLockedByte);
  CloseHandle(HandleOf(handle_));
}

bool StoreFile::IsOpen() const { return HandleOf(handle_) != INVALID_HANDLE_VALUE; }

// Another program's lock that covers the lock's byte is told by the byte beside it, which no run locks: a
// shared lock on it, let go at once, meets such a lock, and not the same try of another run.
StoreFile::Locking StoreFile::TryLock() {
  const HANDLE handle = HandleOf(handle_);
  if (LockByte(handle, kLockedByte, LOCKFILE_EXCLUSIVE_LOCK)) return Locking::kTaken;
  if (!LockByte(handle, kBesideLockedByte, /*mode=*/0)) return Locking::kHeldByAnotherProgram;
  UnlockByte(handle, kBesideLockedByte);
  return Locking::kHeldByAnotherRun;
}

// A file that another run has removed stays until the last handle of it goes, and no name leads to it.
std::optional<StoreFile::Id> StoreFile::Identity() const {
  FILE_STANDARD_INFO standard;
  if (!GetFileInformationByHandleEx(HandleOf(handle_), FileStandardInfo, &standard, sizeof standard)) Fail();
  if (standard.DeletePending) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(HandleOf(handle_), &information)) Fail();
  return IdOf(information);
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

// As many as SQLite follows before it gives up.
constexpr int kMostLinks = 201;

// The server gets a name without links, from Resolve: one that has come there since is another file's name.
constexpr bool kServerFollowsLinks = false;

// Beside the lock, which flock(1) takes too, a run marks the file as its own: with a lock of an open file on
// a byte far beyond any store's data and SQLite's lock bytes, which lie at 1 GiB. Such a lock meets none of
// SQLite's, and goes with the lock, as the opening is closed.
constexpr off_t kMarkedByte = off_t{1} << 62;

[[noreturn]] void Fail(int error = errno) { throw std::system_error(error, std::generic_category()); }

[[noreturn]] void RefuseKind() { throw std::system_error(std::make_error_code(std::errc::not_supported)); }

struct flock AtMarkedByte(short type) {
  struct flock mark {};
  mark.l_type = type;
  mark.l_whence = SEEK_SET;
  mark.l_start = kMarkedByte;
  mark.l_len = 1;
  return mark;
}

std::error_code LastError() { return {errno, std::generic_category()}; }

StoreFile::Id IdOf(const struct stat& status) {
  return {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino)};
}

std::error_code MoveName(const fs::path& from, const fs::path& to) {
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? std::error_code()
                                                                                        : LastError();
}

std::error_code DeleteName(const fs::path& name) {
  return unlink(name.c_str()) == 0 ? std::error_code() : LastError();
}

uint32_t ProcessId() { return static_cast<uint32_t>(getpid()); }

// Puts the parts of `text` between its slashes on `pending`, the first one last, where it is taken next. A
// text that ends in a slash names a folder, as one that ends in "." does.
void PushParts(std::vector<std::string>& pending, std::string_view text) {
  std::vector<std::string> parts;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('/', start), text.size());
    if (end > start) parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (text.ends_with('/')) parts.emplace_back(".");
  pending.insert(pending.end(), parts.rbegin(), parts.rend());
}

}  // namespace

// Part by part, as SQLite works out the name that it opens: a link's target takes the link's place, and ".."
// takes back the part before it. A part that is missing ends nothing, so that a link that leads nowhere leads
// to the name of its target.
fs::path StoreFile::Resolve(const fs::path& path) {
  std::vector<std::string> pending;
  PushParts(pending, path.native());
  if (path.is_relative()) PushParts(pending, fs::current_path().native());
  std::string name;
  bool namesFolder = false;
  for (int links = 0; !pending.empty();) {
    const std::string part = std::move(pending.back());
    pending.pop_back();
    namesFolder = part == "." || part == "..";
    if (namesFolder) {
      if (part == "..") name.resize(std::min(name.rfind('/'), name.size()));
      continue;
    }
    name += '/' + part;
    struct stat status {};
    if (lstat(name.c_str(), &status) != 0) {
      if (errno != ENOENT) Fail();
      continue;
    }
    if (!S_ISLNK(status.st_mode)) continue;
    if (++links > kMostLinks) Fail(ELOOP);
    const std::string target = fs::read_symlink(name).native();
    name.resize(target.starts_with('/') ? 0 : name.size() - part.size() - 1);
    PushParts(pending, target);
  }
  if (namesFolder) throw std::system_error(std::make_error_code(std::errc::is_a_directory));
  return name;
}

std::optional<StoreFile::Id> StoreFile::IdentityOf(const fs::path& path, LastLink lastLink) {
  struct stat status {};
  const int result =
      lastLink == LastLink::kFollow ? stat(path.c_str(), &status) : lstat(path.c_str(), &status);
  if (result != 0) return std::nullopt;
  return IdOf(status);
}

// The name holds no link, and one that has come there since is not followed. A device is not opened where it
// is seen first, as its opening may do something of its own.
StoreFile::StoreFile(const fs::path& name) {
  struct stat status {};
  if (lstat(name.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) Fail(EISDIR);
    if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) RefuseKind();
  }
  constexpr int kFlags = O_RDWR | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW;
  handle_ = open(name.c_str(), kFlags);
  if (handle_ == kNotOpen && errno == ENOENT) {
    handle_ = open(name.c_str(), kFlags | O_CREAT | O_EXCL, kNewFileMode);
    created_ = handle_ != kNotOpen;
  }
  if (handle_ == kNotOpen && errno != EEXIST && errno != ELOOP) Fail();
  if (!IsOpen()) return;
  // What came at the name since it was looked at.
  const bool isTold = fstat(static_cast<int>(handle_), &status) == 0;
  const int error = errno;
  if (isTold && S_ISREG(status.st_mode)) return;
  close(static_cast<int>(handle_));
  if (!isTold) Fail(error);
  RefuseKind();
}

// With the last descriptor of the open file goes its lock.
StoreFile::~StoreFile() {
  if (IsOpen()) close(static_cast<int>(handle_));
}

bool StoreFile::IsOpen() const { return handle_ != kNotOpen; }

// Not a POSIX lock: this one belongs to the open file, so that SQLite's closing of its own descriptors leaves
// it, and SQLite's byte-range locks do not meet it. The mark comes only once the lock is held, so that runs
// that wait mark nothing.
StoreFile::Locking StoreFile::TryLock() {
  const int descriptor = static_cast<int>(handle_);
  while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      struct flock mark = AtMarkedByte(F_WRLCK);
      if (fcntl(descriptor, F_OFD_GETLK, &mark) != 0) Fail();
      return mark.l_type == F_UNLCK ? Locking::kHeldByAnotherProgram : Locking::kHeldByAnotherRun;
    }
    if (errno != EINTR) Fail();
  }
  const struct flock mark = AtMarkedByte(F_RDLCK);
  if (fcntl(descriptor, F_OFD_SETLK, &mark) != 0) Fail();
  return Locking::kTaken;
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

namespace {

// Of names for the move of a removed store. More are taken only where someone has put files there.
constexpr uint32_t kMostAwayNames = 100;

// A name for the move adds "~" and at most 7 digits to the store's name: no more than the 8 bytes of
// "-journal".
constexpr uint32_t kAwayNumbers = 10'000'000;

}  // namespace

bool StoreFile::IsAt(const fs::path& name) const {
  const std::optional<Id> locked = IsOpen() ? Identity() : std::nullopt;
  return locked && locked == IdentityOf(name, kServerFollowsLinks ? LastLink::kFollow : LastLink::kKeep);
}

// The name goes first, to one that no file has, and only the locked file is deleted: whatever another program
// put at the name meanwhile goes back. Wine, and Windows without its POSIX semantics, would also keep the
// name of a deleted file while a run that waits for the lock holds the file open.
StoreFile::Removal StoreFile::RemoveName(const fs::path& name) const {
  using enum Removal::Outcome;
  // Told before the move: Wine tells a moved file's volume by the name that it was opened with.
  const std::optional<Id> locked = Identity();
  if (!locked || IdentityOf(name, LastLink::kKeep) != locked) return {kNotRemoved};
  fs::path away;
  std::error_code error;
  for (uint32_t tried = 0; tried < kMostAwayNames; ++tried) {
    away = name;
    away += '~' + std::to_string((ProcessId() + tried) % kAwayNumbers);
    error = MoveName(name, away);
    if (error != std::errc::file_exists) break;
  }
  if (error) return {kNotRemoved, error};
  if (IdentityOf(away, LastLink::kKeep) != locked) {
    // Another program's file took the name between the look and the move.
    const bool isBack = !MoveName(away, name);
    return isBack ? Removal{kNotRemoved} : Removal{kLeftAway, {}, away};
  }
  error = DeleteName(away);
  return error ? Removal{kLeftAway, error, away} : Removal{kRemoved};
}
