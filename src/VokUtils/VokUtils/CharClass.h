#pragma once

#include <locale>
#include <string>
#include <vector>

// Character classes: the locale's, or the C runtime's when the locale is null. CheckPosCount checks every
// range.

// std::ctype_base::digit and its kin. Several joined by | stand for the characters of any of them.
using ClassMask = std::ctype_base::mask;
using ClassMasks = std::vector<ClassMask>;

// The runtime's test (isdigit, ...) for each of the eleven classes that it knows; null for any other mask.
using ClassTest = int (*)(int character);
ClassTest ClassTestFn(ClassMask mask);

// Whether every character of the range is in the class. An empty range is not.
bool IsClass(ClassMask mask, const std::string& text, size_t pos, size_t count, const std::locale* locale);
bool IsDigit(const std::string& text, size_t pos, size_t count, const std::locale* locale);
bool IsPunct(const std::string& text, size_t pos, size_t count, const std::locale* locale);
bool IsSpace(const std::string& text, size_t pos, size_t count, const std::locale* locale);

// Whether every character of the range is in one of the classes. An empty range is.
bool IsAnyClass(const ClassMasks& masks, const std::string& text, size_t pos, size_t count,
                const std::locale* locale);

// The first character of the range that is in the class or, without inClass, is not. When there is none, the
// range's end, or npos if that is the end of the text. `runLength`, when given, receives the number of such
// characters in a row there.
size_t FindClass(const std::string& text, ClassMask mask, size_t pos, size_t count, const std::locale* locale,
                 bool inClass, size_t* runLength);
size_t FindAnyClass(const ClassMasks& masks, const std::string& text, size_t pos, size_t count,
                    const std::locale* locale, bool inClass, size_t* runLength);

// Appends every run of characters of the class.
void SplitByClass(const std::string& text, std::vector<std::string>& out, ClassMask mask, size_t pos,
                  size_t count, const std::locale* locale, bool clearFirst);

// The first character that is in one of the classes (ScanIsAny) or in none (ScanNotAny); otherwise last.
const char* ScanIsAny(const ClassMasks& masks, const char* first, const char* last);
const char* ScanIsAny(const ClassMasks& masks, const char* first, const char* last,
                      const std::ctype<char>& facet);
const char* ScanNotAny(const ClassMasks& masks, const char* first, const char* last);
const char* ScanNotAny(const ClassMasks& masks, const char* first, const char* last,
                       const std::ctype<char>& facet);
