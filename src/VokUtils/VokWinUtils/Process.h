#pragma once

#include <cstdint>
#include <string>

#include "platform/WinApi.h"

bool IsWinNT();

// Empty when the system cannot give the whole path in 259 characters.
std::string ModuleFileName(HMODULE module);

// Dispatches the calling thread's waiting messages; false when there was none. A null window and the range
// 0 to 0, as in the short form, take them all.
bool PumpMessages(HWND window, uint32_t first, uint32_t last);
bool PumpMessages();
