#pragma once

#include <cstdint>
#include <string>

// Text to 32-bit integers, with the results of the Windows runtime on every platform. Each reads white space,
// a sign and digits, stops at the first other character, and gives 0 when there is no digit.

// A number that does not fit wraps around, so "4294967295" gives -1.
int32_t Atol(const char* text);
inline int32_t Atol(const std::string& text) { return Atol(text.c_str()); }
inline int32_t Atoi(const char* text) { return Atol(text); }
inline int32_t Atoi(const std::string& text) { return Atol(text); }

// These wrap around too. Lower-case letters are no digits.
int32_t HexToInt(const char* text);
int32_t OctToInt(const char* text);

// A number that does not fit gives the type's limit, which StrToULong, like any value, negates after a '-'.
// `used` receives the number of characters read.
int32_t StrToLong(const char* text, int16_t& used);
uint32_t StrToULong(const char* text, int16_t& used);
inline int32_t StrToLong(const std::string& text, int16_t& used) { return StrToLong(text.c_str(), used); }
inline uint32_t StrToULong(const std::string& text, int16_t& used) { return StrToULong(text.c_str(), used); }
