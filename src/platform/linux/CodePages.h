#pragma once

#include "platform/linux/Types.h"

using WCHAR = char16_t;

constexpr UINT CP_ACP = 0;  // Stands for 1250.
constexpr UINT CP_UTF8 = 65001;

// Know UTF-8 and what iconv calls "CP" and a number, and ignore the flags and the default character. A length
// of -1 takes the text with its terminator; a size of 0 asks for the size needed. A byte that stands for no
// character becomes U+FFFD, and a character that the code page lacks '?', where Windows would first look for
// a similar one.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int length, WCHAR* out, int size);
int WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* text, int length, char* out, int size,
                        const char* defaultChar, BOOL* usedDefault);
