#pragma once

#include <string>

#include "platform/linux/Types.h"

// A file is read-only when its owner may not write it, and the layer then refuses root too. A symbolic link
// is a reparse point with no attributes but those that it is born with. The rest is kept in an extended
// attribute, on file systems that have them.

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x2;
constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x4;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
constexpr DWORD FILE_ATTRIBUTE_REPARSE_POINT = 0x400;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

DWORD GetFileAttributesA(const char* path);
BOOL SetFileAttributesA(const char* path, DWORD attributes);

// For the layer's own calls: the attributes of a Linux path. A failure sets errno.
DWORD NativeAttributes(const std::string& path);
