#include "vokhost/StoreSafekeeping.h"

// The server takes an empty file for a new store, and fills it with its tables before the import begins. What
// another program has put at the file's name since is not this run's to remove. Where the file cannot go, as
// on Windows while another program has it open and lets nobody delete it, an empty file is nearest to none.
std::optional<StoreSafekeeping::Leftover> StoreSafekeeping::PutBack(bool isOwn) const noexcept {
  using enum StoreFile::Removal::Outcome;
  using Told = Leftover::Outcome;
  try {
    if (!lock_.IsHeld() || !lock_.IsNameOfFile()) return std::nullopt;
    if (lock_.WhatWasFound() == StoreLock::Found::kEmptyFile) {
      if (isOwn && !lock_.EmptyFile()) return Leftover{Told::kNotEmptied};
      return std::nullopt;
    }
    if (lock_.WhatWasFound() != StoreLock::Found::kNothing || !(isOwn || lock_.FileIsEmpty())) {
      return std::nullopt;
    }
    const StoreFile::Removal removal = lock_.RemoveFile();
    if (removal.outcome == kLeftAway) return Leftover{Told::kMovedAway, removal.error, removal.away};
    if (removal.outcome == kNotRemoved && removal.error) {
      return Leftover{lock_.EmptyFile() ? Told::kLeftEmpty : Told::kLeftNotEmpty, removal.error};
    }
  } catch (const std::exception&) {
    // What cannot be told is left alone.
  }
  return std::nullopt;
}
