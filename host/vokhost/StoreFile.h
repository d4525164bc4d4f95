#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

// A store file open for reading and writing, closed with the object, and the calls of the system that
// StoreLock makes on it:
//
//   StoreFile file(path, StoreSafekeeping::FileOf(path));
//   if (file.IsOpen() && file.TryLock()) ... file.Identity() against IdentityOf(path, LastLink::kFollow) ...
//
// What fails for another reason than the one that a result tells throws std::system_error.
class StoreFile {
 public:
  // What tells one file from another, whatever its name.
  struct Id {
    uint64_t volume;  // The device on Linux, the volume's serial number on Windows.
    uint64_t index;   // The inode on Linux, the file index on Windows.

    bool operator==(const Id&) const = default;
  };
  enum class LastLink { kFollow, kKeep };

  // Of the file that `path` leads to, or with kKeep of the link itself when `path` names one. Nothing when
  // there is neither.
  static std::optional<Id> IdentityOf(const std::filesystem::path& path, LastLink lastLink);

  // Opens the file that `path` leads to; when there is none, creates one at `file`, the path with its links
  // followed, unless something else is there by then. Not open when neither can be done.
  StoreFile(const std::filesystem::path& path, const std::filesystem::path& file);
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  bool IsOpen() const;
  bool WasCreated() const { return created_; }
  // Takes the lock on the file without waiting, or tells that another opening of the file holds it. It goes
  // with the object. SQLite's locks neither meet it nor drop it.
  bool TryLock();
  // Nothing once the file is on its way out.
  std::optional<Id> Identity() const;
  // A regular file without a byte.
  bool IsEmpty() const;
  // Cuts the file to no bytes. False when that fails.
  bool Empty() const noexcept;
  // Removes `name` where it is a name of this file. It leads nowhere at once, even while another run has the
  // file open; the file goes with its last name and its last opening. False when nothing was removed.
  bool RemoveName(const std::filesystem::path& name) const;

 private:
  intptr_t handle_;  // A descriptor on Linux, a handle on Windows.
  bool created_ = false;
};
