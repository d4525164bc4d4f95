#pragma once

#include "platform/linux/Types.h"

// A module is a shared object, where "x.dll" stands for "x.so", or the program itself, which the null handle
// stands for too. A handle that is no module fails with ERROR_MOD_NOT_FOUND, in LoadStringA with
// ERROR_RESOURCE_DATA_NOT_FOUND.
using HMODULE = struct LoadedModule*;
using FARPROC = void (*)();

// A bare name is looked for beside the program first.
HMODULE LoadLibraryA(const char* name);
BOOL FreeLibrary(HMODULE module);
HMODULE GetModuleHandleA(const char* name);
// A path that does not fit is cut, and the result is then the buffer's size.
DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size);

// The version word of the system that the layer behaves like: 6.1, of the NT family.
inline DWORD GetVersion() { return 0x0106; }

// An ELF name cannot hold '@', so "_SrvFindRec@20" is looked up as "_SrvFindRec_20".
FARPROC GetProcAddress(HMODULE module, const char* name);

// A module's string table is its export VokStringTable: an array of these, ended by a null text. A module
// without one fails as one without resources does (ERROR_RESOURCE_DATA_NOT_FOUND), and a number that the
// table lacks with ERROR_RESOURCE_NAME_NOT_FOUND. A failure leaves an empty text.
struct StringResource {
  UINT number;
  const char* text;
};

int LoadStringA(HMODULE module, UINT number, char* buffer, int size);
