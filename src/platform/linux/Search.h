#pragma once

#include "platform/linux/Time.h"
#include "platform/linux/Types.h"

struct WIN32_FIND_DATAA {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  char cFileName[MAX_PATH];
};

// The last name of the pattern may hold wildcards. The matches come in alphabetical order, "." and ".."
// first. A backslash in a Linux name is reported as '?', so that the name cannot lead to another file.
HANDLE FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* match);
BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* match);
BOOL FindClose(HANDLE search);
