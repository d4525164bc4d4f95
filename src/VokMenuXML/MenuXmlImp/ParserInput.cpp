#include "VokMenuXML/MenuXmlImp/ParserInput.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <cwchar>

namespace {

constexpr uint32_t kLastAsciiCode = 0x7F;
constexpr uint32_t kLastWideCode = 0xFFFF;  // Of the 16-bit wchar_t of Windows.

uint8_t LocaleByte(uint32_t code) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state = {};
  const bool isOneByte =
      code <= kLastWideCode && std::wcrtomb(bytes, static_cast<wchar_t>(code), &state) == 1;
  return static_cast<uint8_t>(isOneByte ? bytes[0] : code);
}

// The depth is only right while this splits the text just as the parser does, up to the parser's first error.
// Each step gives false when the text has to end where it stands.
class Scanner {
 public:
  explicit Scanner(char* text) : at_(text) {}

  const char* Run() {
    while (CharacterData("<&") && *at_ != '\0' && Markup()) {
    }
    return at_;
  }

 private:
  bool LooksAt(const char* start) const { return std::strncmp(at_, start, std::strlen(start)) == 0; }

  bool SkipPast(const char* start, const char* end) {
    at_ += std::strlen(start);
    char* const found = std::strstr(at_, end);
    at_ = found != nullptr ? found + std::strlen(end) : at_ + std::strlen(at_);
    return true;
  }

  // Up to one of the stops other than '&'.
  bool CharacterData(const char* stops) {
    while (*(at_ += std::strcspn(at_, stops)) == '&') {
      if (*++at_ == '#' && !Reference()) return false;
    }
    return true;
  }

  // The parser lets a malformed reference run to the next ';', over any markup between.
  bool Reference() {
    const bool isHexadecimal = at_[1] == 'x';
    char* const digits = at_ + (isHexadecimal ? 2 : 1);
    char* const end = digits + std::strspn(digits, isHexadecimal ? "0123456789abcdefABCDEF" : "0123456789");
    if (*end != ';') return false;

    uint32_t code = 0;
    std::from_chars(digits, end, code, isHexadecimal ? 16 : 10);
    if (code > kLastAsciiCode) {
      // Such a code takes at least three characters, as a byte does in decimal.
      unsigned byte = LocaleByte(code);
      for (char* digit = end - 1; digit != at_; --digit, byte /= 10) {
        *digit = static_cast<char>('0' + byte % 10);
      }
    }
    at_ = end;
    return true;
  }

  bool Markup() {
    const auto first = static_cast<unsigned char>(at_[1]);
    if (std::isalpha(first) || first == '_' || first >= kLastAsciiCode) return StartTag();
    if (LooksAt("<!--")) return SkipPast("<!--", "-->");
    if (LooksAt("<![CDATA[")) return SkipPast("<![CDATA[", "]]>");
    if (first == '/') depth_ = std::max(depth_ - 1, 0);
    // The declaration means nothing to us, and as an unknown tag it is sure to end at its first '>'.
    if (first == '?' && std::tolower(static_cast<unsigned char>(at_[2])) == 'x') at_[2] = '_';
    return SkipPast("<", ">");
  }

  bool StartTag() {
    if (depth_ == kDeepestNesting) return false;
    while (*(at_ += std::strcspn(at_, "\"'>")) != '>') {
      if (*at_ == '\0') return false;
      const char* const stops = *at_++ == '"' ? "\"&" : "'&";
      if (!CharacterData(stops) || *at_ == '\0') return false;
      ++at_;
    }
    if (at_[-1] != '/') ++depth_;
    ++at_;
    return true;
  }

  char* at_;
  int depth_ = 0;
};

}  // namespace

std::string ParserInput(std::string text) {
  text.resize(Scanner(text.data()).Run() - text.data());
  return text;
}
