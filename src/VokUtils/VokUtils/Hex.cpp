#include "VokUtils/VokUtils/Hex.h"

#include <charconv>

#include "VokUtils/VokExceptBase.h"

namespace {

constexpr size_t kDigitsPerByte = 2;

void AppendDigits(std::string& text, uint8_t byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  text += kDigits[byte >> 4];
  text += kDigits[byte & 0xF];
}

}  // namespace

uint32_t ToHex(const uint8_t* bytes, uint32_t length, std::string& out) {
  std::string text;
  for (uint32_t i = 0; i < length; ++i) AppendDigits(text, bytes[i]);
  out = std::move(text);
  return length;
}

uint32_t ToHex(const VokBuf& bytes, std::string& out) { return ToHex(bytes.Data(), bytes.Size(), out); }

std::string ToHex(const std::string& text) {
  std::string digits;
  ToHex(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digits);
  return digits;
}

void HexDump(const uint8_t* bytes, uint32_t length, std::string& out, uint32_t lineWidth,
             const std::string& separator, uint32_t indent) {
  std::string text(indent, ' ');
  size_t lineStart = 0;
  for (uint32_t i = 0; i < length; ++i) {
    AppendDigits(text, bytes[i]);
    if (text.size() - lineStart + separator.size() + kDigitsPerByte <= lineWidth) {
      text += separator;
    } else {
      text += "\r\n";
      lineStart = text.size();
      text.append(indent, ' ');
    }
  }
  out = std::move(text);
}

void HexDump(const VokBuf& bytes, std::string& out, uint32_t lineWidth, const std::string& separator,
             uint32_t indent) {
  HexDump(bytes.Data(), bytes.Size(), out, lineWidth, separator, indent);
}

void HexToBytes(const std::string& text, VokBuf& out, const std::string& delimiters) {
  if (text.empty()) return;
  const std::string bytes = HexToBytes(text, delimiters);
  out.Assign(bytes.data(), bytes.size());
}

std::string HexToBytes(const std::string& text, const std::string& delimiters) {
  const std::string gaps = delimiters + "\r\n \t";
  std::string bytes;
  for (size_t at = 0; (at = text.find_first_not_of(gaps, at)) != std::string::npos; at += kDigitsPerByte) {
    // A lone last digit is followed by the terminator, which is no digit.
    const char* const pair = text.c_str() + at;
    uint8_t byte = 0;
    if (gaps.find(pair[1]) != std::string::npos ||
        std::from_chars(pair, pair + kDigitsPerByte, byte, 16).ptr != pair + kDigitsPerByte) {
      throw VokExceptBase(kConversionFailed, ThrowLocation::Here());
    }
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

void HexToBytes(const std::string& text, uint8_t*& data, uint32_t& length, const std::string& delimiters) {
  VokBuf bytes;
  HexToBytes(text, bytes, delimiters);
  bytes.Detach(data, length);
}
