#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

#include "vokhost/StoreLock.h"

// Puts back what a failed import made of its store's path, once the server has let go of the file:
//
//   const StoreLock lock(path, kStoreWait);  // Keeps other imports off the file.
//   const StoreSafekeeping safekeeping(lock);
//   ... the import fails; the server tells whether the store holds nothing but what it made, and closes it
//   ... safekeeping.PutBack(isOwn);
//
// A store file that the lock created goes again, and one that the lock found empty is emptied again, through
// the lock; links stay as they are. Either happens only while the lock's name still leads to the locked file.
// A store that was there already is the server's to keep, by rolling the import back. Anything that cannot be
// told for sure is left alone. Only what holds off every other writer from the lock to the put-back, as the
// lock does other imports, makes this sound. The object keeps a reference to the lock.
class StoreSafekeeping {
 public:
  // What a put-back left otherwise than it was, to be told.
  struct Leftover {
    enum class Outcome {
      kMovedAway,     // A file that stood at the name was left at `movedTo`.
      kNotEmptied,    // The file that the lock found empty holds the failed import's tables.
      kLeftEmpty,     // The file that the lock created stays, emptied, for `whyNotRemoved`.
      kLeftNotEmpty,  // The file that the lock created stays, for `whyNotRemoved`, and could not be emptied.
    };
    Outcome outcome;
    std::error_code whyNotRemoved = {};
    std::filesystem::path movedTo = {};
  };

  explicit StoreSafekeeping(const StoreLock& lock) : lock_(lock) {}

  // `isOwn`: the server made the store's tables and nothing else was committed to it. Without that, a file
  // that the lock created goes only while it has no byte, as where the server could not open the store.
  std::optional<Leftover> PutBack(bool isOwn) const noexcept;

 private:
  const StoreLock& lock_;
};
