#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

// Keeps other vokhost runs off one store file while this one inspects, changes and puts back its path:
//
//   const StoreLock lock(file, kStoreWait);  // The file that the store's path leads to.
//   if (!lock.IsHeld()) ... another run held the store all the time that this one waited ...
//
// The lock is named after the file's absolute, normal path (on Windows without regard to case), and goes with
// the object, or with the process when it dies. It leaves nothing on the disk, and other programs don't see
// it. What fails but the wait throws std::system_error.
class StoreLock {
 public:
  StoreLock(const std::filesystem::path& file, std::chrono::milliseconds wait);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  bool IsHeld() const { return held_; }

 private:
  intptr_t handle_;  // A socket on Linux, a mutex on Windows.
  bool held_ = false;
};
