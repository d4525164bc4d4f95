#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A new temporary directory that goes, with all that is in it, at the end of its scope. Names are relative to
// it, with backslashes. It works without the file utilities, so that it can check them.
class ScratchDir {
 public:
  ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ~ScratchDir();

  // The full Windows path; that of "" is the directory's own, with a trailing backslash.
  std::string Path(const std::string& name = "") const { return path_ + name; }

  // Creates the missing directories too, and returns the path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  std::string MakeDir(const std::string& name) const;
  // Grows or cuts an existing file without writing the bytes in between, which the file system need not
  // store: a file of 4 GB or more costs no room.
  void Resize(const std::string& name, uint64_t size) const;
  // A link to another name. False where the system makes none.
  bool LinkDir(const std::string& name, const std::string& target) const;
  // "<missing>" when the file cannot be read.
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // Everything in it, sorted: a file as "sub\a.txt=bytes", an empty directory as "sub\", a link as "sub@".
  std::vector<std::string> Tree() const;

  // The path for the standard library and for the calls of the machine's own system.
  std::filesystem::path Native(std::string name) const;

 private:
  std::filesystem::path native_;
  std::string path_;
};

// Makes a directory the current one for its lifetime.
class WorkingDir {
 public:
  explicit WorkingDir(const std::string& path);
  WorkingDir(const WorkingDir&) = delete;
  ~WorkingDir();

 private:
  std::filesystem::path previous_;
};
