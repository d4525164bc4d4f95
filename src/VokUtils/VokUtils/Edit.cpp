/*
 * Trims, replaces and expands tabs, returning new strings and leaving the arguments as they were.
 * The trims for one character use those for a set, where any member counts, while the Str forms
 * remove whole copies of an affix. ReplaceAll is ReplaceMatches with the text searched in itself.
 */
#include "VokUtils/VokUtils/Edit.h"

#include <algorithm>
#include <string_view>

#include "VokUtils/VokUtils/Ranges.h"

std::string TrimLeft(const std::string& text, char character) {
  return TrimLeft(text, std::string(1, character));
}

std::string TrimRight(const std::string& text, char character) {
  return TrimRight(text, std::string(1, character));
}

std::string Trim(const std::string& text, char character) { return Trim(text, std::string(1, character)); }

std::string TrimLeft(const std::string& text, const std::string& set) {
  // When the set covers the whole text the search gives npos, which substr would reject by
  // throwing; the size gives an empty string instead.
  return text.substr(std::min(text.find_first_not_of(set), text.size()));
}

std::string TrimRight(const std::string& text, const std::string& set) {
  return text.substr(0, text.find_last_not_of(set) + 1);  // npos + 1 is 0.
}

std::string Trim(const std::string& text, const std::string& set) {
  return TrimRight(TrimLeft(text, set), set);
}

std::string TrimLeftStr(const std::string& text, const std::string& affix) {
  // Repeated copies go too, so "ababc" without "ab" is "c". Each text starts with an empty affix,
  // hence the loop's test for one, without which it would not end.
  std::string_view rest = text;
  while (!affix.empty() && rest.starts_with(affix)) rest.remove_prefix(affix.size());
  return std::string(rest);
}

std::string TrimRightStr(const std::string& text, const std::string& affix) {
  std::string_view rest = text;
  while (!affix.empty() && rest.ends_with(affix)) rest.remove_suffix(affix.size());
  return std::string(rest);
}

std::string TrimStr(const std::string& text, const std::string& affix) {
  // The left side goes first, which decides overlaps: "ababa" without "aba" leaves "ba", not "ab".
  return TrimRightStr(TrimLeftStr(text, affix), affix);
}

std::string ReplaceAll(const std::string& text, const std::string& needle, const std::string& replacement,
                       size_t pos, size_t count) {
  // Both cases return before the range is checked. An empty needle must not go further, because
  // the search in ReplaceMatches would never advance.
  if (needle.empty() || needle == replacement) return text;
  return ReplaceMatches(text, text, needle, replacement, pos, count);
}

// Matches are found in `searched` but the kept characters come from `text`, so both must
// correspond position by position. Searching "FOO FOO" for "FOO" on behalf of "Foo foo" replaces
// both words. The needle must not be empty.
std::string ReplaceMatches(const std::string& text, const std::string& searched, const std::string& needle,
                           const std::string& replacement, size_t pos, size_t count) {
  CheckPosCount(text, pos, count);
  // Cutting at the range's end leaves out a match that would reach beyond it.
  const std::string_view upToEnd = std::string_view(searched).substr(0, pos + count);
  std::string result = text.substr(0, pos);
  // The search resumes behind each match in the source, so replacements are not searched again:
  // "aaa" with "aa" replaced by "b" gives "ba".
  for (size_t at; (at = upToEnd.find(needle, pos)) != std::string::npos; pos = at + needle.size()) {
    result.append(text, pos, at - pos).append(replacement);
  }
  result.append(text, pos);
  return result;
}

std::string ExpandTabs(const std::string& text, size_t tabWidth, size_t from, size_t to) {
  std::string result;
  for (size_t i = from; i < std::min(to, text.size()); ++i) {
    if (text[i] != '\t') {
      result += text[i];
    } else if (tabWidth != 0) {
      // Fills up to the next multiple of the width, counted from the start of `result`: after "a"
      // a width of 4 adds 3 spaces, and at a stop it adds all 4. A width of 0 drops tabs, which
      // also keeps it out of the modulo.
      result.append(tabWidth - result.size() % tabWidth, ' ');
    }
  }
  return result;
}

std::string ExpandTabs(const std::string& text, size_t tabWidth, const std::string& lineSeparator) {
  std::string result;
  for (size_t start = 0;;) {
    // An empty separator would be found at `start` again and again, so the text then counts as one
    // line.
    const size_t end = lineSeparator.empty() ? std::string::npos : text.find(lineSeparator, start);
    // The call builds its own string, so columns start at 0 again on each line.
    result += ExpandTabs(text, tabWidth, start, end);
    if (end == std::string::npos) return result;
    result += lineSeparator;
    start = end + lineSeparator.size();
  }
}
