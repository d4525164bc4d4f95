#include "platform/WinApi.h"

#ifdef _WIN32
// The module keeps no state per thread, so the server's threads need not report to it.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(module);
  return TRUE;
}
#endif
