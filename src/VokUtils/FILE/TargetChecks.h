#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "VokUtils/FILE/Listings.h"

// Creates and deletes "vokWTest.tmp" there, after deleting what had that name (a link itself, not its
// target); raises kCannotDeleteFile when the new file stays.
bool IsDirWritable(const std::string& directory);

// These raise kDirNotWritable or kNotEnoughSpace, and kPathMissing for a missing source. The target stands
// for its DirectoryPart, so a directory needs its trailing backslash.
void CheckCopyTarget(const std::string& source, const std::string& target, bool recursive);
void CheckCopyTarget(const std::deque<FileInfo>& files, const std::string& target);

// Whether all of the file names, or any, are taken directly in the directory. Without `all`, `firstFound`
// (which may be null) receives the first such target.
bool TargetsExist(const std::deque<std::string>& paths, const std::string& directory,
                  const std::string& newExtension, bool all, std::string* firstFound);
bool TargetsExist(const std::deque<FileInfo>& files, const std::string& directory,
                  const std::string& newExtension, bool all, std::string* firstFound);

// The operations on single files after CheckCopyTarget, which raises whatever the flag. All but the first
// also raise kSourceIsDirectory.
bool CheckedMoveFileTo(const std::string& source, const std::string& target, int32_t mode, bool raise);
bool CheckedMoveFileToDir(const std::string& source, const std::string& directory,
                          const std::string& newExtension, int32_t mode, bool raise);
bool CheckedCopyFileToDir(const std::string& source, const std::string& directory,
                          const std::string& newExtension, int32_t mode, bool raise);
bool CheckedCopyFileAs(const std::string& source, const std::string& directory, const std::string& newName,
                       int32_t mode, bool raise);
