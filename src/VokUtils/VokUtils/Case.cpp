/*
 * Changes letter case in C strings, whole strings, ranges and single characters. The public
 * functions end in one loop, MapChars, which works in place and takes either a locale's facet or,
 * for a null locale, the C runtime. The forms that return a new string copy the text first and
 * then map the copy. Those given a position and length pass them to CheckPosCount before they form
 * pointers.
 */
#include "VokUtils/VokUtils/Case.h"

#include <cctype>
#include <cstring>

#include "VokUtils/VokUtils/Ranges.h"

namespace {

enum class Case { kUpper, kLower };

// Works on the half-open range from `first` to `last`, so equal pointers change nothing.
void MapChars(Case to, char* first, char* last, const std::locale* locale) {
  if (locale != nullptr) {
    const auto& facet = std::use_facet<std::ctype<char>>(*locale);
    to == Case::kUpper ? facet.toupper(first, last) : facet.tolower(first, last);
    return;
  }
  for (; first != last; ++first) {
    // The C functions accept only unsigned char values and EOF. Where char is signed, the byte
    // 0xE4 would arrive as -28 instead of 228.
    const auto code = static_cast<unsigned char>(*first);
    // Every name is upper-cased for each look-up, and most are so already: spare them the runtime's call.
    if (to == Case::kUpper && code < 'a') continue;
    *first = static_cast<char>(to == Case::kUpper ? std::toupper(code) : std::tolower(code));
  }
}

char* MapTerminated(Case to, char* text) {
  // A null text must not reach strlen, so it is passed back untouched.
  if (text != nullptr) MapChars(to, text, text + std::strlen(text), nullptr);
  return text;
}

std::string MapCopy(Case to, const std::string& text, const std::locale* locale) {
  std::string copy = text;
  // Without a locale the mapping stops at the first NUL, with one it runs to size(). "ab", NUL,
  // "cd" thus keeps its "cd" in the first case and gets "CD" in the second.
  MapChars(to, copy.data(), copy.data() + (locale != nullptr ? copy.size() : std::strlen(copy.c_str())),
           locale);
  return copy;
}

std::string MapRange(Case to, std::string text, size_t pos, size_t length, const std::locale* locale) {
  CheckPosCount(text, pos, length);
  // `pos + length` may equal the size, because operator[] may be asked for the terminator's
  // position.
  MapChars(to, &text[pos], &text[pos + length], locale);
  return text;
}

}  // namespace

char* StrUpr(char* text) { return MapTerminated(Case::kUpper, text); }

char* StrLwr(char* text) { return MapTerminated(Case::kLower, text); }

std::string ToUpperCopy(const std::string& text) { return MapCopy(Case::kUpper, text, nullptr); }

std::string ToLowerCopy(const std::string& text) { return MapCopy(Case::kLower, text, nullptr); }

std::string ToUpperCopy(const std::string& text, const std::locale* locale) {
  return MapCopy(Case::kUpper, text, locale);
}

std::string ToLowerCopy(const std::string& text, const std::locale* locale) {
  return MapCopy(Case::kLower, text, locale);
}

void UpperChars(char* first, char* last, const std::locale* locale) {
  MapChars(Case::kUpper, first, last, locale);
}

void LowerChars(char* first, char* last, const std::locale* locale) {
  MapChars(Case::kLower, first, last, locale);
}

char UpperChar(char character, const std::locale* locale) {
  // The parameter is the function's own copy, so it can serve as a range of one character.
  UpperChars(&character, &character + 1, locale);
  return character;
}

char LowerChar(char character, const std::locale* locale) {
  LowerChars(&character, &character + 1, locale);
  return character;
}

std::string& ToUpperRange(std::string& text, size_t pos, size_t length) {
  CheckPosCount(text, pos, length);
  UpperChars(&text[pos], &text[pos + length]);
  return text;
}

std::string ToLowerRange(const std::string& text, size_t pos, size_t length) {
  return MapRange(Case::kLower, text, pos, length, nullptr);
}

std::string ToUpperRange(const std::string& text, size_t pos, size_t length, const std::locale* locale) {
  return MapRange(Case::kUpper, text, pos, length, locale);
}

std::string ToLowerRange(const std::string& text, size_t pos, size_t length, const std::locale* locale) {
  return MapRange(Case::kLower, text, pos, length, locale);
}
