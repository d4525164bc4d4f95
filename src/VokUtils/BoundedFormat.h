#pragma once

#include <cstddef>
#include <string>

#include "VokUtils/PrintfFormat.h"

// The buffer of most texts that have a fixed limit, terminator included.
constexpr size_t kTextBufferSize = 260;

// printf into a buffer of that size: a longer text is cut to bufferSize - 1 characters.
VOK_PRINTF_FORMAT(2, 3) std::string BoundedFormat(size_t bufferSize, const char* format, ...);
