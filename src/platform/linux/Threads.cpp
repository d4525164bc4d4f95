#include "platform/linux/Threads.h"

#include <algorithm>
#include <deque>

#include "platform/linux/Errors.h"

namespace {

thread_local std::deque<MSG> queue;

}  // namespace

void InitializeCriticalSection(CRITICAL_SECTION* section) {
  *section = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;
}

void DeleteCriticalSection(CRITICAL_SECTION* section) { pthread_mutex_destroy(section); }

void EnterCriticalSection(CRITICAL_SECTION* section) { pthread_mutex_lock(section); }

void LeaveCriticalSection(CRITICAL_SECTION* section) { pthread_mutex_unlock(section); }

BOOL PostMessageA(HWND window, UINT message, uintptr_t wParam, intptr_t lParam) {
  if (window != nullptr) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  queue.push_back({window, message, wParam, lParam});
  return TRUE;
}

BOOL PeekMessageA(MSG* message, HWND window, UINT first, UINT last, UINT flags) {
  if (window != nullptr) return FailWith(ERROR_INVALID_WINDOW_HANDLE);
  const auto found = std::ranges::find_if(queue, [&](const MSG& waiting) {
    return (first == 0 && last == 0) || (first <= waiting.message && waiting.message <= last);
  });
  if (found == queue.end()) return FALSE;
  *message = *found;
  if (flags & PM_REMOVE) queue.erase(found);
  return TRUE;
}
