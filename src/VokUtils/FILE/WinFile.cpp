#include "VokUtils/FILE/WinFile.h"

#include <exception>
#include <optional>

#include "VokUtils/FILE/Attributes.h"
#include "VokUtils/FILE/Directories.h"
#include "VokUtils/FILE/Paths.h"
#include "VokUtils/FILE/System.h"
#include "VokUtils/VokExceptSys.h"

namespace {

constexpr int64_t kLargestSize = 0xFFFFFFFF;

struct OpenMode {
  DWORD access = 0;
  DWORD sharing = 0;
  DWORD disposition = 0;
};

constexpr OpenMode kReadExisting = {GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING};

OpenMode SharedUpdate(DWORD disposition) {
  return {GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, disposition};
}

OpenMode ParseMode(const std::string& letters) {
  OpenMode mode;
  for (size_t i = 0; i < letters.size(); ++i) {
    const char letter = letters[i];
    const bool plus = letters[i + 1] == '+';
    const bool emptying = mode.disposition == CREATE_ALWAYS;
    const bool creating = mode.disposition != 0 && mode.disposition != OPEN_EXISTING;
    if (letter == 's') {
      mode.sharing |= FILE_SHARE_READ | (plus ? FILE_SHARE_WRITE : 0);
    } else if ((letter == 'R' && !emptying) || (letter == 'r' && !creating)) {
      mode.disposition = letter == 'R' ? OPEN_ALWAYS : OPEN_EXISTING;
      mode.access |= GENERIC_READ | (plus ? GENERIC_WRITE : 0);
    } else if (letter == 'W' || (letter == 'w' && !emptying)) {
      mode.disposition = letter == 'W' ? CREATE_ALWAYS : CREATE_NEW;
      mode.access = GENERIC_WRITE | (plus ? GENERIC_READ : 0);
    }
  }
  return mode;
}

bool Fits(const std::string& path) { return path.size() < MAX_PATH; }

// False, with the last error set, for a path that the system would take for another.
bool IsOpenable(const std::string& path) {
  if (Fits(path)) return vokFile::IsSystemPath(path);
  SetLastError(ERROR_FILENAME_EXCED_RANGE);
  return false;
}

HANDLE Create(const std::string& path, const OpenMode& mode) {
  if (!IsOpenable(path)) return INVALID_HANDLE_VALUE;
  return CreateFileA(path.c_str(), mode.access, mode.sharing, nullptr, mode.disposition,
                     FILE_FLAG_RANDOM_ACCESS | FILE_ATTRIBUTE_ARCHIVE, nullptr);
}

uint32_t ErrorOf(bool succeeded) { return succeeded ? ERROR_SUCCESS : GetLastError(); }

// Size gives the low word only, so no write takes a file past it.
bool EndsWithinLargestSize(int64_t offset, uint32_t length) { return offset + length <= kLargestSize; }

// Passes the error on, or raises it.
uint32_t Checked(uint32_t error, const std::string& path, bool raise,
                 std::source_location where = std::source_location::current()) {
  if (error == ERROR_SUCCESS || !raise) return error;
  throw VokExceptSys(error, ThrowLocation::Here(where), path.empty() ? StrVector() : StrVector(path));
}

// Locks the range, goes to its start and runs the action, which returns an error. Gives the first error.
template <class Action>
uint32_t InLockedRange(HANDLE file, uint32_t offset, uint32_t length, Action action) {
  if (!LockFile(file, offset, 0, length, 0)) return GetLastError();
  LARGE_INTEGER start;
  start.QuadPart = offset;
  const uint32_t error = SetFilePointerEx(file, start, nullptr, FILE_BEGIN) ? action() : GetLastError();
  const uint32_t unlockError = ErrorOf(UnlockFile(file, offset, 0, length, 0));
  return error != ERROR_SUCCESS ? error : unlockError;
}

uint32_t WriteAll(HANDLE file, const void* buffer, uint32_t length, uint32_t* written) {
  DWORD count = 0;
  if (!WriteFile(file, buffer, length, &count, nullptr)) return GetLastError();
  if (written != nullptr) *written = count;
  return count == length ? ERROR_SUCCESS : ERROR_DISK_FULL;
}

// `offset` is set once all the bytes are written.
uint32_t WriteAtEnd(HANDLE file, const void* buffer, uint32_t length, uint32_t* written,
                    std::optional<uint32_t>& offset) {
  uint32_t error = ERROR_SUCCESS;
  while (error == ERROR_SUCCESS && !offset) {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size)) return GetLastError();
    if (!EndsWithinLargestSize(size.QuadPart, length)) return ERROR_FILE_TOO_LARGE;
    const auto end = static_cast<uint32_t>(size.QuadPart);

    error = InLockedRange(file, end, length, [&]() -> uint32_t {
      // Another handle may have appended before the lock was taken. Its bytes stay, and we try again.
      if (!GetFileSizeEx(file, &size)) return GetLastError();
      if (size.QuadPart != end) return ERROR_SUCCESS;
      const uint32_t writeError = WriteAll(file, buffer, length, written);
      if (writeError == ERROR_SUCCESS) offset = end;
      return writeError;
    });
  }
  return error;
}

}  // namespace

WinFile::WinFile(const std::string& path, char mode, bool raise) { Open(path, mode, raise); }

WinFile::WinFile(const std::string& path, const std::string& mode, bool makeDirs, bool raise) {
  Open(path, mode, makeDirs, raise);
}

WinFile::~WinFile() noexcept(false) { Close(/*raise=*/std::uncaught_exceptions() == 0); }

bool WinFile::Open(const std::string& path, char mode, bool raise) {
  Close(/*raise=*/false);
  handle_ = INVALID_HANDLE_VALUE;
  path_ = Fits(path) ? path : "";
  handle_ = OpenHandle(path, mode, raise);
  return IsOpen();
}

bool WinFile::Open(const std::string& path, const std::string& mode, bool makeDirs, bool raise) {
  Close(/*raise=*/false);
  handle_ = INVALID_HANDLE_VALUE;
  path_.clear();
  handle_ = OpenHandle(path, mode, makeDirs, raise);
  if (IsOpen()) path_ = path;
  return IsOpen();
}

HANDLE WinFile::OpenHandle(const std::string& path, char mode, bool raise) {
  HANDLE file = Create(path, mode == 'w' ? SharedUpdate(CREATE_NEW) : kReadExisting);
  if (file == INVALID_HANDLE_VALUE && mode == 'w') file = Create(path, SharedUpdate(OPEN_EXISTING));
  Checked(ErrorOf(file != INVALID_HANDLE_VALUE), path, raise);
  return file;
}

HANDLE WinFile::OpenHandle(const std::string& path, const std::string& mode, bool makeDirs, bool raise) {
  const OpenMode parsed = ParseMode(mode);
  if (makeDirs && (parsed.access & GENERIC_WRITE) != 0 && IsOpenable(path)) {
    const std::string directory = DirectoryPart(path, /*withTrailingBackslash=*/false, /*noFullPath=*/false);
    if (!DirExists(directory, /*raise=*/false)) CreateDirPath(directory, raise);
  }
  HANDLE file = Create(path, parsed);
  Checked(ErrorOf(file != INVALID_HANDLE_VALUE), path, raise);
  return file;
}

bool WinFile::Close(bool raise) {
  if (!IsOpen()) return true;
  if (Checked(ErrorOf(CloseHandle(handle_)), path_, raise) != ERROR_SUCCESS) return false;
  handle_ = INVALID_HANDLE_VALUE;
  path_.clear();
  return true;
}

bool WinFile::Recreate() {
  if (IsOpen()) CloseHandle(handle_);
  handle_ = Create(path_, SharedUpdate(CREATE_ALWAYS));
  return IsOpen();
}

uint32_t WinFile::ReadAt(void* buffer, uint32_t length, uint32_t offset, uint32_t* read, bool raise) {
  if (read != nullptr) *read = 0;
  const uint32_t error = InLockedRange(handle_, offset, length, [&]() -> uint32_t {
    DWORD count = 0;
    if (!ReadFile(handle_, buffer, length, &count, nullptr)) return GetLastError();
    if (read != nullptr) *read = count;
    return ERROR_SUCCESS;
  });
  return Checked(error, path_, raise);
}

uint32_t WinFile::WriteAt(const void* buffer, uint32_t offset, uint32_t length, uint32_t* written,
                          bool raise) {
  if (written != nullptr) *written = 0;
  if (!EndsWithinLargestSize(offset, length)) return Checked(ERROR_FILE_TOO_LARGE, path_, raise);
  const uint32_t error =
      InLockedRange(handle_, offset, length, [&] { return WriteAll(handle_, buffer, length, written); });
  return Checked(error, path_, raise);
}

uint32_t WinFile::Append(const void* buffer, uint32_t length, uint32_t* written, bool raise) {
  if (written != nullptr) *written = 0;
  std::optional<uint32_t> offset;
  return Checked(WriteAtEnd(handle_, buffer, length, written, offset), path_, raise);
}

uint32_t WinFile::ReadAt(void* buffer, uint32_t length, uint32_t offset) {
  uint32_t read = 0;
  ReadAt(buffer, length, offset, &read, /*raise=*/false);
  return read;
}

int32_t WinFile::Append(const void* buffer, uint32_t length) {
  std::optional<uint32_t> offset;
  WriteAtEnd(handle_, buffer, length, nullptr, offset);
  return offset ? static_cast<int32_t>(*offset) : -1;
}

uint32_t WinFile::Size(bool raise) const {
  if (!IsOpen()) return 0;
  LARGE_INTEGER size;
  if (Checked(ErrorOf(GetFileSizeEx(handle_, &size)), path_, raise) != ERROR_SUCCESS) return kUnknownSize;
  return static_cast<uint32_t>(size.QuadPart);
}

int32_t WinFile::Rewind(bool raise) {
  if (!IsOpen()) return -1;
  int32_t position = -1;
  const uint32_t error = InLockedRange(handle_, 0, Size(raise), [&]() -> uint32_t {
    position = 0;
    return ERROR_SUCCESS;
  });
  Checked(error, path_, raise);
  return position;
}
