#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "vokhost/StoreFile.h"

// Keeps other vokhost runs off one store file while this one inspects, changes and puts back its path:
//
//   const StoreLock lock(path, kStoreWait);
//   if (!lock.IsHeld()) ... lock.HeldBy() held the store all the time that this one waited ...
//   ... the server opens lock.Name(), and lets go of it ...
//   // Then the lock goes.
//
// The lock is held on the file itself, so every run that reaches the file meets it, whatever name it gives:
// links anywhere in the path, hard links, other mounts, relative and absolute forms, and on Windows a path
// that starts with \\?\, other letter case and either slash; and runs in other network namespaces, as in
// containers, meet it too. Each attempt works out afresh the one name that the path leads to
// (StoreFile::Resolve), and takes the lock on the file there, created for it where there is none. An attempt
// that meets another's lock on a file goes on only once that one has let go of the file, or the wait is
// over, wherever the path leads meanwhile; then it works out the name again. The lock is held once that
// name still leads to the locked file; the server must then open the store by that name, so that it reaches
// no other file. Where the path leads to nothing that the lock can hold, such as a link loop, a folder that
// is gone, or something other than a regular file, the lock is refused at once and throws
// std::system_error: no store is to be opened without it. A folder that goes while the attempt waits for a
// holder is refused so too, as the wait goes on.
//
// The lock goes with the object, or with the process when it dies. It leaves the file that it created on the
// disk; where it is not held, it has taken back a file that it created and left, while the file was still
// empty and at its name. A program that takes a lock of the same kind (flock(1) on Linux, on Windows a
// byte-range lock over the lock's byte) meets it, and holds off this one, which tells it from another run's.
// Programs that take no such lock, SQLite among them, don't meet it. On Linux, closing any descriptor of a
// file drops every POSIX lock that the process holds on it, SQLite's among them: the server must let go of
// the store before the lock goes.
class StoreLock {
 public:
  // What the name led to when the lock was taken.
  enum class Found { kNothing, kEmptyFile, kOther };

  // Tries again until `wait` has passed, while another run holds the file.
  StoreLock(const std::filesystem::path& path, std::chrono::milliseconds wait);
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  bool IsHeld() const { return file_.has_value(); }
  // Where the lock is not held: whose lock the last attempt met, another run's where it met none.
  StoreFile::Locking HeldBy() const { return heldBy_; }
  // Where the lock is not held: whether a file that it created stays at the name where it was created, as
  // another one's hold filled it, or as it could not be removed.
  bool LeftCreatedFile() const { return leftCreatedFile_; }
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
  using Clock = std::chrono::steady_clock;

  // Tries the lock of `file` again until it is taken, and then gives the name that `path` leads to; nothing
  // once the deadline has passed. Where the folder of `path` is gone meanwhile, or the path leads to nothing
  // that the lock can hold, it throws std::system_error.
  std::optional<std::filesystem::path> AwaitHolder(StoreFile& file, const std::filesystem::path& path,
                                                   Clock::time_point deadline);
  // Throws std::system_error where `path` leads to no folder that holds its file.
  static void RequireFolder(const std::filesystem::path& path);
  // Before `file` is let go: removes it at `name` where this run created it and it has no byte, and tells
  // whether such a file stays.
  void Abandon(const StoreFile& file, const std::filesystem::path& name) noexcept;

  std::optional<StoreFile> file_;
  std::filesystem::path name_;
  Found found_ = Found::kOther;
  StoreFile::Locking heldBy_ = StoreFile::Locking::kHeldByAnotherRun;
  bool leftCreatedFile_ = false;
};
