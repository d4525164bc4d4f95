#include "vokhost/StoreLock.h"

#include <algorithm>
#include <thread>

namespace {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;

// Polls, as another run holds the lock for as long as an import takes.
constexpr std::chrono::milliseconds kRetry{50};

}  // namespace

// A file that is kept open while another run holds it keeps telling whether this run created it. Each way
// round the loop waits, so that no change of the path makes it spin, and none outlasts the deadline.
StoreLock::StoreLock(const fs::path& path, std::chrono::milliseconds wait) {
  const Clock::time_point deadline = Clock::now() + wait;
  for (;;) {
    fs::path name = StoreFile::Resolve(path);
    if (!file_ || !file_->IsAt(name)) {
      file_.reset();
      file_.emplace(name);
    }
    if (file_->IsOpen() && file_->TryLock()) {
      if (file_->IsAt(name)) {
        found_ = file_->WasCreated() ? Found::kNothing : file_->IsEmpty() ? Found::kEmptyFile : Found::kOther;
        name_ = std::move(name);
        return;
      }
      file_.reset();  // A run before removed the file, or the name leads elsewhere by now.
    }
    if (Clock::now() >= deadline) break;
    std::this_thread::sleep_until(std::min(Clock::now() + kRetry, deadline));
  }
  file_.reset();
}
