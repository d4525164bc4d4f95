#pragma once

#include <filesystem>

// Puts back what a failed import made of its store's path, once the server has let go of the file:
//
//   const std::filesystem::path file = StoreSafekeeping::FileOf(path);
//   ... lock the file against other imports ...
//   const StoreSafekeeping safekeeping(file);  // Before the server opens the path.
//   ... the import fails, the server tells that the store holds nothing but what it made, and closes it ...
//   safekeeping.PutBack();
//
// A store file that the import created goes again, and an empty one is emptied again; links stay as they
// are. A store that was there already is the server's to keep, by rolling the import back. Anything that
// cannot be told for sure is left alone. Only what holds off every other writer from the inspection to the
// put-back, as the lock does other imports, makes this sound.
class StoreSafekeeping {
 public:
  // The file that SQLite opens for a path: its links followed, the last one too, even when it leads nowhere.
  // Empty when that cannot be told.
  static std::filesystem::path FileOf(std::filesystem::path path);

  explicit StoreSafekeeping(std::filesystem::path file);

  void PutBack() const noexcept;

 private:
  enum class Found { kNothing, kEmptyFile, kOther };

  std::filesystem::path file_;
  Found found_ = Found::kOther;
};
