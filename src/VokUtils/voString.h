#pragma once

#include <concepts>
#include <cstdarg>
#include <cstdint>
#include <locale>
#include <optional>
#include <string>
#include <vector>

#include "VokUtils/IntegerText.h"
#include "VokUtils/PrintfFormat.h"
#include "VokUtils/VokUtils/DoubleText.h"

// A string that may have a locale of its own, and otherwise goes by the global one. The locale decides case,
// order and the decimal character. Ranges, trimming and word searches are those of the free functions in
// VokUtils.h. Each ...Copy form changes a copy in place of the string itself.
class voString : public std::string {
 public:
  voString() = default;
  voString(char character) : std::string(1, character) {}
  voString(const char* text) : std::string(text) {}
  voString(const std::string& text) : std::string(text) {}
  // A null locale means none of its own.
  voString(const std::locale* locale, char character) : voString(character) { SetLocale(locale); }
  voString(const std::locale* locale, const std::string& text) : std::string(text) { SetLocale(locale); }
  voString(const std::locale* locale, std::integral auto value, int32_t radix)
      : voString(locale, ToString(value, radix)) {}
  voString(const std::locale* locale, double value, int32_t decimals);
  // A copy takes the locale, and the text up to its first NUL character.
  voString(const voString& other) : std::string(other.c_str()), locale_(other.locale_) {}
  voString& operator=(const voString& other);
  virtual ~voString() = default;

  void SetLocale(const std::locale* locale);
  std::locale GetLocale() const { return locale_ ? *locale_ : std::locale(); }
  // Makes the locale the string's own, and returns what GetLocale gave before.
  std::locale SwapLocale(const std::locale& locale);

  // None of these changes the locale.
  voString& operator=(const std::string& text) {
    assign(text);
    return *this;
  }
  voString& operator=(const char* text) { return *this = std::string(text); }
  voString& operator=(char character) { return *this = std::string(1, character); }
  // The character with the code 1 or 0, not a digit.
  voString& operator=(bool value) { return *this = static_cast<char>(value); }
  voString& Assign(std::integral auto value, int32_t radix) { return *this = ToString(value, radix); }
  voString& Assign(double value, int32_t decimals);

  voString& operator+=(const std::string& text) {
    append(text);
    return *this;
  }
  voString& operator+=(const char* text) { return *this += std::string(text); }
  voString& operator+=(char character) { return *this += std::string(1, character); }
  voString& operator+=(std::integral auto value) { return *this += ToString(value, 10); }
  // With the decimal character of the global locale, even when the string has its own.
  voString& operator+=(double value) { return *this += ToString(value, kAllDigits); }

  // printf without a limit on the length. What the runtime cannot format raises VokExceptBase
  // kConversionFailed.
  VOK_PRINTF_FORMAT(2, 3) voString& Format(const char* format, ...);
  VOK_PRINTF_FORMAT(2, 3) voString& AppendFormat(const char* format, ...);
  voString& FormatV(const char* format, va_list arguments);
  voString& AppendFormatV(const char* format, va_list arguments);
  // `out` receives a block from new[], which the caller owns.
  static void FormatBuffer(const char* format, va_list arguments, char*& out);

  // Without useLocale the C runtime's locale decides. A count of 0 does nothing, wherever the position is.
  voString& ToUpper(size_t pos, size_t count, bool useLocale);
  voString& ToLower(size_t pos, size_t count, bool useLocale);
  voString& ToUpper(bool useLocale) { return ToUpper(0, npos, useLocale); }
  voString ToUpperCopy(size_t pos, size_t count, bool useLocale) const {
    return Copy().ToUpper(pos, count, useLocale);
  }
  voString ToLowerCopy(size_t pos, size_t count, bool useLocale) const {
    return Copy().ToLower(pos, count, useLocale);
  }
  voString ToUpperCopy(bool useLocale) const { return Copy().ToUpper(useLocale); }
  void UpperRange(char* first, char* last, bool useLocale);
  void LowerRange(char* first, char* last, bool useLocale);

  size_t Find(const std::string& needle, size_t pos, bool ignoreCase) const;
  size_t RFind(const std::string& needle, size_t pos, bool ignoreCase) const;
  size_t FindWord(const std::string& word, size_t pos, size_t count) const;
  size_t RFindWord(const std::string& word, size_t pos, size_t count) const;
  size_t Count(char character) const;
  size_t Count(const std::string& needle) const;

  void CheckPosCount(size_t pos, size_t& count) const;
  void CheckRevPosCount(size_t& pos, size_t& count) const;
  const char* CheckIterators(const char* first, const char* last) const;

  voString& TrimLeft(char character);
  voString& TrimRight(char character);
  voString& Trim(char character);
  voString TrimLeftCopy(char character) const { return Copy().TrimLeft(character); }
  voString TrimRightCopy(char character) const { return Copy().TrimRight(character); }
  voString TrimCopy(char character) const { return Copy().Trim(character); }

  voString& TrimLeft(const std::string& set);
  voString& TrimRight(const std::string& set);
  voString& Trim(const std::string& set);
  voString TrimLeftCopy(const std::string& set) const { return Copy().TrimLeft(set); }
  voString TrimRightCopy(const std::string& set) const { return Copy().TrimRight(set); }
  voString TrimCopy(const std::string& set) const { return Copy().Trim(set); }

  voString& TrimLeftStr(const std::string& affix);
  voString& TrimRightStr(const std::string& affix);
  voString& TrimStr(const std::string& affix);
  voString TrimLeftStrCopy(const std::string& affix) const { return Copy().TrimLeftStr(affix); }
  voString TrimRightStrCopy(const std::string& affix) const { return Copy().TrimRightStr(affix); }
  voString TrimStrCopy(const std::string& affix) const { return Copy().TrimStr(affix); }

  // Until none of the affixes is left at that end; of two that fit, the earlier goes first.
  using Affixes = std::vector<std::string>;
  voString& TrimLeftStr(const Affixes& affixes);
  voString& TrimRightStr(const Affixes& affixes);
  voString& TrimStr(const Affixes& affixes) { return TrimLeftStr(affixes).TrimRightStr(affixes); }
  voString TrimLeftStrCopy(const Affixes& affixes) const { return Copy().TrimLeftStr(affixes); }
  voString TrimRightStrCopy(const Affixes& affixes) const { return Copy().TrimRightStr(affixes); }
  voString TrimStrCopy(const Affixes& affixes) const { return Copy().TrimStr(affixes); }

  // As ReplaceAll, but case can be ignored. The result has the locale of the text.
  static voString MakeReplaced(const voString& text, const std::string& needle,
                               const std::string& replacement, size_t pos, size_t count, bool ignoreCase);
  voString& Replace(const std::string& needle, const std::string& replacement, size_t pos, size_t count,
                    bool ignoreCase);
  voString ReplaceCopy(const std::string& needle, const std::string& replacement, size_t pos, size_t count,
                       bool ignoreCase) const {
    return Copy().Replace(needle, replacement, pos, count, ignoreCase);
  }
  voString& Remove(const std::string& needle, size_t pos, size_t count) {
    return Replace(needle, "", pos, count, /*ignoreCase=*/false);
  }
  voString RemoveCopy(const std::string& needle, size_t pos, size_t count) const {
    return Copy().Remove(needle, pos, count);
  }

  // The mirror image: from right to left, within the `count` characters before `pos`.
  voString& ReplaceRev(const std::string& needle, const std::string& replacement, size_t pos, size_t count,
                       bool ignoreCase);
  voString ReplaceRevCopy(const std::string& needle, const std::string& replacement, size_t pos, size_t count,
                          bool ignoreCase) const {
    return Copy().ReplaceRev(needle, replacement, pos, count, ignoreCase);
  }
  voString& RemoveRev(const std::string& needle, size_t pos, size_t count) {
    return ReplaceRev(needle, "", pos, count, /*ignoreCase=*/false);
  }
  voString RemoveRevCopy(const std::string& needle, size_t pos, size_t count) const {
    return Copy().RemoveRev(needle, pos, count);
  }

  // The character forms always raise VokExceptBase kNotProvided.
  voString& Replace(char needle, char replacement, size_t pos, size_t count, bool ignoreCase);
  voString ReplaceCopy(char needle, char replacement, size_t pos, size_t count, bool ignoreCase) const;
  voString& ReplaceRev(char needle, char replacement, size_t pos, size_t count, bool ignoreCase);
  voString ReplaceRevCopy(char needle, char replacement, size_t pos, size_t count, bool ignoreCase) const;

  // By the locale's collation. Strings of different locales are unequal, and ordering them raises
  // VokExceptBaseArg kInvalidState. The language derives != and the forms of == with the plain text first.
  friend bool operator==(const voString& a, const voString& b) {
    return a.GetLocale() == b.GetLocale() && a.Collate(b) == 0;
  }
  friend bool operator==(const voString& a, const std::string& b) { return a.Collate(b) == 0; }
  friend bool operator==(const voString& a, const char* b) { return a.Collate(b) == 0; }
  // Templates, so that a plain text on the left is not converted, and orders as a standard string does.
  friend bool operator<(const std::derived_from<voString> auto& a,
                        const std::convertible_to<std::string> auto& b) {
    return a.Order(b) < 0;
  }
  friend bool operator>(const std::derived_from<voString> auto& a,
                        const std::convertible_to<std::string> auto& b) {
    return a.Order(b) > 0;
  }

 private:
  using CaseMapping = void (*)(char* first, char* last, const std::locale* locale);

  voString Copy() const { return *this; }
  voString& MapCase(CaseMapping map, size_t pos, size_t count, bool useLocale);
  // These two work on the given text, under this string's locale.
  std::string Upper(const std::string& text) const;
  std::string Replaced(const std::string& text, const std::string& needle, const std::string& replacement,
                       size_t pos, size_t count, bool ignoreCase) const;
  int Collate(const std::string& other) const;
  void RequireLocaleOf(const voString& other) const;
  template <class Text>
  int Order(const Text& other) const {
    if constexpr (std::derived_from<Text, voString>) RequireLocaleOf(other);
    return Collate(other);
  }

  std::optional<std::locale> locale_;
};
