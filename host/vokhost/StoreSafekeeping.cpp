#include "vokhost/StoreSafekeeping.h"

#include <utility>

namespace {

namespace fs = std::filesystem;

// As many as SQLite follows.
constexpr int kMostLinks = 100;

}  // namespace

fs::path StoreSafekeeping::FileOf(fs::path path) {
  for (int links = 0; links <= kMostLinks; ++links) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found) return path;
    if (error) return {};
    if (!fs::is_symlink(status)) return path;
    const fs::path target = fs::read_symlink(path, error);
    if (error) return {};
    // A relative target is relative to the link's folder; an absolute one replaces the whole path.
    path = path.parent_path() / target;
  }
  return {};
}

StoreSafekeeping::StoreSafekeeping(const StoreLock& lock, fs::path file)
    : lock_(lock), file_(std::move(file)) {}

// The server takes an empty file for a new store, and fills it with its tables before the import begins. What
// another program has put at the file's name since is not this run's to remove.
void StoreSafekeeping::PutBack() const noexcept {
  try {
    if (!lock_.IsHeld() || !lock_.IsNameOfFile(file_)) return;
    if (lock_.WhatWasFound() == StoreLock::Found::kNothing) lock_.RemoveFile(file_);
    if (lock_.WhatWasFound() == StoreLock::Found::kEmptyFile) lock_.EmptyFile();
  } catch (const std::exception&) {
    // What cannot be told is left alone.
  }
}
