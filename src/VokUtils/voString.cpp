#include "VokUtils/voString.h"

#include <cstdio>
#include <memory>

#include "VokUtils/VokExceptBaseArg.h"
#include "VokUtils/VokUtils/Case.h"
#include "VokUtils/VokUtils/Edit.h"
#include "VokUtils/VokUtils/Ranges.h"
#include "VokUtils/VokUtils/Search.h"

namespace {

std::unique_ptr<char[]> Formatted(const char* format, va_list arguments) {
  char* block = nullptr;
  voString::FormatBuffer(format, arguments, block);
  return std::unique_ptr<char[]>(block);
}

std::string Reversed(const std::string& text) { return {text.rbegin(), text.rend()}; }

std::string TrimmedOfAll(std::string text, const voString::Affixes& affixes, decltype(TrimLeftStr) trim) {
  for (auto affix = affixes.begin(); affix != affixes.end();) {
    const size_t before = text.size();
    text = trim(text, *affix);
    affix = text.size() != before ? affixes.begin() : affix + 1;
  }
  return text;
}

[[noreturn]] void RaiseNotProvided(std::source_location where = std::source_location::current()) {
  throw VokExceptBase(kNotProvided, ThrowLocation::Here(where));
}

}  // namespace

voString::voString(const std::locale* locale, double value, int32_t decimals) {
  SetLocale(locale);
  Assign(value, decimals);
}

voString& voString::operator=(const voString& other) {
  if (this == &other) return *this;
  assign(other.c_str());
  locale_ = other.locale_;
  return *this;
}

void voString::SetLocale(const std::locale* locale) {
  locale_ = locale != nullptr ? std::optional(*locale) : std::nullopt;
}

std::locale voString::SwapLocale(const std::locale& locale) {
  const std::locale previous = GetLocale();
  locale_ = locale;
  return previous;
}

voString& voString::Assign(double value, int32_t decimals) {
  return *this = ToString(value, decimals, GetLocale(), /*monetary=*/false);
}

voString& voString::Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  FormatV(format, arguments);
  va_end(arguments);
  return *this;
}

voString& voString::AppendFormat(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  AppendFormatV(format, arguments);
  va_end(arguments);
  return *this;
}

voString& voString::FormatV(const char* format, va_list arguments) {
  return *this = Formatted(format, arguments).get();
}

voString& voString::AppendFormatV(const char* format, va_list arguments) {
  return *this += Formatted(format, arguments).get();
}

void voString::FormatBuffer(const char* format, va_list arguments, char*& out) {
  va_list measured;
  va_copy(measured, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measured);
  va_end(measured);
  if (length < 0) throw VokExceptBase(kConversionFailed, ThrowLocation::Here());

  const size_t size = static_cast<size_t>(length) + 1;
  char* const block = new char[size];
  std::vsnprintf(block, size, format, arguments);
  out = block;
}

voString& voString::ToUpper(size_t pos, size_t count, bool useLocale) {
  return MapCase(UpperChars, pos, count, useLocale);
}

voString& voString::ToLower(size_t pos, size_t count, bool useLocale) {
  return MapCase(LowerChars, pos, count, useLocale);
}

void voString::UpperRange(char* first, char* last, bool useLocale) {
  CheckIterators(first, last);
  ToUpper(first - data(), last - first, useLocale);
}

void voString::LowerRange(char* first, char* last, bool useLocale) {
  CheckIterators(first, last);
  ToLower(first - data(), last - first, useLocale);
}

size_t voString::Find(const std::string& needle, size_t pos, bool ignoreCase) const {
  return ignoreCase ? Upper(*this).find(Upper(needle), pos) : find(needle, pos);
}

size_t voString::RFind(const std::string& needle, size_t pos, bool ignoreCase) const {
  return ignoreCase ? Upper(*this).rfind(Upper(needle), pos) : rfind(needle, pos);
}

size_t voString::FindWord(const std::string& word, size_t pos, size_t count) const {
  return ::FindWord(*this, word, pos, count, /*ignoreCase=*/false, nullptr);
}

size_t voString::RFindWord(const std::string& word, size_t pos, size_t count) const {
  return ::RFindWord(*this, word, pos, count, /*ignoreCase=*/false, nullptr);
}

size_t voString::Count(char character) const { return CountChar(*this, character); }

size_t voString::Count(const std::string& needle) const { return CountStr(*this, needle); }

void voString::CheckPosCount(size_t pos, size_t& count) const { ::CheckPosCount(*this, pos, count); }

void voString::CheckRevPosCount(size_t& pos, size_t& count) const { ::CheckRevPosCount(*this, pos, count); }

const char* voString::CheckIterators(const char* first, const char* last) const {
  return ::CheckIterators(*this, first, last, /*owner=*/"");
}

voString& voString::TrimLeft(char character) { return *this = ::TrimLeft(*this, character); }

voString& voString::TrimRight(char character) { return *this = ::TrimRight(*this, character); }

voString& voString::Trim(char character) { return *this = ::Trim(*this, character); }

voString& voString::TrimLeft(const std::string& set) { return *this = ::TrimLeft(*this, set); }

voString& voString::TrimRight(const std::string& set) { return *this = ::TrimRight(*this, set); }

voString& voString::Trim(const std::string& set) { return *this = ::Trim(*this, set); }

voString& voString::TrimLeftStr(const std::string& affix) { return *this = ::TrimLeftStr(*this, affix); }

voString& voString::TrimRightStr(const std::string& affix) { return *this = ::TrimRightStr(*this, affix); }

voString& voString::TrimStr(const std::string& affix) { return *this = ::TrimStr(*this, affix); }

voString& voString::TrimLeftStr(const Affixes& affixes) {
  return *this = TrimmedOfAll(*this, affixes, ::TrimLeftStr);
}

voString& voString::TrimRightStr(const Affixes& affixes) {
  return *this = TrimmedOfAll(*this, affixes, ::TrimRightStr);
}

voString voString::MakeReplaced(const voString& text, const std::string& needle,
                                const std::string& replacement, size_t pos, size_t count, bool ignoreCase) {
  return {text.locale_ ? &*text.locale_ : nullptr,
          text.Replaced(text, needle, replacement, pos, count, ignoreCase)};
}

voString& voString::Replace(const std::string& needle, const std::string& replacement, size_t pos,
                            size_t count, bool ignoreCase) {
  return *this = Replaced(*this, needle, replacement, pos, count, ignoreCase);
}

voString& voString::ReplaceRev(const std::string& needle, const std::string& replacement, size_t pos,
                               size_t count, bool ignoreCase) {
  CheckRevPosCount(pos, count);
  return *this = Reversed(Replaced(Reversed(*this), Reversed(needle), Reversed(replacement), size() - pos,
                                   count, ignoreCase));
}

voString& voString::Replace(char, char, size_t, size_t, bool) { RaiseNotProvided(); }

voString voString::ReplaceCopy(char, char, size_t, size_t, bool) const { RaiseNotProvided(); }

voString& voString::ReplaceRev(char, char, size_t, size_t, bool) { RaiseNotProvided(); }

voString voString::ReplaceRevCopy(char, char, size_t, size_t, bool) const { RaiseNotProvided(); }

voString& voString::MapCase(CaseMapping map, size_t pos, size_t count, bool useLocale) {
  if (count == 0) return *this;
  CheckPosCount(pos, count);
  const std::locale locale = GetLocale();
  map(data() + pos, data() + pos + count, useLocale ? &locale : nullptr);
  return *this;
}

std::string voString::Upper(const std::string& text) const {
  const std::locale locale = GetLocale();
  return ::ToUpperCopy(text, &locale);
}

std::string voString::Replaced(const std::string& text, const std::string& needle,
                               const std::string& replacement, size_t pos, size_t count,
                               bool ignoreCase) const {
  if (!ignoreCase || needle.empty() || needle == replacement) {
    return ReplaceAll(text, needle, replacement, pos, count);
  }
  return ReplaceMatches(text, Upper(text), Upper(needle), replacement, pos, count);
}

int voString::Collate(const std::string& other) const {
  const std::locale locale = GetLocale();
  return CompareText(*this, other, &locale, /*ignoreCase=*/false);
}

void voString::RequireLocaleOf(const voString& other) const {
  if (GetLocale() == other.GetLocale()) return;
  throw VokExceptBaseArg(kInvalidState, ThrowLocation::Here(),
                         StrVector("value1.locale: ")
                             << GetLocale().name() << "  value2.locale: " << other.GetLocale().name());
}
