/*
 * Creates, fills, lists and removes a directory below the system's temporary one. It is held as
 * two paths: native_ for the standard library, and path_, the same place as GetFullPathNameA
 * spells it, for the calls under test. Names with backslashes pass through Native on their way to
 * the standard library, and Tree turns the separators back.
 */
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/WinApi.h"

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
  // create_directory returns false for a directory that exists, so numbers are drawn until one is
  // new.
  do {
    native_ = fs::canonical(fs::temp_directory_path()) / ("vok" + std::to_string(std::random_device()()));
  } while (!fs::create_directory(native_));
  char full[MAX_PATH];
  // Appending an empty component adds the trailing separator that Path relies on when it joins a
  // name.
  path_.assign(full, GetFullPathNameA((native_ / "").string().c_str(), MAX_PATH, full, nullptr));
}

ScratchDir::~ScratchDir() {
  std::error_code error;
  // Windows does not delete a read-only file, so the attributes are cleared first.
  for (const auto& entry : fs::recursive_directory_iterator(native_, error)) {
    SetFileAttributesA(entry.path().string().c_str(), 0);
  }
  fs::remove_all(native_, error);
  EXPECT_FALSE(error) << path_ << " stays: " << error.message();
}

fs::path ScratchDir::Native(std::string name) const {
  std::ranges::replace(name, '\\', '/');
  return (native_ / name).make_preferred();
}

std::string ScratchDir::Write(const std::string& name, const std::string& bytes) const {
  fs::create_directories(Native(name).parent_path());
  // Without the flush, a write that fails in the destructor would go unnoticed.
  EXPECT_TRUE(std::ofstream(Native(name), std::ios::binary) << bytes << std::flush) << name;
  return Path(name);
}

std::string ScratchDir::MakeDir(const std::string& name) const {
  fs::create_directories(Native(name));
  return Path(name);
}

void ScratchDir::Resize(const std::string& name, uint64_t size) const {
#ifdef _WIN32  // The toolchain's standard library cannot make a file of 4 GB.
  HANDLE file = CreateFileA(Path(name).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  LARGE_INTEGER end;
  end.QuadPart = static_cast<LONGLONG>(size);
  EXPECT_TRUE(SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file)) << name;
  CloseHandle(file);
#else
  fs::resize_file(Native(name), size);
#endif
}

bool ScratchDir::LinkDir(const std::string& name, const std::string& target) const {
  std::error_code error;
  fs::create_directory_symlink(Native(target), Native(name), error);
  return !error;
}

std::string ScratchDir::Read(const std::string& name) const {
  std::ifstream file(Native(name), std::ios::binary);
  return file ? (std::ostringstream() << file.rdbuf()).str() : "<missing>";
}

bool ScratchDir::Exists(const std::string& name) const { return fs::exists(Native(name)); }

std::vector<std::string> ScratchDir::Tree() const {
  std::vector<std::string> tree;
  for (const auto& entry : fs::recursive_directory_iterator(native_)) {
    // The + 1 skips the separator: /tmp/vok7/sub/a becomes sub/a.
    std::string name = entry.path().string().substr(native_.string().size() + 1);
    std::ranges::replace(name, '/', '\\');
    // Links are tested first because is_directory follows them and would take a link to a
    // directory for the directory.
    if (entry.is_symlink()) {
      tree.push_back(name + '@');
    } else if (!entry.is_directory()) {
      tree.push_back(name + '=' + Read(name));
    } else if (fs::is_empty(entry)) {
      tree.push_back(name + '\\');
    }
  }
  std::ranges::sort(tree);
  return tree;
}

WorkingDir::WorkingDir(const std::string& path) : previous_(fs::current_path()) {
  EXPECT_TRUE(SetCurrentDirectoryA(path.c_str())) << path;
}

WorkingDir::~WorkingDir() { fs::current_path(previous_); }
