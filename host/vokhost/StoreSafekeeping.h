#pragma once

#include <filesystem>

#include "vokhost/StoreLock.h"

// Puts back what a failed import made of its store's path, once the server has let go of the file:
//
//   const std::filesystem::path file = StoreSafekeeping::FileOf(path);
//   const StoreLock lock(path, file, kStoreWait);  // Keeps other imports off the file.
//   const StoreSafekeeping safekeeping(lock, file);
//   ... the import fails, the server tells that the store holds nothing but what it made, and closes it ...
//   safekeeping.PutBack();
//
// A store file that the lock created goes again, and one that the lock found empty is emptied again, through
// the lock; links stay as they are. Either happens only while `file` is still the name of the locked file. A
// store that was there already is the server's to keep, by rolling the import back. Anything that cannot be
// told for sure is left alone. Only what holds off every other writer from the lock to the put-back, as the
// lock does other imports, makes this sound. The object keeps a reference to the lock.
class StoreSafekeeping {
 public:
  // The file that SQLite opens for a path: its links followed, the last one too, even when it leads nowhere.
  // Empty when that cannot be told.
  static std::filesystem::path FileOf(std::filesystem::path path);

  StoreSafekeeping(const StoreLock& lock, std::filesystem::path file);

  void PutBack() const noexcept;

 private:
  const StoreLock& lock_;
  std::filesystem::path file_;
};
