#pragma once

#include <pthread.h>

#include <cstdint>

#include "platform/linux/Types.h"

using CRITICAL_SECTION = pthread_mutex_t;

void InitializeCriticalSection(CRITICAL_SECTION* section);
void DeleteCriticalSection(CRITICAL_SECTION* section);
void EnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);

// There are no windows, so a thread's queue holds only what the thread posted to the null window, and any
// other window is invalid.
using HWND = struct Window*;

struct MSG {
  HWND hwnd;
  UINT message;
  uintptr_t wParam;
  intptr_t lParam;
};

constexpr UINT WM_USER = 0x400;
constexpr UINT PM_REMOVE = 1;

BOOL PostMessageA(HWND window, UINT message, uintptr_t wParam, intptr_t lParam);
BOOL PeekMessageA(MSG* message, HWND window, UINT first, UINT last, UINT flags);

// As on Windows, a message without a window is no key press and has no procedure to go to.
inline BOOL TranslateMessage(const MSG* /*message*/) { return FALSE; }
inline intptr_t DispatchMessageA(const MSG* /*message*/) { return 0; }
