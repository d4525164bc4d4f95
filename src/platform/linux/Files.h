#pragma once

#include "platform/linux/Types.h"

// Open files. Sharing modes and locks bind every handle of this layer, in any process, but no other program.

constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;
constexpr DWORD DELETE = 0x10000;

constexpr DWORD FILE_SHARE_READ = 1;
constexpr DWORD FILE_SHARE_WRITE = 2;
constexpr DWORD FILE_SHARE_DELETE = 4;

constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;

constexpr DWORD FILE_FLAG_BACKUP_SEMANTICS = 0x2000000;
constexpr DWORD FILE_FLAG_RANDOM_ACCESS = 0x10000000;

constexpr DWORD FILE_BEGIN = 0;

struct LARGE_INTEGER {
  int64_t QuadPart;
};

struct BY_HANDLE_FILE_INFORMATION {
  DWORD dwVolumeSerialNumber;
  DWORD nFileIndexHigh;
  DWORD nFileIndexLow;
};

// Of the flags only FILE_FLAG_BACKUP_SEMANTICS counts: it lets a directory be opened.
HANDLE CreateFileA(const char* path, DWORD access, DWORD sharing, void* security, DWORD disposition,
                   DWORD flags, HANDLE pattern);
BOOL CloseHandle(HANDLE file);

BOOL ReadFile(HANDLE file, void* buffer, DWORD length, DWORD* read, void* overlapped);
// Succeeds with a smaller count when the disk fills on the way.
BOOL WriteFile(HANDLE file, const void* buffer, DWORD length, DWORD* written, void* overlapped);
// From the start of the file only.
BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER offset, LARGE_INTEGER* position, DWORD origin);
BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* size);
BOOL GetFileInformationByHandle(HANDLE file, BY_HANDLE_FILE_INFORMATION* information);

// A lock keeps out the locks of other handles, not their reads and writes.
BOOL LockFile(HANDLE file, DWORD offsetLow, DWORD offsetHigh, DWORD lengthLow, DWORD lengthHigh);
BOOL UnlockFile(HANDLE file, DWORD offsetLow, DWORD offsetHigh, DWORD lengthLow, DWORD lengthHigh);

// For the layer's own calls: the descriptor behind a handle.
int DescriptorOf(HANDLE file);
