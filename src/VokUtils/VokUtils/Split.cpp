#include "VokUtils/VokUtils/Split.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "VokUtils/VokUtils/Case.h"

namespace {

constexpr size_t npos = std::string::npos;

// What the character forms and the text forms do differently at the end of a line.
struct WrapStyle {
  // How far before the width a blank may lie and still end the line.
  size_t (*tolerance)(size_t width);
  // How many characters to drop from what follows the line, which is never empty.
  size_t (*gap)(std::string_view rest);
};

constexpr WrapStyle kCharacterStyle = {
    [](size_t width) { return width / 5; },
    [](std::string_view rest) -> size_t { return std::isspace(static_cast<unsigned char>(rest[0])) ? 1 : 0; },
};

constexpr WrapStyle kTextStyle = {
    [](size_t width) { return static_cast<size_t>(std::llround(0.3 * static_cast<double>(width))); },
    [](std::string_view rest) { return std::min(rest.find_first_not_of(" \t"), rest.size()); },
};

// The texts are copies because either may be an element of `out`.
bool Split(const std::string text, std::vector<std::string>& out, const std::string separator, bool upper,
           size_t width, const WrapStyle& style) {
  if (text.empty()) return false;
  const auto append = [&](std::string_view line) {
    std::string& added = out.emplace_back(line);
    if (upper) StrUpr(added.data());
  };

  for (size_t start = 0, end = 0; end != npos; start = end + separator.size()) {
    end = separator.empty() ? npos : text.find(separator, start);
    std::string_view part = std::string_view(text).substr(start, end - start);
    while (width != kNoWrap && part.size() > width) {
      const size_t blank = part.rfind(' ', width);
      const size_t length = blank != npos && width - blank <= style.tolerance(width) ? blank : width;
      append(part.substr(0, length));
      part.remove_prefix(length + style.gap(part.substr(length)));
    }
    append(part);
  }
  return true;
}

}  // namespace

bool SplitTextPlain(const std::string& text, std::vector<std::string>& out, char separator, bool upper) {
  return SplitText(text, out, separator, upper, kNoWrap);
}

bool SplitTextPlain(const std::string& text, std::vector<std::string>& out, const std::string& separator,
                    bool upper) {
  return SplitText(text, out, separator, upper, kNoWrap);
}

bool SplitTextWrap(const std::string& text, std::vector<std::string>& out, char separator, bool upper,
                   size_t width) {
  return SplitText(text, out, separator, upper, width);
}

bool SplitTextWrap(const std::string& text, std::vector<std::string>& out, const std::string& separator,
                   bool upper, size_t width) {
  return SplitText(text, out, separator, upper, width);
}

bool SplitText(const std::string& text, std::vector<std::string>& out, char separator, bool upper,
               size_t width) {
  return Split(text, out, std::string(separator != '\0' ? 1 : 0, separator), upper, width, kCharacterStyle);
}

bool SplitText(const std::string& text, std::vector<std::string>& out, const std::string& separator,
               bool upper, size_t width) {
  return Split(text, out, separator, upper, width, kTextStyle);
}
