#include "platform/linux/Errors.h"

#include <cstdio>

namespace {

struct Message {
  DWORD error;
  const char* text;
};

constexpr Message kMessages[] = {
    {ERROR_SUCCESS, "No error."},
    {ERROR_FILE_NOT_FOUND, "There is no such file."},
    {ERROR_INVALID_HANDLE, "The handle is not open."},
    {ERROR_INVALID_PARAMETER, "An argument is not valid."},
    {ERROR_INSUFFICIENT_BUFFER, "The buffer is too small."},
    {ERROR_MOD_NOT_FOUND, "There is no such module."},
    {ERROR_PROC_NOT_FOUND, "The module has no such export."},
    {ERROR_MR_MID_NOT_FOUND, "The error number has no text."},
    {ERROR_RESOURCE_NAME_NOT_FOUND, "The module has no such resource."},
};

thread_local DWORD lastError = ERROR_SUCCESS;

}  // namespace

DWORD GetLastError() { return lastError; }

void SetLastError(DWORD error) { lastError = error; }

DWORD FormatMessageA(DWORD /*flags*/, const void* /*source*/, DWORD error, DWORD /*language*/, char* buffer,
                     DWORD size, void* /*inserts*/) {
  for (const Message& message : kMessages) {
    if (message.error != error) continue;
    const auto length = static_cast<DWORD>(std::snprintf(buffer, size, "%s\r\n", message.text));
    return length < size ? length : FailWith<DWORD>(ERROR_INSUFFICIENT_BUFFER);
  }
  return FailWith<DWORD>(ERROR_MR_MID_NOT_FOUND);
}
