#pragma once

#include <string>

// Unless stated otherwise, a failure raises VokExceptSys or gives "" or false.

// With its trailing backslash.
std::string TempDir(bool raise);
// A name in the temporary or the current directory; no file is left behind. With a new extension the name
// may be in use, unless untilFree is set.
std::string TempFileName(const std::string& prefix, const std::string& extension, bool inTempDir,
                         bool untilFree, bool raise);

std::string CurrentDir(bool raise);
// Returns the directory that was current, also when the change fails.
std::string SetCurrentDir(const std::string& directory, bool raise);

bool MakeDir(const std::string& path, bool raise);
// Creates the missing parents too, unless the path begins with a backslash. Raises kCannotCreateDir.
bool CreateDirPath(const std::string& path, bool raise);
