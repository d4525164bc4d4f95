#pragma once

#include <string>

#include "platform/linux/Types.h"

// Both slashes separate, and "Z:" stands for the root; there is no other drive and no network. The bytes of a
// name pass unchanged.

// These give the length of the text, or the size that it needs when the buffer is too small.
DWORD GetFullPathNameA(const char* path, DWORD size, char* buffer, char** filePart);
DWORD GetCurrentDirectoryA(DWORD size, char* buffer);
DWORD GetTempPathA(DWORD size, char* buffer);

BOOL SetCurrentDirectoryA(const char* path);

// The rest is for the layer's own calls.

// As GetFullPathNameA; "" for an empty path.
std::string FullWindowsPath(std::string path);

// Names are compared in this form. Only ASCII letters are folded: other bytes may be of any encoding.
std::string FoldedName(std::string name);

// A Windows path as Linux knows it. A name that does not exist as it is spelt stands for one that differs
// from it in case only. False, with the last error set, when the path can name nothing.
class NativePath {
 public:
  explicit NativePath(const std::string& path);

  explicit operator bool() const { return !text_.empty(); }
  const std::string& Text() const { return text_; }
  const char* c_str() const { return text_.c_str(); }

  // The Windows error for errno after a failed call on this path.
  DWORD Error() const;

 private:
  std::string text_;
};

// The same for a call without a path.
DWORD ErrorFromErrno();
