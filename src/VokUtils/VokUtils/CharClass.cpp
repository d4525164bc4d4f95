/*
 * Tests, finds and splits text by character class. Scan does the searching: it looks for the first
 * character whose membership equals a flag, and the other operations are phrased as such a search.
 * "All in the class" means that no outsider is found, and a run's length is the distance to the
 * next outsider. A facet answers the membership question when there is a locale, and a table of C
 * functions does so otherwise.
 */
#include "VokUtils/VokUtils/CharClass.h"

#include <ctype.h>

#include <algorithm>
#include <span>

#include "VokUtils/VokUtils/Ranges.h"

namespace {

using Base = std::ctype_base;

struct RuntimeClass {
  ClassMask mask;
  ClassTest test;
};

const RuntimeClass kRuntimeClasses[] = {
    {Base::digit, ::isdigit}, {Base::space, ::isspace}, {Base::upper, ::isupper},   {Base::lower, ::islower},
    {Base::punct, ::ispunct}, {Base::cntrl, ::iscntrl}, {Base::xdigit, ::isxdigit}, {Base::alpha, ::isalpha},
    {Base::alnum, ::isalnum}, {Base::graph, ::isgraph}, {Base::print, ::isprint},
};

// A mask equal to a table entry uses that entry's test alone. Any other mask is taken as a union:
// digit | punct accepts what isdigit or ispunct accepts. An entry joins in only if all its bits
// are in the mask, since a class may consist of several bits and sharing one is not enough. A mask
// of 0 matches nothing.
bool InRuntimeClass(ClassMask mask, unsigned char character) {
  if (const ClassTest test = ClassTestFn(mask)) return test(character) != 0;
  return std::ranges::any_of(kRuntimeClasses, [&](const RuntimeClass& known) {
    return (mask & known.mask) == known.mask && known.test(character) != 0;
  });
}

// Every standard locale has the facet, so only a null locale falls back to the runtime.
const std::ctype<char>* FacetOf(const std::locale* locale) {
  // The facet belongs to the locale, so the pointer must not outlive it.
  return locale != nullptr ? &std::use_facet<std::ctype<char>>(*locale) : nullptr;
}

// Returns `last` when nothing fits. With no masks each character counts as outside, so a search
// for outsiders stops at `first`.
const char* Scan(std::span<const ClassMask> masks, const char* first, const char* last,
                 const std::ctype<char>* facet, bool inClass) {
  return std::find_if(first, last, [&](char character) {
    return inClass == std::ranges::any_of(masks, [&](ClassMask mask) {
             return facet != nullptr ? facet->is(mask, character) : InRuntimeClass(mask, character);
           });
  });
}

bool AllInClasses(std::span<const ClassMask> masks, const std::string& text, size_t pos, size_t count,
                  const std::locale* locale) {
  CheckPosCount(text, pos, count);
  const char* const last = text.data() + pos + count;
  // Looks for the first character outside the classes; reaching the end means there is none. That
  // also makes an empty range pass, which IsClass has to rule out itself.
  return Scan(masks, last - count, last, FacetOf(locale), /*inClass=*/false) == last;
}

}  // namespace

ClassTest ClassTestFn(ClassMask mask) {
  const auto* const found = std::ranges::find(kRuntimeClasses, mask, &RuntimeClass::mask);
  return found != std::end(kRuntimeClasses) ? found->test : nullptr;
}

bool IsClass(ClassMask mask, const std::string& text, size_t pos, size_t count, const std::locale* locale) {
  // AllInClasses comes first so that CheckPosCount sees the range even when it is empty. The
  // position test catches a range that is empty because it starts at the text's end, whatever the
  // count says.
  return AllInClasses({&mask, 1}, text, pos, count, locale) && count != 0 && pos != text.size();
}

bool IsDigit(const std::string& text, size_t pos, size_t count, const std::locale* locale) {
  return IsClass(Base::digit, text, pos, count, locale);
}

bool IsPunct(const std::string& text, size_t pos, size_t count, const std::locale* locale) {
  return IsClass(Base::punct, text, pos, count, locale);
}

bool IsSpace(const std::string& text, size_t pos, size_t count, const std::locale* locale) {
  return IsClass(Base::space, text, pos, count, locale);
}

bool IsAnyClass(const ClassMasks& masks, const std::string& text, size_t pos, size_t count,
                const std::locale* locale) {
  return AllInClasses(masks, text, pos, count, locale);
}

size_t FindClass(const std::string& text, ClassMask mask, size_t pos, size_t count, const std::locale* locale,
                 bool inClass, size_t* runLength) {
  return FindAnyClass({mask}, text, pos, count, locale, inClass, runLength);
}

size_t FindAnyClass(const ClassMasks& masks, const std::string& text, size_t pos, size_t count,
                    const std::locale* locale, bool inClass, size_t* runLength) {
  CheckPosCount(text, pos, count);
  const char* const last = text.data() + pos + count;
  const char* const found = Scan(masks, last - count, last, FacetOf(locale), inClass);
  // The second scan starts at the hit and seeks the opposite, so the length is 0 when there was no
  // hit.
  if (runLength != nullptr) *runLength = Scan(masks, found, last, FacetOf(locale), !inClass) - found;
  const size_t position = found - text.data();
  // Positions count from the start of the text, not of the range. Digits in "ab12c" give 2 with a
  // run of 2. Searching only the first two characters also gives 2, but with a run of 0, so the
  // run length is what tells a hit from the range's end.
  return position != text.size() ? position : std::string::npos;
}

void SplitByClass(const std::string& text, std::vector<std::string>& out, ClassMask mask, size_t pos,
                  size_t count, const std::locale* locale, bool clearFirst) {
  const std::string source = text;  // The text may be an element of `out`.
  if (clearFirst) out.clear();
  CheckPosCount(source, pos, count);
  const size_t end = pos + count;
  // FindClass moves `pos` to a run and the step moves it past that run. For digits in "a12b3" the
  // runs start at 1 and 4, giving "12" and "3". When no run is left, `length` is 0 and `pos` is
  // the range's end or npos, and both end the loop.
  for (size_t length = 0; pos < end; pos += length) {
    pos = FindClass(source, mask, pos, end - pos, locale, /*inClass=*/true, &length);
    if (length != 0) out.push_back(source.substr(pos, length));
  }
}

const char* ScanIsAny(const ClassMasks& masks, const char* first, const char* last) {
  return Scan(masks, first, last, nullptr, /*inClass=*/true);
}

const char* ScanIsAny(const ClassMasks& masks, const char* first, const char* last,
                      const std::ctype<char>& facet) {
  return Scan(masks, first, last, &facet, /*inClass=*/true);
}

// With no classes this returns `first`, while ScanIsAny returns `last`.
const char* ScanNotAny(const ClassMasks& masks, const char* first, const char* last) {
  return Scan(masks, first, last, nullptr, /*inClass=*/false);
}

const char* ScanNotAny(const ClassMasks& masks, const char* first, const char* last,
                       const std::ctype<char>& facet) {
  return Scan(masks, first, last, &facet, /*inClass=*/false);
}
