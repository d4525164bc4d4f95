#pragma once

#include <cstdint>
#include <string>

#include "VokUtils/VokBuf.h"

// Between UTF-8 and the process's ANSI code page, up to the text's first NUL. Failures are those of
// ConvertCodePage.

// The caller owns the block. The result is its size, terminator included.
int32_t Utf8ToAnsi(const char* text, char*& out, bool raise);
int32_t AnsiToUtf8(const char* text, char*& out, bool raise);

// The buffer holds the terminator too.
bool Utf8ToAnsi(const char* text, VokBuf& out, bool raise);
bool AnsiToUtf8(const char* text, VokBuf& out, bool raise);

bool Utf8ToAnsi(const std::string& text, std::string& out, bool raise);
bool AnsiToUtf8(const std::string& text, std::string& out, bool raise);
