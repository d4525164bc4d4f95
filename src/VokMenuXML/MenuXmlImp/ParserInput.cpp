#include "VokMenuXML/MenuXmlImp/ParserInput.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <system_error>

#include "VokMenuXML/VokExceptXML.h"

namespace {

constexpr uint32_t kLastAsciiCode = 0x7F;
constexpr uint32_t kLastWideCode = 0xFFFF;  // Of the 16-bit wchar_t of Windows.

constexpr const char* kByteOrderMarks[] = {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};

uint8_t LocaleByte(uint32_t code) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state = {};
  const bool isOneByte =
      code <= kLastWideCode && std::wcrtomb(bytes, static_cast<wchar_t>(code), &state) == 1;
  return static_cast<uint8_t>(isOneByte ? bytes[0] : code);
}

// The parser's byte for a number beyond 32 bits: the low byte, as of any number.
uint8_t LowByte(const char* digits, const char* end, unsigned base) {
  unsigned byte = 0;
  for (; digits != end; ++digits) {
    const int digit =
        std::isdigit(static_cast<unsigned char>(*digits)) ? *digits - '0' : std::tolower(*digits) - 'a' + 10;
    byte = (byte * base + digit) % 256;
  }
  return static_cast<uint8_t>(byte);
}

// The depth is only right while this splits the text just as the parser does, up to the parser's first error.
// Each step gives false when the text has to end where it stands.
class Scanner {
 public:
  explicit Scanner(char* text) : text_(text), at_(text) {}

  const char* Run() {
    while (Content() && *at_ != '\0' && Markup()) {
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

  [[noreturn]] void Refuse(const char* reason) const { RefuseDefinition(reason, LineAt(text_, at_)); }

  // Outside every element, the parser reads no further than to a text.
  bool Content() {
    if (depth_ > 0) return CharacterData("<&");
    while (std::isspace(static_cast<unsigned char>(*at_))) ++at_;
    return *at_ == '<' || *at_ == '\0';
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

    const unsigned base = isHexadecimal ? 16 : 10;
    uint32_t code = 0;
    const bool fits =
        std::from_chars(digits, end, code, static_cast<int>(base)).ec != std::errc::result_out_of_range;
    const bool isAscii = fits && code <= kLastAsciiCode;
    unsigned byte = isAscii ? code : fits ? LocaleByte(code) : LowByte(digits, end, base);
    // The parser's texts end at a zero byte, and so the rest of this one would be lost.
    if (byte == 0) Refuse("Character reference to a zero byte.");
    if (!isAscii) {
      // Such a code takes at least three characters, as a byte does in decimal.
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
    if (depth_ == kDeepestNesting) Refuse("Nesting too deep.");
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

  const char* const text_;
  char* at_;
  int depth_ = 0;
};

}  // namespace

int LineAt(const char* text, const char* at) {
  int line = 1;
  for (const char* c = text; c < at; ++c) {
    if (*c != '\r' && *c != '\n') continue;
    ++line;
    if (c + 1 < at && (c[1] == '\r' || c[1] == '\n') && c[1] != c[0]) ++c;
  }
  return line;
}

std::string ParserInput(std::string text) {
  for (const char* mark : kByteOrderMarks) {
    if (text.starts_with(mark)) RefuseDefinition("Byte-order mark.", 1);
  }
  text.resize(Scanner(text.data()).Run() - text.data());
  return text;
}

void RefuseDefinition(const char* reason, int line) {
  throw VokExceptXML(kElementMissing, ThrowLocation::Here(), StrVector("appright") << reason << line);
}
