#pragma once

#include <cstdint>
#include <string>

// Many files at once. Nothing is rolled back, and only a copy goes through a link inside the tree.

// The files that match, after CheckCopyTarget. In mode kRefuseExisting a name that is taken raises
// kTargetExists before anything is done. False when nothing matches, a subdirectory cannot be read or a file
// fails; one that its conflict mode skips is no failure, but a target that is a file of the list is never
// replaced and fails. A recursive source without a trailing backslash lands under its own name in the target.
bool CopyFiles(const std::string& source, const std::string& target, const std::string& pattern,
               const std::string& newExtension, int32_t mode, bool recursive);
// Raises kCannotDeleteFile for a target that it cannot replace. The directories stay.
bool MoveFiles(const std::string& source, const std::string& target, const std::string& pattern,
               const std::string& newExtension, int32_t mode, bool recursive);

// All files, into a directory of the source's name in the target. These raise kSourceIsNoDirectory.
bool CopyDir(const std::string& source, const std::string& target, bool recursive, int32_t mode);
// Then removes the directories that it has emptied. True only when the source is gone.
bool MoveDir(const std::string& source, const std::string& target, bool recursive, int32_t mode);

// The matches in the directory itself; with `recursive`, a subdirectory that matches goes as a whole. Stops
// at the first failure. Raises kPathMissing, and kCannotDeleteFile for a read-only entry that it may not
// clear.
bool RemoveFiles(const std::string& directory, const std::string& pattern, bool clearReadOnly,
                 bool recursive);
// Only an empty directory goes without `recursive`; of a link, only the link. The flag is for
// kCannotRemoveDir about this directory: what RemoveFiles raises is always raised.
bool RemoveDirTree(const std::string& directory, bool recursive, bool clearReadOnly, bool raise);
// The same, but a missing directory raises kPathMissing.
bool RemoveDir(const std::string& directory, bool recursive, bool clearReadOnly, bool raise);
