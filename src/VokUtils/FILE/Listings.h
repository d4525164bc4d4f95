#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "VokUtils/VokDateTime/DateTime.h"
#include "VokUtils/voLongLong.h"
#include "platform/WinApi.h"

struct FileInfo {
  std::string name;
  std::string path;  // The directory as it was given to the listing, and the name.
  vokDate::VokDateTime lastWrite;
  vokDate::VokDateTime creation;
  vokDate::VokDateTime lastAccess;
  voLongLong size;
  int32_t attributes = 0;
};

// The pattern that matches every name, with a period or without.
constexpr const char* kEveryName = "*.*";

// The directory ends with a backslash.
FileInfo MakeFileInfo(const std::string& directory, const WIN32_FIND_DATAA& match);
// The first match, under its full path. False leaves `out` alone.
bool GetFileInfo(const std::string& path, FileInfo& out);

// Listings append to `out`, and give false for an empty directory text.

// A directory's matches come before those of its subdirectories, which are searched whatever their names.
// Links are followed, except back into a directory that is being listed. True when the pattern matched
// anything, "." included, and `out` is not empty.
bool ListEntries(const std::string& directory, const std::string& pattern, std::deque<FileInfo>& out,
                 bool recursive, bool includeDirs);
bool ListFiles(const std::string& directory, const std::string& pattern, std::deque<FileInfo>& out,
               bool recursive);
bool ListFilePaths(const std::string& directory, const std::string& pattern, std::deque<std::string>& out,
                   bool recursive);

// True when the pattern matched anything, even if that was no subdirectory.
bool ListDirs(const std::string& directory, const std::string& pattern, std::deque<FileInfo>& out);
bool ListDirPaths(const std::string& directory, const std::string& pattern, std::deque<std::string>& out);

// Every match, "." and ".." included.
bool ListNames(const std::string& patternPath, std::deque<std::string>& out);

// No part of the library's interface.
namespace vokFile {

// ListFiles that also tells whether every subdirectory could be read.
bool ListSources(const std::string& directory, const std::string& pattern, std::deque<FileInfo>& out,
                 bool recursive, bool followLinks, bool& complete);

void AppendPaths(const std::deque<FileInfo>& entries, std::deque<std::string>& out);

}  // namespace vokFile
