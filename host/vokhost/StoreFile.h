#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

// A store file open for reading and writing, closed with the object, and the calls of the system that
// StoreLock makes on it:
//
//   const std::filesystem::path name = StoreFile::Resolve(path);
//   StoreFile file(name);
//   if (file.IsOpen() && file.TryLock() == StoreFile::Locking::kTaken && file.IsAt(name)) ... the server
//   ... opens `name` ...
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
  // What became of a name that RemoveName was given.
  struct Removal {
    enum class Outcome {
      kRemoved,
      kNotRemoved,  // The name is as it was: it named another file, or `error` tells why it stays.
      kLeftAway,    // A file that stood at the name was left at `away`.
    };
    Outcome outcome;
    std::error_code error = {};
    std::filesystem::path away = {};
  };

  // The one name by which both the lock and the server reach the store at `path`: an absolute one, on Linux
  // with every link followed as SQLite follows them (more than the system does), the last one too where it
  // leads nowhere, so that the name itself holds no link. A path that names a folder, by its form or by a
  // link's, throws std::errc::is_a_directory; a link loop, or a part that cannot be looked at, throws too.
  static std::filesystem::path Resolve(const std::filesystem::path& path);

  // Whose lock TryLock met, if any.
  enum class Locking {
    kTaken,
    kHeldByAnotherRun,      // Another vokhost run's, through another opening of the file.
    kHeldByAnotherProgram,  // One of the same kind that another program took: flock(1), or on Windows a
                            // byte-range lock over more than the lock's byte.
  };

  // Opens the file at `name`, one that Resolve gave, or creates it where nothing is there. Not open where the
  // name changed meanwhile (a file came, or a link): it wants resolving again. Where nothing that the lock
  // can hold is there, such as a folder, a folder that is gone, or on Windows a file that another program
  // keeps others from writing or a link that leads nowhere, it throws. Something other than a regular file,
  // such as a device, a FIFO or a socket, throws std::errc::not_supported, and is not opened where it is
  // seen in time.
  explicit StoreFile(const std::filesystem::path& name);
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  bool IsOpen() const;
  bool WasCreated() const { return created_; }
  // Takes the lock on the file without waiting, or tells whose lock, held through another opening of the
  // file, is in the way. It goes with the object. SQLite's locks neither meet it nor drop it.
  Locking TryLock();
  // Whether `name` still leads to this file as the server would open it: on Linux the name itself, not a
  // link there; on Windows with the links that the system follows. False once the file is on its way out.
  bool IsAt(const std::filesystem::path& name) const;
  // A regular file without a byte.
  bool IsEmpty() const;
  // Cuts the file to no bytes. False when that fails.
  bool Empty() const noexcept;
  // Removes `name` where it is a name of this file. It leads nowhere at once, even while another run has the
  // file open; the file goes with its last name and its last opening. On the way, the name is moved to one
  // that no file has, next to it, and at most as long as the journal's name that SQLite puts beside it: so
  // the move fits wherever the store and its journal do.
  Removal RemoveName(const std::filesystem::path& name) const;

 private:
  enum class LastLink { kFollow, kKeep };

  // Of the file that `path` leads to, or with kKeep of the link itself when `path` names one. Nothing when
  // there is neither.
  static std::optional<Id> IdentityOf(const std::filesystem::path& path, LastLink lastLink);
  // Nothing once the file is on its way out.
  std::optional<Id> Identity() const;

  intptr_t handle_;  // A descriptor on Linux, a handle on Windows.
  bool created_ = false;
};
