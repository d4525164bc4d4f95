#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "vokhost/StoreFile.h"

// Keeps other vokhost runs off one store file while this one inspects, changes and puts back its path:
//
//   const StoreLock lock(path, kStoreWait);
//   if (!lock.IsHeld()) ... another run held the store all the time that this one waited ...
//   ... the server opens lock.Name(), and lets go of it ...
//   // Then the lock goes.
//
// The lock is held on the file itself, so every run that reaches the file meets it, whatever name it gives:
// links anywhere in the path, hard links, other mounts, relative and absolute forms, and on Windows a path
// that starts with \\?\, other letter case and either slash; and runs in other network namespaces, as in
// containers, meet it too. Each attempt works out afresh the one name that the path leads to
// (StoreFile::Resolve), and takes the lock on the file there, created for it where there is none. The lock
// is held once that name still leads to the locked file; the server must then open the store by that name,
// so that it reaches no other file. Where the path leads to nothing that the lock can hold, such as a link
// loop or a folder that is gone, the lock is refused at once and throws std::system_error: no store is to be
// opened without it.
//
// The lock goes with the object, or with the process when it dies. It leaves the file that it created on the
// disk. Programs that take no such lock, SQLite among them, don't meet it. On Linux, closing any descriptor
// of a file drops every POSIX lock that the process holds on it, SQLite's among them: the server must let go
// of the store before the lock goes.
class StoreLock {
 public:
  // What the name led to when the lock was taken.
  enum class Found { kNothing, kEmptyFile, kOther };

  // Tries again until `wait` has passed, while another run holds the file.
  StoreLock(const std::filesystem::path& path, std::chrono::milliseconds wait);
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  bool IsHeld() const { return file_.has_value(); }
  // The name that the server opens the store by.
  const std::filesystem::path& Name() const { return name_; }
  Found WhatWasFound() const { return found_; }
  // Where no lock is held, the following do nothing, and give false.
  // Whether Name() still leads to the locked file, as StoreFile::IsAt tells.
  bool IsNameOfFile() const { return file_ && file_->IsAt(name_); }
  bool FileIsEmpty() const { return file_ && file_->IsEmpty(); }
  // Cuts the locked file to no bytes. False when that fails.
  bool EmptyFile() const noexcept { return file_ && file_->Empty(); }
  // Removes Name() where it is a name of the locked file.
  StoreFile::Removal RemoveFile() const {
    return file_ ? file_->RemoveName(name_) : StoreFile::Removal{StoreFile::Removal::Outcome::kNotRemoved};
  }

 private:
  std::optional<StoreFile> file_;
  std::filesystem::path name_;
  Found found_ = Found::kOther;
};
