#pragma once

#include <cstdint>
#include <string>

#include "VokUtils/VokBuf.h"

// Two upper-case digits for each byte. The result is the number of bytes.
uint32_t ToHex(const uint8_t* bytes, uint32_t length, std::string& out);
uint32_t ToHex(const VokBuf& bytes, std::string& out);
std::string ToHex(const std::string& text);

// Every line starts with `indent` blanks. Every byte, the last one too, is followed by the separator, or by a
// new line when another byte would not fit into the width.
void HexDump(const uint8_t* bytes, uint32_t length, std::string& out, uint32_t lineWidth,
             const std::string& separator, uint32_t indent);
void HexDump(const VokBuf& bytes, std::string& out, uint32_t lineWidth, const std::string& separator,
             uint32_t indent);

// Reads pairs of digits in either case. The delimiters, blanks, tabs and line breaks may stand between pairs;
// anything else raises VokExceptBase kConversionFailed. That, and an empty text, leave `out` alone.
void HexToBytes(const std::string& text, VokBuf& out, const std::string& delimiters);
std::string HexToBytes(const std::string& text, const std::string& delimiters);
// The caller owns the block, which is null when there are no bytes.
void HexToBytes(const std::string& text, uint8_t*& data, uint32_t& length, const std::string& delimiters);
