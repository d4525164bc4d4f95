#pragma once

#include <filesystem>

// Puts back what a failed import made of its store's path, once the server has let go of the file:
//
//   const StoreSafekeeping safekeeping(path);  // Before the server opens the path.
//   ... the import fails, and the server closes the store ...
//   safekeeping.PutBack();
//
// A store file that the import created goes again, and an empty one is emptied again; links stay as they
// are. A store that was there already is the server's to keep, by rolling the import back. Anything that
// cannot be told for sure is left alone.
class StoreSafekeeping {
 public:
  explicit StoreSafekeeping(const std::filesystem::path& path);

  void PutBack() const noexcept;

 private:
  enum class Found { kNothing, kEmptyFile, kOther };

  std::filesystem::path file_;
  Found found_ = Found::kOther;
};
