#pragma once

#include <string>

#include "VokUtils/VokBuf.h"

// Others may read the file meanwhile. A path that cannot be made full raises whatever the flag.

// A file that cannot be opened leaves a buffer alone, but empties a text. One of 4 GB or more fails.
bool LoadFile(const std::string& path, VokBuf& out, bool raise);
bool LoadFile(const std::string& path, std::string& out, bool raise);

// The file is emptied before it is written. A text is saved up to its first NUL, without a terminator.
bool SaveFile(const VokBuf& data, const std::string& path, bool clearReadOnly, bool makeDirs, bool raise);
bool SaveFile(const std::string& text, const std::string& path, bool clearReadOnly, bool makeDirs,
              bool raise);
