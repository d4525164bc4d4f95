#pragma once

#include <string>
#include <vector>

// These append the parts between the separators to `out`, empty ones too, and upper-cased when asked. An
// empty text has no parts and gives false. The character NUL and an empty separator separate nothing.
bool SplitTextPlain(const std::string& text, std::vector<std::string>& out, char separator, bool upper);
bool SplitTextPlain(const std::string& text, std::vector<std::string>& out, const std::string& separator,
                    bool upper);

// A part longer than `width` is also broken into lines, at a blank if there is one near the line's end. The
// character form drops one white-space character at a break, the text form every blank and tab.
bool SplitTextWrap(const std::string& text, std::vector<std::string>& out, char separator, bool upper,
                   size_t width);
bool SplitTextWrap(const std::string& text, std::vector<std::string>& out, const std::string& separator,
                   bool upper, size_t width);

// SplitTextWrap, or SplitTextPlain when the width is kNoWrap.
constexpr size_t kNoWrap = 0;
bool SplitText(const std::string& text, std::vector<std::string>& out, char separator, bool upper,
               size_t width);
bool SplitText(const std::string& text, std::vector<std::string>& out, const std::string& separator,
               bool upper, size_t width);
