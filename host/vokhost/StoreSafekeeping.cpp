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

StoreSafekeeping::StoreSafekeeping(fs::path file) : file_(std::move(file)) {
  if (file_.empty()) return;
  std::error_code error;
  const fs::file_status status = fs::status(file_, error);
  if (status.type() == fs::file_type::not_found) {
    found_ = Found::kNothing;
  } else if (fs::is_regular_file(status) && fs::file_size(file_, error) == 0) {
    found_ = Found::kEmptyFile;
  }
}

// The server takes an empty file for a new store, and fills it with its tables before the import begins.
void StoreSafekeeping::PutBack() const noexcept {
  std::error_code error;
  if (found_ == Found::kNothing) fs::remove(file_, error);
  if (found_ == Found::kEmptyFile) fs::resize_file(file_, 0, error);
}
