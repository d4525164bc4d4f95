#include "VokUtils/VokWinUtils/Process.h"

bool IsWinNT() {
  constexpr DWORD kNotNtBit = 0x80000000;
  return (GetVersion() & kNotNtBit) == 0;
}

std::string ModuleFileName(HMODULE module) {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(module, path, MAX_PATH);
  // The system cuts a longer path, which would then name another file.
  return {path, length < MAX_PATH ? length : 0};
}

bool PumpMessages(HWND window, uint32_t first, uint32_t last) {
  bool handled = false;
  for (MSG message; PeekMessageA(&message, window, first, last, PM_REMOVE); handled = true) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return handled;
}

bool PumpMessages() { return PumpMessages(nullptr, 0, 0); }
