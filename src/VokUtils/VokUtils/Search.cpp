#include "VokUtils/VokUtils/Search.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "VokUtils/VokUtils/Case.h"
#include "VokUtils/VokUtils/Ranges.h"

namespace {

constexpr size_t npos = std::string::npos;

bool IsWholeWord(const std::string& text, size_t pos, size_t length) {
  const auto isAlnum = [&](size_t at) { return std::isalnum(static_cast<unsigned char>(text[at])) != 0; };
  return (pos == 0 || !isAlnum(pos - 1)) && !isAlnum(pos + length);
}

// Runs one of the four searches over the whole of an upper-cased copy of the range, starting at `from`.
size_t SearchIgnoringCase(decltype(FindText) search, size_t from, const std::string& text,
                          const std::string& needle, size_t pos, size_t count, const std::locale* locale) {
  const size_t found =
      search(ToUpperCopy(text.substr(pos, count), locale), ToUpperCopy(needle, locale), from, npos,
             /*ignoreCase=*/false, nullptr);
  return found != npos ? pos + found : npos;
}

// Removes the first `count` characters, or all that there are, and gives them.
std::string_view Take(std::string_view& text, size_t count) {
  const std::string_view taken = text.substr(0, count);
  text.remove_prefix(taken.size());
  return taken;
}

}  // namespace

int CompareText(const std::string& a, const std::string& b, bool ignoreCase) {
  return CompareText(a, b, nullptr, ignoreCase);
}

int CompareText(const std::string& a, const std::string& b, const std::locale* locale, bool ignoreCase) {
  if (a.empty()) return b.empty() ? 0 : -1;
  if (b.empty()) return 1;
  if (ignoreCase) {
    return CompareText(ToUpperCopy(a, locale), ToUpperCopy(b, locale), locale, /*ignoreCase=*/false);
  }
  if (locale == nullptr) return std::strcmp(a.c_str(), b.c_str());
  return std::use_facet<std::collate<char>>(*locale).compare(a.data(), a.data() + a.size(), b.data(),
                                                             b.data() + b.size());
}

size_t CountChar(const std::string& text, char character) {
  return character != '\0' ? std::ranges::count(text, character) : 0;
}

size_t CountStr(const std::string& text, const std::string& needle) {
  if (needle.empty()) return 0;
  size_t count = 0;
  for (size_t at = text.find(needle); at != npos; at = text.find(needle, at + needle.size())) ++count;
  return count;
}

size_t CountAnyOf(const std::string& text, const std::string& set) {
  return std::ranges::count_if(text, [&](char character) { return set.find(character) != npos; });
}

size_t FindWord(const std::string& text, const std::string& word, size_t pos, size_t count, bool ignoreCase,
                const std::locale* locale) {
  if (word.empty()) return npos;
  CheckPosCount(text, pos, count);
  if (ignoreCase) return SearchIgnoringCase(FindWord, 0, text, word, pos, count, locale);
  for (size_t at = text.find(word, pos); at < pos + count; at = text.find(word, at + word.size())) {
    if (IsWholeWord(text, at, word.size())) return at;
  }
  return npos;
}

size_t RFindWord(const std::string& text, const std::string& word, size_t pos, size_t count, bool ignoreCase,
                 const std::locale* locale) {
  if (word.empty()) return npos;
  CheckRevPosCount(text, pos, count);
  if (ignoreCase) return SearchIgnoringCase(RFindWord, npos, text, word, pos - count, count, locale);
  for (size_t at = text.rfind(word, pos); at != npos && at >= pos - count;
       at = text.rfind(word, at - word.size())) {
    if (IsWholeWord(text, at, word.size())) return at;
    if (at < word.size()) break;
  }
  return npos;
}

size_t FindText(const std::string& text, const std::string& needle, size_t pos, size_t count, bool ignoreCase,
                const std::locale* locale) {
  CheckPosCount(text, pos, count);
  return ignoreCase ? SearchIgnoringCase(FindText, 0, text, needle, pos, count, locale)
                    : text.find(needle, pos);
}

size_t RFindText(const std::string& text, const std::string& needle, size_t pos, size_t count,
                 bool ignoreCase, const std::locale* locale) {
  CheckRevPosCount(text, pos, count);
  return ignoreCase ? SearchIgnoringCase(RFindText, npos, text, needle, pos - count, count, locale)
                    : text.rfind(needle, pos);
}

bool WildcardMatch(const char* pattern, const char* text) {
  std::string_view patternLeft = pattern;
  std::string_view textLeft = text;
  while (!patternLeft.empty()) {
    const std::string_view wildcards = Take(patternLeft, patternLeft.find_first_not_of("*?"));
    const std::string_view literal = Take(patternLeft, patternLeft.find_first_of("*?"));
    const size_t singles = std::ranges::count(wildcards, '?');
    if (Take(textLeft, singles).size() != singles) return false;

    if (wildcards.size() > singles) {
      if (patternLeft.empty()) return textLeft.ends_with(literal);
      Take(textLeft, textLeft.find(literal));
    }
    if (Take(textLeft, literal.size()) != literal) return false;
  }
  return textLeft.empty();
}
