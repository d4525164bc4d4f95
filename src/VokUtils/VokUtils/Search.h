#pragma once

#include <locale>
#include <string>

// Comparing, counting and searching. A null locale stands for the C runtime's.

// Negative, 0 or positive; an empty text comes first. Byte order, or with a locale its collation.
int CompareText(const std::string& a, const std::string& b, bool ignoreCase);
int CompareText(const std::string& a, const std::string& b, const std::locale* locale, bool ignoreCase);

// Occurrences do not overlap. The character NUL, an empty needle and an empty set never occur.
size_t CountChar(const std::string& text, char character);
size_t CountStr(const std::string& text, const std::string& needle);
size_t CountAnyOf(const std::string& text, const std::string& set);

// The searches give a position in the text, or npos. CheckPosCount checks the range of a forward search and
// CheckRevPosCount that of a backward one. With ignoreCase they see the range and nothing else.

// An occurrence with no letter or digit on either side. When case matters it only has to start in the range
// (going backwards, or at its end), and its neighbours are those in the whole text.
size_t FindWord(const std::string& text, const std::string& word, size_t pos, size_t count, bool ignoreCase,
                const std::locale* locale);
size_t RFindWord(const std::string& text, const std::string& word, size_t pos, size_t count, bool ignoreCase,
                 const std::locale* locale);

// When case matters these are find and rfind from `pos`: the count plays no part.
size_t FindText(const std::string& text, const std::string& needle, size_t pos, size_t count, bool ignoreCase,
                const std::locale* locale);
size_t RFindText(const std::string& text, const std::string& needle, size_t pos, size_t count,
                 bool ignoreCase, const std::locale* locale);

// '*' stands for any run of characters and '?' for one; case matters. What follows a star is matched at its
// first occurrence only, unless it ends the pattern: "*a?c" does not match "aXYabc".
bool WildcardMatch(const char* pattern, const char* text);
