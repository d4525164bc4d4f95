#pragma once

#include "platform/linux/Types.h"

// Files and directories as a whole. A link is deleted, removed and renamed itself.

BOOL DeleteFileA(const char* path);
// Never replaces the target. Only a file can go to another disk.
BOOL MoveFileA(const char* source, const char* target);
// Keeps the permissions, the attributes and the time of the last write. A failure leaves no partial copy.
BOOL CopyFileA(const char* source, const char* target, BOOL failIfExists);

BOOL CreateDirectoryA(const char* path, void* security);
BOOL RemoveDirectoryA(const char* path);

// Always chooses the number itself, and creates the file.
UINT GetTempFileNameA(const char* directory, const char* prefix, UINT number, char* name);

struct ULARGE_INTEGER {
  uint64_t QuadPart;
};

BOOL GetDiskFreeSpaceExA(const char* directory, ULARGE_INTEGER* freeToCaller, ULARGE_INTEGER* total,
                         ULARGE_INTEGER* totalFree);
