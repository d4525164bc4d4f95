#pragma once

#include <cstdint>
#include <string>

#include "platform/WinApi.h"

// An open file of less than 4 GB, and the path that it was opened under:
//
//   WinFile file(path, "rs", /*makeDirs=*/false, /*raise=*/true);
//   std::string text(file.Size(/*raise=*/true), '\0');
//   file.ReadAt(text.data(), text.size(), 0, nullptr, /*raise=*/true);
//
// Every read and write locks the bytes that it touches, and fails at once when another handle has them
// locked. Failures are Windows errors, raised as VokExceptSys with the path.
//
// The one-letter mode 'w' reads and writes, creates a missing file and keeps the contents of one that exists;
// any other letter reads. A mode string is made of these letters:
//
//   r  read a file that exists        R  read, creating a missing file       r+ R+  write too
//   w  write a new file               W  write, creating or emptying it      w+ W+  read too
//   s  let others read                s+ let others read and write
class WinFile {
 public:
  WinFile() = default;
  WinFile(const std::string& path, char mode, bool raise);
  WinFile(const std::string& path, const std::string& mode, bool makeDirs, bool raise);
  WinFile(const WinFile&) = delete;
  WinFile& operator=(const WinFile&) = delete;
  // Raises when the file cannot be closed, unless an exception is propagating.
  ~WinFile() noexcept(false);

  // Keeps the path even when it fails, for Recreate.
  bool Open(const std::string& path, char mode, bool raise);
  // makeDirs creates the missing directory of a file that is opened for writing.
  bool Open(const std::string& path, const std::string& mode, bool makeDirs, bool raise);
  // The caller owns the handle, which is INVALID_HANDLE_VALUE after a failure.
  static HANDLE OpenHandle(const std::string& path, char mode, bool raise);
  static HANDLE OpenHandle(const std::string& path, const std::string& mode, bool makeDirs, bool raise);
  // A failure leaves the handle and the path as they are.
  bool Close(bool raise);
  // Opens the stored path anew as an empty file, for reading and writing.
  bool Recreate();

  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  int16_t IsValid() const { return IsOpen(); }
  std::string GetPath() const { return path_; }

  // These return a Windows error, and store the count when given a place for it. A read ends early at the end
  // of the file, but a short write is a failure, and one that would take the file to 4 GB or more is
  // ERROR_FILE_TOO_LARGE. WriteAt takes the offset first.
  uint32_t ReadAt(void* buffer, uint32_t length, uint32_t offset, uint32_t* read, bool raise);
  uint32_t WriteAt(const void* buffer, uint32_t offset, uint32_t length, uint32_t* written, bool raise);
  uint32_t Append(const void* buffer, uint32_t length, uint32_t* written, bool raise);

  // The count of bytes read; 0 after a failure.
  uint32_t ReadAt(void* buffer, uint32_t length, uint32_t offset);
  // The offset that the bytes were written at; -1 after a failure.
  int32_t Append(const void* buffer, uint32_t length);

  // 0 when no file is open; kUnknownSize after a failure.
  uint32_t Size(bool raise) const;
  // The new position, 0; -1 after a failure.
  int32_t Rewind(bool raise);

  static constexpr uint32_t kUnknownSize = 0xFFFFFFFF;

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  std::string path_;
};
