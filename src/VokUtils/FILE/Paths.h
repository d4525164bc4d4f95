#pragma once

#include <cstddef>
#include <string>

// Path texts. Only the backslash and the colon of a drive separate, and comparisons are exact.

// An empty path stays empty.
std::string AddBackslash(const std::string& path);
// Removes one backslash at most.
std::string RemoveBackslash(const std::string& path);
bool EndsWithSeparator(const std::string& path);
bool NotEndsWithSeparator(const std::string& path);

std::string FileNamePart(const std::string& path);
// Empty for an existing directory, too.
std::string FileNameOrEmpty(const std::string& path);
// False when the file name is "." or "..".
bool IsNotDotName(const std::string& path);

// With its period.
std::string ExtensionPart(const std::string& path);
// The period of the new extension is optional; "" and "." remove the old one.
std::string ChangeExtension(const std::string& path, const std::string& extension);

// Absolute is "C:..." and "\\...". A first colon elsewhere raises kInvalidPath or counts as relative.
bool IsAbsolutePath(const std::string& path, bool raise);
bool IsRelativePath(const std::string& path, bool raise);
// A path that the system cannot make full raises kPathMissing or comes back unchanged.
std::string FullPath(const std::string& path, bool raise);

// The functions below make a relative path full unless told not to, and raise what that raises.

// What stands before the file name; "." for a bare name that is not made full.
std::string DirectoryPart(const std::string& path, bool withTrailingBackslash, bool noFullPath);
// The path itself when it names a directory, else its DirectoryPart when that exists, else "".
std::string ExistingDirPart(const std::string& path, bool withTrailingBackslash, bool noFullPath);
// Compares texts, so "C:\ab" lies in "C:\a". A relative argument stands for its DirectoryPart.
bool IsSubPath(const std::string& directory, const std::string& path);
// A relative name in the directory `base`, or beside `base` when that is no directory.
std::string CombinePath(const std::string& base, const std::string& name);

// The path's directory, carried from below the old root to below the new one. Each root stands for its
// DirectoryPart. A path that is not below the old root raises kInvalidPath.
std::string ReplaceRoot(const std::string& oldRoot, const std::string& newRoot, const std::string& path,
                        bool noFullPath);
// The same for roots that are directories with or without a trailing backslash.
std::string RebasePath(const std::string& oldRoot, const std::string& newRoot, const std::string& path,
                       bool noFullPath);

// Walks the parents from position 0: "C:\a\b\c" gives "C:\a", "C:\a\b" and then "".
std::string NextPathPrefix(const std::string& path, size_t& position);
