/*
 * Tests the text helpers on byte strings: range checks, character classes, letter case, search,
 * wildcards, splitting and editing. Many take a position and a count, and the first tests fix how
 * these are cut to the text or refused. Where a function takes a locale, null selects the
 * runtime's rules, and tests with a made-up locale show the difference. Several tests pass an
 * element of a list as the source for that same list.
 */
#include "VokUtils/VokUtils.h"
#include "support/Hungarian.h"
#include "support/Locales.h"
#include "support/Raises.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Base = std::ctype_base;
using Texts = std::vector<std::string>;

constexpr size_t npos = std::string::npos;

TEST(TextRange, CutsTheCountAndRefusesAPositionBeyondTheText) {
  // Adding 2 to this count would wrap round to 0, so the count has to be compared with what is
  // left after the position. A position equal to the length is valid and leaves a count of 0.
  size_t count = npos - 1;
  CheckPosCount("abc", 2, count);
  EXPECT_EQ(count, 1u);
  CheckPosCount("abc", 3, count);
  EXPECT_EQ(count, 0u);
  EXPECT_RAISES(CheckPosCount("abc", 4, count), VokExceptBaseArg, kAboveUpperBound,
                {"abc", "\r\npos, size: ", "4", "3"});

  size_t pos = npos;
  count = 9;
  // Searching backwards, npos means the end of the text, while 4 is refused as beyond it.
  CheckRevPosCount("abc", pos, count);
  EXPECT_EQ(std::pair(pos, count), (std::pair<size_t, size_t>(3, 3)));
  pos = 4;
  EXPECT_RAISES(CheckRevPosCount("abc", pos, count), VokExceptBaseArg, kAboveUpperBound,
                {"abc", "\r\npos, size: ", "4", "3"});
}

TEST(TextRange, NamesTheIteratorThatIsOutOfPlace) {
  const std::string text = "abc";
  const char* const a = text.data();
  EXPECT_EQ(CheckIterators(text, a + 3, a + 3), a + 3);
  // Both iterators are wrong here, and the start is reported first. The end itself, a + 3, is
  // valid for both.
  EXPECT_RAISES(CheckIterators(text, nullptr, a + 4), VokExceptBaseArg, kBelowLowerBound,
                {"startIt < target.begin()"});
  EXPECT_RAISES(CheckIterators(text, a + 4, a + 4), VokExceptBaseArg, kAboveUpperBound,
                {"startIt > target.end()"});
  EXPECT_RAISES(CheckIterators(text, a, a + 4), VokExceptBaseArg, kAboveUpperBound, {"endIt > target.end()"});
  EXPECT_RAISES(CheckIterators(text, a + 1, a), VokExceptBaseArg, kAboveUpperBound, {"endIt < startIt"});
}

TEST(CharClass, TheRuntimeAgreesWithTheClassicLocaleOnEveryCharacter) {
  const ClassMask combined = Base::digit | Base::punct;
  // The runtime has no single test function for a combined mask, so the loop also covers the way
  // taken without one.
  EXPECT_EQ(ClassTestFn(combined), nullptr);
  for (const ClassMask mask : {Base::upper, Base::lower, Base::digit, Base::punct, Base::cntrl, Base::space,
                               Base::xdigit, Base::alpha, Base::alnum, Base::graph, Base::print, combined}) {
    for (int code = 0; code < 256; ++code) {
      if (mask == Base::print && code == '\t') continue;  // The Windows runtimes differ among themselves.
      // Where char is signed, codes from 128 on become negative, which the runtime's class
      // functions do not accept unless converted to unsigned char.
      const std::string text(1, static_cast<char>(code));
      ASSERT_EQ(IsClass(mask, text, 0, npos, nullptr), IsClass(mask, text, 0, npos, &std::locale::classic()))
          << mask << ' ' << code;
    }
  }
}

TEST(CharClass, TestsEveryCharacterOfTheRange) {
  EXPECT_TRUE(IsDigit("a12b", 1, 2, nullptr));
  EXPECT_FALSE(IsDigit("a12b", 1, npos, nullptr));
  // An empty range is not of the class, but its position must still lie within the text.
  EXPECT_FALSE(IsDigit("12", 2, npos, nullptr));
  EXPECT_FALSE(IsDigit("12", 0, 0, nullptr));
  EXPECT_TRUE(IsSpace(" \t\r\n", 0, npos, nullptr));
  EXPECT_TRUE(IsPunct("+-", 0, npos, nullptr));
  EXPECT_THROW(IsSpace("", 1, 0, nullptr), VokExceptBaseArg);

  // Each character may fit a different mask. With no masks no character fits, yet an empty text
  // passes, unlike in IsDigit.
  EXPECT_TRUE(IsAnyClass({Base::digit, Base::space}, "1 2", 0, npos, nullptr));
  EXPECT_FALSE(IsAnyClass({Base::digit, Base::space}, "1 a", 0, npos, nullptr));
  EXPECT_FALSE(IsAnyClass({}, "1", 0, npos, nullptr));
  EXPECT_TRUE(IsAnyClass({}, "", 0, npos, nullptr));

  const std::locale locale = MadeUpLocale();
  EXPECT_TRUE(IsClass(Base::alpha, "\xE1", 0, npos, &locale));
  EXPECT_FALSE(IsClass(Base::alpha, "\xE1", 0, npos, nullptr));
}

TEST(CharClass, FindsARunAndStopsAtTheEndOfTheRange) {
  // A miss gives npos if the range reaches the end of the text, otherwise the end of the range:
  // "abcd" cut to two characters gives 2. The run is cut by the range as well, so only the 1 of
  // "12" counts when the range ends after it.
  const struct {
    const char* text;
    size_t pos, count;
    bool inClass;
    size_t found, run;
  } cases[] = {
      {"ab12cd", 0, npos, true, 2, 2},  {"ab12cd", 0, 3, true, 2, 1},     {"abcd", 0, 2, true, 2, 0},
      {"abcd", 0, npos, true, npos, 0}, {"ab12cd", 2, npos, false, 4, 2},
  };
  for (const auto& c : cases) {
    size_t run = 99;
    EXPECT_EQ(FindClass(c.text, Base::digit, c.pos, c.count, nullptr, c.inClass, &run), c.found)
        << &c - cases;
    EXPECT_EQ(run, c.run) << &c - cases;
  }

  const ClassMasks masks = {Base::digit, Base::alpha};
  const char text[] = "\xE1-a1 ";
  EXPECT_EQ(FindAnyClass(masks, text, 2, npos, nullptr, /*inClass=*/false, nullptr), 4u);
  const std::locale locale = MadeUpLocale();
  const auto& facet = std::use_facet<std::ctype<char>>(locale);
  // Without a facet \xE1 is no letter, so the scan goes on to "a"; the made-up locale's facet
  // takes it as one and stops at once. A scan that finds nothing returns its end pointer.
  EXPECT_EQ(ScanIsAny(masks, text, text + 5), text + 2);
  EXPECT_EQ(ScanIsAny(masks, text, text + 5, facet), text);
  EXPECT_EQ(ScanNotAny(masks, text + 2, text + 4), text + 4);
  EXPECT_EQ(ScanNotAny(masks, text, text + 5, facet), text + 1);
}

TEST(CharClass, SplitsIntoTheRunsWithinTheRange) {
  Texts runs = {"12a345bb678x"};
  // The source is an element of the list that is cleared, so its text must outlive the clearing.
  // The range covers "2a345bb67", which cuts the first and last runs.
  SplitByClass(runs[0], runs, Base::digit, 1, 9, nullptr, /*clearFirst=*/true);
  SplitByClass("x9x", runs, Base::digit, 0, npos, nullptr, /*clearFirst=*/false);
  EXPECT_THAT(runs, ElementsAre("2", "345", "67", "9"));
}

TEST(LetterCase, FollowsTheRuntimeUpToTheFirstNulOrALocaleToTheEnd) {
  // The characters just outside a to z and A to Z stay as they are, and so does the letter after
  // the NUL. With a locale that letter changes too.
  EXPECT_EQ(ToUpperCopy("`az{\xE1\0b"s), "`AZ{\xE1\0b"s);
  EXPECT_EQ(ToLowerCopy("@AZ[\xC1\0B"s), "@az[\xC1\0B"s);
  EXPECT_EQ(StrUpr(nullptr), nullptr);
  char text[] = "aB";
  EXPECT_STREQ(StrLwr(text), "ab");

  const std::locale locale = MadeUpLocale();
  EXPECT_EQ(ToUpperCopy("a\xE1\0b"s, &locale), "A\xC1\0B"s);
  EXPECT_EQ(ToLowerCopy("A\xC1\0B"s, &locale), "a\xE1\0b"s);
  EXPECT_EQ(UpperChar('\xE1', &locale), '\xC1');
  EXPECT_EQ(LowerChar('A', nullptr), 'a');

  const HungarianRuntime hungarian;
  EXPECT_EQ(ToUpperCopy("t\xFBz\xF5"), "T\xDBZ\xD5");
  EXPECT_EQ(ToLowerCopy("T\xDBZ\xD5"), "t\xFBz\xF5");
}

TEST(LetterCase, KeepsARangeWithinTheText) {
  std::string text = "abcd";
  EXPECT_EQ(&ToUpperRange(text, 1, 2), &text);
  EXPECT_EQ(text, "aBCd");
  // A count that is too large is cut to the text, but a position beyond it throws.
  EXPECT_EQ(ToLowerRange(text, 2, 1000), "aBcd");
  EXPECT_EQ(ToUpperRange(text, 3, npos), "aBCD");
  EXPECT_THROW(ToUpperRange(text, 5, 1), VokExceptBaseArg);
  EXPECT_THROW(ToLowerRange(text, 5, 1), VokExceptBaseArg);

  const std::locale locale = MadeUpLocale();
  EXPECT_EQ(ToUpperRange("\xE1\xE1", 1, 1000, &locale), "\xE1\xC1");
  EXPECT_EQ(ToLowerRange("\xC1\xC1", 0, 1, &locale), "\xE1\xC1");
}

TEST(TextSearch, ComparesByBytesOrByCollation) {
  EXPECT_EQ(CompareText("", "", /*ignoreCase=*/false), 0);
  EXPECT_EQ(CompareText("", "a", /*ignoreCase=*/false), -1);
  EXPECT_EQ(CompareText("a", "", /*ignoreCase=*/false), 1);
  EXPECT_GT(CompareText("abc", "ABC", /*ignoreCase=*/false), 0);
  EXPECT_EQ(CompareText("abc", "ABC", /*ignoreCase=*/true), 0);

  const std::locale locale = MadeUpLocale();
  // The made-up locale sorts "b" before "aa", the reverse of byte order, so the result shows that
  // its collation was used.
  EXPECT_EQ(CompareText("b", "aa", &locale, /*ignoreCase=*/false), -1);
  EXPECT_EQ(CompareText("\xE1", "\xC1", &locale, /*ignoreCase=*/true), 0);
}

TEST(TextSearch, CountsWithoutOverlap) {
  EXPECT_EQ(CountStr("aaaaa", "aa"), 2u);
  EXPECT_EQ(CountStr("a", ""), 0u);
  EXPECT_EQ(CountChar("aba", 'a'), 2u);
  // The text holds a NUL character, but NUL is not counted.
  EXPECT_EQ(CountChar("a\0"s, '\0'), 0u);
  EXPECT_EQ(CountAnyOf("a,b;c", ";,,"), 2u);
}

TEST(TextSearch, SeesBeyondTheRangeOnlyWhenCaseMatters) {
  // Ignoring case, the search sees only the range. In "xfoo" from 1 it misses the x and takes
  // "foo" for a word; with case it sees the x and refuses. After a candidate that is no word, the
  // search resumes behind it: in "xa a a" the one at 1 fails, and the one at 3, which overlaps it,
  // is not tried. An empty needle gives npos even from a position beyond the text.
  const struct {
    decltype(FindText)* search;
    const char* text;
    const char* needle;
    size_t pos, count, withCase, ignoringCase;
  } cases[] = {
      {FindText, "abcabc", "c", 0, 2, 2, npos},
      {FindText, "abcabc", "B", 2, npos, npos, 4},
      {RFindText, "abcabc", "a", 3, 1, 3, npos},
      {RFindText, "abcabcabc", "B", 7, 6, npos, 4},
      {FindWord, "foobar bar1 bar", "bar", 0, npos, 12, 12},
      {FindWord, "xfoo", "foo", 1, 3, npos, 1},
      {FindWord, "a foo", "foo", 0, 3, 2, npos},
      {FindWord, "a foo", "foo", 0, 2, npos, npos},
      {FindWord, "xa a a", "a a", 0, npos, npos, npos},
      {FindWord, "a", "", 9, npos, npos, npos},
      {RFindWord, "bar bar foobar", "bar", npos, npos, 4, 4},
      {RFindWord, "xbar", "bar", npos, npos, npos, npos},
      {RFindWord, "xbar", "bar", npos, 3, npos, 1},
      {RFindWord, "bar x", "bar", npos, 4, npos, npos},
      {RFindWord, "x bar", "bar", 2, 0, 2, npos},
      {RFindWord, "a a ax", "a a", npos, npos, npos, npos},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.search(c.text, c.needle, c.pos, c.count, /*ignoreCase=*/false, nullptr), c.withCase)
        << &c - cases;
    EXPECT_EQ(c.search(c.text, c.needle, c.pos, c.count, /*ignoreCase=*/true, nullptr), c.ignoringCase)
        << &c - cases;
  }

  const std::locale locale = MadeUpLocale();
  for (const auto search : {FindText, RFindText, FindWord, RFindWord}) {
    EXPECT_THROW(search("a", "a", 2, 0, /*ignoreCase=*/false, nullptr), VokExceptBaseArg);
  }
  EXPECT_EQ(FindWord("a \xE1", "\xC1", 0, npos, /*ignoreCase=*/true, &locale), 2u);
}

TEST(TextSearch, MatchesWildcardsWithoutBacktracking) {
  // One character cannot serve both sides of a star, so "ab*bc" refuses "abc". In the last case
  // the "a" is matched at the start of "aXYabc", where "c" then meets Y; the fitting "abc" at the
  // end is not tried.
  const struct {
    const char* pattern;
    const char* text;
    bool matches;
  } cases[] = {
      {"", "", true},
      {"", "a", false},
      {"**", "", true},
      {"*", "abc", true},
      {"?", "", false},
      {"a?", "a", false},
      {"a?", "abc", false},
      {"a?c", "abc", true},
      {"a?c", "Abc", false},
      {"ab", "abab", false},
      {"a*", "a", true},
      {"*?", "a", true},
      {"?*?", "a", false},
      {"*.txt", "a.txt.txt", true},
      {"*.txt", "a.txt.bak", false},
      {"*a*b", "aab", true},
      {"*x*", "abc", false},
      {"ab*bc", "abc", false},
      {"*a?c", "Xabc", true},
      {"*a?c", "aXYabc", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WildcardMatch(c.pattern, c.text), c.matches) << c.pattern << ' ' << c.text;
}

// Starts from an empty list, since SplitText appends, and lets a test use a character or a text as
// separator.
template <class Separator>
Texts Lines(const std::string& text, const Separator& separator, size_t width) {
  Texts lines;
  SplitText(text, lines, separator, /*upper=*/false, width);
  return lines;
}

TEST(TextSplit, AppendsEveryPartEvenTheEmptyOnes) {
  Texts parts = {"a,,b,"};
  // The source lies in the list that grows, and growth may move it, so the parts must not be read
  // from it afterwards.
  EXPECT_TRUE(SplitTextPlain(parts[0], parts, ',', /*upper=*/true));
  EXPECT_FALSE(SplitTextPlain("", parts, ",", /*upper=*/false));
  EXPECT_THAT(parts, ElementsAre("a,,b,", "A", "", "B", ""));

  // The leftmost separator wins, so the third colon stays with the b.
  EXPECT_THAT(Lines("::a:::b", "::", kNoWrap), ElementsAre("", "a", ":b"));
  EXPECT_THAT(Lines("a,b", "", kNoWrap), ElementsAre("a,b"));
  EXPECT_THAT(Lines("a\0b"s, '\0', kNoWrap), ElementsAre("a\0b"s));
  EXPECT_THAT(Lines("", ',', 3), IsEmpty());
}

TEST(TextSplit, WrapsAtANearBlankOrAtTheWidth) {
  // The two separator forms wrap differently. At width 10 the character form goes back to a blank
  // at index 8 but not 7, and the text form to one at 7 but not 6; otherwise they cut at the
  // width. At a break the character form drops one blank, the text form the whole run, so "abc   "
  // leaves two blanks or an empty line.
  const struct {
    const char* text;
    size_t width;
    Texts byCharacter, byText;
  } cases[] = {
      {"abc def;abc", 3, {"abc", "def", "abc"}, {"abc", "def", "abc"}},
      {"abcdefgh", 3, {"abc", "def", "gh"}, {"abc", "def", "gh"}},
      {"abc   ", 3, {"abc", "  "}, {"abc", ""}},
      {"ab\t\tc", 2, {"ab", "\tc"}, {"ab", "c"}},
      {"12345678 abc", 10, {"12345678", "abc"}, {"12345678", "abc"}},
      {"1234567 abcd", 10, {"1234567 ab", "cd"}, {"1234567", "abcd"}},
      {"123456 abcde", 10, {"123456 abc", "de"}, {"123456 abc", "de"}},
      {" ab", 1, {" ", "a", "b"}, {" ", "a", "b"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Lines(c.text, ';', c.width), c.byCharacter) << c.text;
    EXPECT_EQ(Lines(c.text, ";", c.width), c.byText) << c.text;
  }
}

TEST(TextEdit, TrimsCharactersSetsAndRepeatedTexts) {
  EXPECT_EQ(TrimLeft("xxaxbx", 'x'), "axbx");
  EXPECT_EQ(TrimRight("xaxbxx", 'x'), "xaxb");
  EXPECT_EQ(Trim("xxx", 'x'), "");
  EXPECT_EQ(Trim("\t \ta b \t", " \t"), "a b");
  EXPECT_EQ(TrimRight(" \t ", " \t"), "");
  EXPECT_EQ(Trim(" a ", ""), " a ");
  EXPECT_EQ(TrimStr("ababbcabab", "ab"), "bc");
  // The left side is trimmed first, which leaves "ba" with no "aba" to remove on the right.
  EXPECT_EQ(TrimStr("ababa", "aba"), "ba");
  EXPECT_EQ(TrimStr("abc", ""), "abc");
}

TEST(TextEdit, ReplacesOnlyWhatLiesWhollyInTheRange) {
  EXPECT_EQ(ReplaceAll("aXbXc", "X", "XX", 0, npos), "aXXbXXc");
  // The range holds "b ab a", so only the middle "ab" lies in it completely.
  EXPECT_EQ(ReplaceAll("ab ab ab", "ab", "-", 1, 6), "ab - ab");
  EXPECT_EQ(ReplaceAll("aaa", "aa", "", 0, npos), "a");
  // An empty search text returns before the position is checked; the next call does check it.
  EXPECT_EQ(ReplaceAll("abc", "", "x", 9, npos), "abc");
  EXPECT_THROW(ReplaceAll("abc", "a", "x", 9, npos), VokExceptBaseArg);
}

TEST(TextEdit, ExpandsTabsFromTheStartOfTheRangeOrLine) {
  // A tab fills up to the next multiple of the width: b stands at column 4, and the two tabs after
  // it lead to 8 and 12.
  EXPECT_EQ(ExpandTabs("a\tb\t\tc", 4, 0, npos), "a   b       c");
  // Columns count from the start of the range, so the two x neither appear nor shift the tab stop.
  EXPECT_EQ(ExpandTabs("xxa\tbc", 4, 2, 5), "a   b");
  EXPECT_EQ(ExpandTabs("a\tb", 0, 0, npos), "ab");
  EXPECT_EQ(ExpandTabs("a\tb", 4, 9, npos), "");
  // Columns start again after each line break. With an empty one, as in the next line, "\n" fills
  // a column itself and the tab adds only two blanks.
  EXPECT_EQ(ExpandTabs("a\tb\r\n\tc\r\n", 4, "\r\n"), "a   b\r\n    c\r\n");
  EXPECT_EQ(ExpandTabs("a\n\tc", 4, ""), "a\n  c");
}

}  // namespace
