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
    {ERROR_PATH_NOT_FOUND, "A directory of the path is missing."},
    {ERROR_TOO_MANY_OPEN_FILES, "Too many files are open."},
    {ERROR_ACCESS_DENIED, "The access is not allowed."},
    {ERROR_INVALID_HANDLE, "The handle is not open."},
    {ERROR_NOT_SAME_DEVICE, "The target is on another disk."},
    {ERROR_NO_MORE_FILES, "No further file matches."},
    {ERROR_GEN_FAILURE, "The device has failed."},
    {ERROR_SHARING_VIOLATION, "The file is in use."},
    {ERROR_LOCK_VIOLATION, "That part of the file is locked."},
    {ERROR_NOT_SUPPORTED, "The file system cannot do that."},
    {ERROR_FILE_EXISTS, "The file exists."},
    {ERROR_INVALID_PARAMETER, "An argument is not valid."},
    {ERROR_DISK_FULL, "The disk is full."},
    {ERROR_INSUFFICIENT_BUFFER, "The buffer is too small."},
    {ERROR_INVALID_NAME, "The name is not valid."},
    {ERROR_MOD_NOT_FOUND, "There is no such module."},
    {ERROR_PROC_NOT_FOUND, "The module has no such export."},
    {ERROR_DIR_NOT_EMPTY, "The directory is not empty."},
    {ERROR_ALREADY_EXISTS, "The name is taken."},
    {ERROR_FILENAME_EXCED_RANGE, "The path is too long."},
    {ERROR_FILE_TOO_LARGE, "The file is too large."},
    {ERROR_DIRECTORY, "That is not a directory."},
    {ERROR_MR_MID_NOT_FOUND, "The error number has no text."},
    {ERROR_INVALID_FLAGS, "A flag is not valid."},
    {ERROR_INVALID_WINDOW_HANDLE, "There is no such window."},
    {ERROR_RESOURCE_DATA_NOT_FOUND, "The module has no resources."},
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
