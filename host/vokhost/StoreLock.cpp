#include "vokhost/StoreLock.h"

#include <thread>

namespace {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kRetry{50};

// Polls, as another run holds the lock for as long as an import takes.
bool LockBy(StoreFile& file, Clock::time_point deadline) {
  while (!file.TryLock()) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kRetry);
  }
  return true;
}

}  // namespace

StoreLock::StoreLock(const fs::path& path, const fs::path& file, std::chrono::milliseconds wait) {
  const Clock::time_point deadline = Clock::now() + wait;
  for (bool isFirst = true;; isFirst = false) {
    file_.emplace(path, file);
    if (file_->IsOpen()) {
      if (!LockBy(*file_, deadline)) break;
      const std::optional<StoreFile::Id> locked = file_->Identity();
      if (locked && locked == StoreFile::IdentityOf(path, StoreFile::LastLink::kFollow)) {
        held_ = true;
        found_ = file_->WasCreated() ? Found::kNothing : file_->IsEmpty() ? Found::kEmptyFile : Found::kOther;
        return;
      }
      // A run before removed the file, or the path leads elsewhere by now: this run starts again at once.
    } else if (isFirst) {
      // SQLite meets what stands in the way, and says what it is.
      file_.reset();
      held_ = true;
      return;
    } else {
      // The file that a run before removed: on Windows it stands in the way until its last handle is closed.
      if (Clock::now() >= deadline) break;
      std::this_thread::sleep_for(kRetry);
    }
  }
  file_.reset();
}

bool StoreLock::IsNameOfFile(const fs::path& name) const {
  if (!file_) return false;
  const std::optional<StoreFile::Id> locked = file_->Identity();
  return locked && locked == StoreFile::IdentityOf(name, StoreFile::LastLink::kKeep);
}

bool StoreLock::EmptyFile() const noexcept { return file_ && file_->Empty(); }

bool StoreLock::RemoveFile(const fs::path& name) const { return file_ && file_->RemoveName(name); }
