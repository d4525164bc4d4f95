#include "vokhost/StoreLock.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace {

namespace fs = std::filesystem;

using enum StoreFile::Locking;

// Polls, as another run holds the lock for as long as an import takes.
constexpr std::chrono::milliseconds kRetry{50};

void SleepBefore(std::chrono::steady_clock::time_point deadline) {
  std::this_thread::sleep_until(std::min(std::chrono::steady_clock::now() + kRetry, deadline));
}

}  // namespace

// The file whose lock an attempt meets is kept open until its holder lets go of it, however its name changes
// meanwhile: that tells whether this run created it, and keeps this run off whatever comes at the name while
// the holder's SQLite journal still lies beside it, which SQLite would take for a crashed one and play into
// that store. Each way round the loops waits, so that no change of the path makes it spin, and none outlasts
// the deadline.
StoreLock::StoreLock(const fs::path& path, std::chrono::milliseconds wait) {
  const Clock::time_point deadline = Clock::now() + wait;
  for (;;) {
    fs::path name = StoreFile::Resolve(path);
    StoreFile& file = file_.emplace(name);
    if (file.IsOpen()) {
      bool isAtName = false;
      if (const StoreFile::Locking locking = file.TryLock(); locking == kTaken) {
        isAtName = file.IsAt(name);
      } else {
        heldBy_ = locking;
        std::optional<fs::path> now;
        try {
          now = AwaitHolder(file, path, deadline);
        } catch (...) {
          Abandon(file, name);
          throw;
        }
        isAtName = now && file.IsAt(*now);
        if (!isAtName) Abandon(file, name);
        if (!now) {
          file_.reset();
          return;
        }
        name = std::move(*now);
      }
      if (isAtName) {
        found_ = file.WasCreated() ? Found::kNothing : file.IsEmpty() ? Found::kEmptyFile : Found::kOther;
        name_ = std::move(name);
        return;
      }
      // A run before removed the file, or the name leads elsewhere by now.
    }
    file_.reset();
    if (Clock::now() >= deadline) return;
    SleepBefore(deadline);
  }
}

// A folder of the path that goes is refused as the wait goes on, as it would be at the first attempt: the
// holder's letting go would change nothing.
std::optional<fs::path> StoreLock::AwaitHolder(StoreFile& file, const fs::path& path,
                                               Clock::time_point deadline) {
  for (;;) {
    if (Clock::now() >= deadline) return std::nullopt;
    SleepBefore(deadline);
    RequireFolder(path);
    const StoreFile::Locking locking = file.TryLock();
    if (locking == kTaken) return StoreFile::Resolve(path);
    heldBy_ = locking;
  }
}

void StoreLock::RequireFolder(const fs::path& path) {
  std::error_code error;
  const fs::file_type folder = fs::status(StoreFile::Resolve(path).parent_path(), error).type();
  if (folder == fs::file_type::not_found) {
    throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory));
  }
  if (folder != fs::file_type::directory && !error) {
    throw std::system_error(std::make_error_code(std::errc::not_a_directory));
  }
}

// Another run that holds the file may have filled it, or be about to: only a file without a byte is taken
// back, and only at its name. One that is no longer there is another program's doing.
void StoreLock::Abandon(const StoreFile& file, const fs::path& name) noexcept {
  using enum StoreFile::Removal::Outcome;
  try {
    leftCreatedFile_ = file.WasCreated() && file.IsAt(name) &&
                       (!file.IsEmpty() || file.RemoveName(name).outcome != kRemoved);
  } catch (const std::exception&) {
    leftCreatedFile_ = file.WasCreated();  // What cannot be told is left alone.
  }
}
