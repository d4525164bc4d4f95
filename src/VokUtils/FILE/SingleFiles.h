#pragma once

#include <cstdint>
#include <string>

// The conflict modes: what a copy or move does about a target that exists.
constexpr int32_t kRefuseExisting = 0;  // Leaves it alone; a list of files is refused as a whole.
constexpr int32_t kSkipExisting = 1;    // Leaves it alone.
constexpr int32_t kReplaceWritable = 2;
constexpr int32_t kReplaceReadOnly = 3;  // Replaces it even when it is read-only.

// A missing file counts as removed. A failure raises kCannotDeleteFile or gives false.
bool RemoveFile(const std::string& path, bool clearReadOnly, bool raise);

// A target that is left alone gives false. A failed copy or move raises VokExceptSys or gives false; so does
// a source that is missing or is the target itself, and the target then stays. A target that cannot be
// deleted raises kCannotDeleteFile, whatever the flag except in MoveFileTo. An empty new extension keeps the
// old one.
bool MoveFileTo(const std::string& source, const std::string& target, int32_t mode, bool raise);
bool MoveFileToDir(const std::string& source, const std::string& directory, const std::string& newExtension,
                   int32_t mode, bool raise);
bool CopyFileToDir(const std::string& source, const std::string& directory, const std::string& newExtension,
                   int32_t mode, bool raise);
bool CopyFileAs(const std::string& source, const std::string& directory, const std::string& newName,
                int32_t mode, bool raise);
