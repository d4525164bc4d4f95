#pragma once

#include <cstdint>

#include "platform/WinApi.h"

// Converts through UTF-16. *out receives a block from new[], which the caller owns; the result is its size,
// terminator included, and 0 only when `out` is null. When the text cannot be converted the block is a copy
// of it, except that a failure on the side of the target code page raises VokExceptSys when asked to.
int32_t ConvertCodePage(const char* text, uint32_t fromCodePage, char** out, uint32_t toCodePage, bool raise);
