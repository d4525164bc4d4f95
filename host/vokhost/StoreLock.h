#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "vokhost/StoreFile.h"

// Keeps other vokhost runs off one store file while this one inspects, changes and puts back its path:
//
//   const StoreLock lock(path, StoreSafekeeping::FileOf(path), kStoreWait);
//   if (!lock.IsHeld()) ... another run held the store all the time that this one waited ...
//   ... the server opens the path, and lets go of it ...
//   // Then the lock goes.
//
// The lock is held on the file itself, so every run that reaches the file meets it, whatever name it gives:
// links anywhere in the path, hard links, other mounts, relative and absolute forms, and on Windows a path
// that starts with \\?\, other letter case and either slash; and runs in other network namespaces, as in
// containers, meet it too. A file that is not there is created for it, at the path's file (FileOf), and the
// lock tells what it found. Once the lock is held, the path leads to the locked file; a run before that
// removed the file makes this one start again. A path that leads to no file that this run can open or create
// is held without a file: SQLite meets what stands in the way, and says what it is.
//
// The lock goes with the object, or with the process when it dies. It leaves the file that it created on the
// disk. Programs that take no such lock, SQLite among them, don't meet it. On Linux, closing any descriptor
// of a file drops every POSIX lock that the process holds on it, SQLite's among them: the server must let go
// of the store before the lock goes. What fails but the wait throws std::system_error.
class StoreLock {
 public:
  // What the path led to when the lock was taken.
  enum class Found { kNothing, kEmptyFile, kOther };

  StoreLock(const std::filesystem::path& path, const std::filesystem::path& file,
            std::chrono::milliseconds wait);
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  bool IsHeld() const { return held_; }
  // kOther without a file.
  Found WhatWasFound() const { return found_; }
  // Whether `name` is still the name of the locked file, and no link to it.
  bool IsNameOfFile(const std::filesystem::path& name) const;
  // Cuts the locked file to no bytes. False without a file, or when that fails.
  bool EmptyFile() const noexcept;
  // Removes `name` where it is a name of the locked file. False without a file, or when nothing was removed.
  bool RemoveFile(const std::filesystem::path& name) const;

 private:
  std::optional<StoreFile> file_;
  bool held_ = false;
  Found found_ = Found::kOther;
};
