#pragma once

#include <string>

// Trimming, replacing and expanding tabs. Each gives a new text.

std::string TrimLeft(const std::string& text, char character);
std::string TrimRight(const std::string& text, char character);
std::string Trim(const std::string& text, char character);

// Without the characters that occur in the set.
std::string TrimLeft(const std::string& text, const std::string& set);
std::string TrimRight(const std::string& text, const std::string& set);
std::string Trim(const std::string& text, const std::string& set);

// Without any number of repeats of the affix; TrimStr takes those on the left first.
std::string TrimLeftStr(const std::string& text, const std::string& affix);
std::string TrimRightStr(const std::string& text, const std::string& affix);
std::string TrimStr(const std::string& text, const std::string& affix);

// Replaces, left to right, the occurrences that lie wholly in the range. CheckPosCount checks the range,
// unless the needle is empty or equals the replacement.
std::string ReplaceAll(const std::string& text, const std::string& needle, const std::string& replacement,
                       size_t pos, size_t count);

// The same with the needle, which must not be empty, looked for in `searched`: a copy of the text, as long as
// it, that may differ in case.
std::string ReplaceMatches(const std::string& text, const std::string& searched, const std::string& needle,
                           const std::string& replacement, size_t pos, size_t count);

// The characters from `from` up to `to`, with blanks up to the next tab stop for each tab. Columns count from
// `from`. A width of 0 drops the tabs.
std::string ExpandTabs(const std::string& text, size_t tabWidth, size_t from, size_t to);
// The whole text; columns start anew after each separator.
std::string ExpandTabs(const std::string& text, size_t tabWidth, const std::string& lineSeparator);
