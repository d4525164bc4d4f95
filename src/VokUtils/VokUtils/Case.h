#pragma once

#include <locale>
#include <string>

// Upper and lower case. Without a locale, or with a null one, the C runtime's current locale decides.

// In place. A null text stays null.
char* StrUpr(char* text);
char* StrLwr(char* text);

// The runtime's mapping ends at the first NUL character; a locale's covers the whole text.
std::string ToUpperCopy(const std::string& text);
std::string ToLowerCopy(const std::string& text);
std::string ToUpperCopy(const std::string& text, const std::locale* locale);
std::string ToLowerCopy(const std::string& text, const std::locale* locale);

void UpperChars(char* first, char* last, const std::locale* locale = nullptr);
void LowerChars(char* first, char* last, const std::locale* locale = nullptr);
char UpperChar(char character, const std::locale* locale);
char LowerChar(char character, const std::locale* locale);

// CheckPosCount checks the range. The first form changes the text itself; the others give a copy.
std::string& ToUpperRange(std::string& text, size_t pos, size_t length);
std::string ToLowerRange(const std::string& text, size_t pos, size_t length);
std::string ToUpperRange(const std::string& text, size_t pos, size_t length, const std::locale* locale);
std::string ToLowerRange(const std::string& text, size_t pos, size_t length, const std::locale* locale);
