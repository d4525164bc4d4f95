#include "VokUtils/BoundedFormat.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

std::string BoundedFormat(size_t bufferSize, const char* format, ...) {
  std::vector<char> buffer(bufferSize);
  va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
  va_end(arguments);
  return length > 0 && !buffer.empty() ? buffer.data() : "";
}
