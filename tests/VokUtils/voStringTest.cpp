#include "VokUtils/voString.h"

#include "support/Hungarian.h"
#include "support/Locales.h"
#include "support/Raises.h"

namespace {

using namespace std::string_literals;

constexpr size_t npos = std::string::npos;

// So that expectations compare bytes, and not by the operators under test.
std::string Text(const voString& text) { return text; }

class VoString : public testing::Test {
 protected:
  const std::locale locale_ = MadeUpLocale();
};

TEST_F(VoString, KeepsItsLocaleUnlessAnotherVoStringIsAssigned) {
  voString text(&locale_, 'a');
  text = "b";
  text += voString("c");
  EXPECT_EQ(Text(text), "bc");
  EXPECT_TRUE(text.GetLocale() == locale_);
  EXPECT_TRUE(text.TrimCopy('b').GetLocale() == locale_);
  EXPECT_TRUE(voString::MakeReplaced(text, "b", "x", 0, npos, /*ignoreCase=*/false).GetLocale() == locale_);

  text = voString("d");
  EXPECT_TRUE(text.SwapLocale(locale_) == std::locale::classic());
  EXPECT_TRUE(text.GetLocale() == locale_);

  text.SetLocale(nullptr);
  const GlobalLocale global(MadeUpLocale());
  EXPECT_TRUE(text.GetLocale() == std::locale());
}

TEST_F(VoString, HoldsNulCharactersButCopiesOnlyUpToTheFirst) {
  voString text("a\0b"s);
  const voString& same = text;
  EXPECT_EQ(Text(text = same), "a\0b"s);
  EXPECT_EQ(Text(voString(text)), "a");
  EXPECT_EQ(Text(voString() = text), "a");
  EXPECT_EQ(Text(voString('\0')), "\0"s);
  EXPECT_EQ(Text(text = true), "\1");
  EXPECT_EQ(Text(text = false), "\0"s);
}

TEST_F(VoString, WritesNumbers) {
  EXPECT_EQ(Text(voString(nullptr, int16_t{-1}, 16)), "ffffffff");
  EXPECT_EQ(Text(voString(nullptr, uint16_t{65535}, 16)), "ffff");
  EXPECT_EQ(Text(voString(nullptr, UINT32_MAX, 10)), "4294967295");
  EXPECT_EQ(Text(voString(nullptr, 1.5, 2)), "1.50");
  EXPECT_EQ(Text(voString("x").Assign(-1L, 16)), "ffffffff");

  voString text(&locale_, 1.5, 2);
  ((((text += ' ') += 2.5) += INT64_MIN) += " ") += UINT32_MAX;
  EXPECT_EQ(Text(text), "1,50 2.5-9223372036854775808 4294967295");
}

TEST_F(VoString, FormatsTextsOfAnyLengthEvenFromItself) {
  const std::string long5000(5000, 'x');
  voString text("old");
  EXPECT_EQ(Text(text.Format("%s%i", long5000.c_str(), -7)), long5000 + "-7");
  EXPECT_EQ(Text(text.Format("%.2s", text.c_str())), "xx");
  EXPECT_EQ(Text(text.AppendFormat("/%s/%02d", text.c_str(), 3)), "xx/xx/03");
}

TEST_F(VoString, ChangesCaseByItsLocaleOnRequest) {
  voString text(&locale_, "a\xE1z");
  EXPECT_EQ(Text(text.ToUpperCopy(/*useLocale=*/false)), "A\xE1Z");
  EXPECT_EQ(Text(text.ToUpperCopy(1, 1, /*useLocale=*/true)), "a\xC1z");
  EXPECT_EQ(Text(text.ToUpper(10, 0, /*useLocale=*/false)), "a\xE1z");
  EXPECT_RAISES(text.ToLower(10, 1, /*useLocale=*/false), VokExceptBaseArg, kAboveUpperBound,
                {"a\xE1z", "\r\npos, size: ", "10", "3"});

  text.UpperRange(text.data() + 1, text.data() + 3, /*useLocale=*/true);
  EXPECT_EQ(Text(text.ToLowerCopy(0, 2, /*useLocale=*/true)), "a\xE1Z");
  text.LowerRange(text.data() + 1, text.data() + 3, /*useLocale=*/false);
  EXPECT_EQ(Text(text), "a\xC1z");
  EXPECT_RAISES(text.UpperRange(text.data(), text.data() + 4, /*useLocale=*/true), VokExceptBaseArg,
                kAboveUpperBound, {"endIt > end()"});
}

TEST_F(VoString, FindsIgnoringCaseByItsLocale) {
  const voString text(&locale_,
                      "\xE1"
                      "b ab \xE1"
                      "b");
  EXPECT_EQ(text.Find("\xC1"
                      "B",
                      1, /*ignoreCase=*/true),
            6u);
  EXPECT_EQ(text.RFind("\xC1"
                       "B",
                       5, /*ignoreCase=*/true),
            0u);
  EXPECT_EQ(text.Find("B", 0, /*ignoreCase=*/false), npos);
  EXPECT_EQ(text.RFind("b", 6, /*ignoreCase=*/false), 4u);
  EXPECT_EQ(voString("ab a a ab").FindWord("a", 0, npos), 3u);
  EXPECT_EQ(voString("ab a a ab").RFindWord("a", npos, npos), 5u);
}

TEST_F(VoString, TrimsUntilNoAffixIsLeft) {
  const voString text("--ab--abX--ab--");
  const voString::Affixes affixes = {"ab", "", "-"};
  EXPECT_EQ(Text(text.TrimLeftStrCopy(affixes)), "X--ab--");
  EXPECT_EQ(Text(text.TrimRightStrCopy(affixes)), "--ab--abX");
  EXPECT_EQ(Text(text.TrimStrCopy(affixes)), "X");
  EXPECT_EQ(Text(text.TrimStrCopy("--")), "ab--abX--ab");
  EXPECT_EQ(Text(text.TrimLeftCopy("a-")), "b--abX--ab--");
  EXPECT_EQ(Text(text.TrimRightCopy('-')), "--ab--abX--ab");
}

TEST_F(VoString, ReplacesForwardsAndBackwardsWithinTheRange) {
  EXPECT_EQ(Text(voString("hello world").Replace("o", "0", 0, 5, /*ignoreCase=*/false)), "hell0 world");
  EXPECT_EQ(Text(voString(&locale_, "\xE1-\xC1-\xE1").ReplaceCopy("\xE1", "x", 0, 4, /*ignoreCase=*/true)),
            "x-x-\xE1");
  EXPECT_EQ(Text(voString("HeLlo").Replace("l", "l", 0, npos, /*ignoreCase=*/true)), "HeLlo");
  EXPECT_EQ(Text(voString("abc").Replace("", "x", 0, npos, /*ignoreCase=*/true)), "abc");
  EXPECT_EQ(Text(voString("aAa").RemoveCopy("a", 1, npos)), "aA");

  EXPECT_EQ(Text(voString("aaa").ReplaceRevCopy("aa", "xy", npos, npos, /*ignoreCase=*/false)), "axy");
  EXPECT_EQ(Text(voString("ab Ab ab ab").ReplaceRev("AB", "-", 10, 9, /*ignoreCase=*/true)), "ab - - ab");
  EXPECT_EQ(Text(voString("aaAa").RemoveRevCopy("a", 3, 2)), "aAa");
  EXPECT_THROW(voString("a").RemoveRev("a", 2, npos), VokExceptBaseArg);
}

TEST_F(VoString, DoesNotReplaceSingleCharacters) {
  voString text("a");
  EXPECT_RAISES(text.Replace('a', 'b', 0, npos, /*ignoreCase=*/false), VokExceptBase, kNotProvided);
  EXPECT_RAISES(text.ReplaceRevCopy('a', 'b', npos, npos, /*ignoreCase=*/false), VokExceptBase, kNotProvided);
  EXPECT_EQ(Text(text), "a");
}

TEST_F(VoString, ComparesByCollationAndOnlyWithinOneLocale) {
  const voString b(&locale_, "b");
  const voString aa(&locale_, "aa");
  EXPECT_TRUE(b < aa && aa > b && b == voString(b) && b != aa);
  EXPECT_TRUE(b < "aa" && aa > "b" && b < "aa"s && aa > "b"s);
  EXPECT_TRUE(b == "b" && "b" == b && b == "b"s && "b"s == b && b != "c"s && "c"s != b);
  EXPECT_TRUE("aa"s < b && "b" > aa) << "a plain text on the left orders by bytes";

  const voString plain("b");
  EXPECT_TRUE(plain > voString("aa") && voString() < plain);
  EXPECT_FALSE(plain == b);
  EXPECT_RAISES(plain < b, VokExceptBaseArg, kInvalidState,
                {"value1.locale: ", "C", "  value2.locale: ", "*"});
  EXPECT_RAISES(b > plain, VokExceptBaseArg, kInvalidState,
                {"value1.locale: ", "*", "  value2.locale: ", "C"});
}

#ifndef _WIN32  // The Windows toolchain's standard library builds no named locales.
TEST_F(VoString, TakesTwoLocalesOfOneNameForTheSame) {
  const std::locale first(kHungarian), second(kHungarian);
  EXPECT_TRUE(voString(&first, "\xE1r") < voString(&second, "Bor"));
  EXPECT_TRUE(voString(&first, "t\xFBz").ToUpper(/*useLocale=*/true) == voString(&second, "T\xDBZ"));
}
#endif

}  // namespace
