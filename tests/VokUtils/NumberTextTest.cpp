/*
 * Tests the conversion between numbers and text. Integer parsing is checked for wrapping, limiting
 * and the count of characters used; number formats for their lookup by locale name. The remaining
 * tests cover writing and reading doubles, fixing decimals and changing to and from exponent form,
 * with the decimal character given directly, by a named locale or by the global one.
 */
#include <cfloat>
#include <cmath>

#include "VokUtils/VokUtils.h"
#include "support/Hungarian.h"
#include "support/Locales.h"
#include "support/Raises.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(IntegerParsing, GivesTheResultsOfTheWindowsRuntime) {
  // Atol keeps the low 32 bits, so 4294967297 gives 1, while StrToLong stops at the limits.
  // StrToULong limits the magnitude before it applies the sign: "-4294967296" becomes 4294967295
  // and, negated, 1. The used count includes leading blanks and the sign, but is 0 if no digit
  // follows directly.
  const struct {
    const char* text;
    int32_t wrapped;
    int32_t limited;
    uint32_t limitedUnsigned;
    int16_t used;
  } cases[] = {
      {" \t\n+12A", 12, 12, 12, 6},
      {"-1", -1, -1, UINT32_MAX, 2},
      {" - 5", 0, 0, 0, 0},
      {"\xE1", 0, 0, 0, 0},
      {"2147483648", INT32_MIN, INT32_MAX, 2147483648, 10},
      {"-2147483648", INT32_MIN, INT32_MIN, 2147483648, 11},
      {"-2147483649", INT32_MAX, INT32_MIN, 2147483647, 11},
      {"4294967295", -1, INT32_MAX, UINT32_MAX, 10},
      {"4294967297", 1, INT32_MAX, UINT32_MAX, 10},
      {"-4294967296", 0, INT32_MIN, 1, 11},
      {"99999999999999999999999", -159383553, INT32_MAX, UINT32_MAX, 23},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Atol(c.text), c.wrapped);
    int16_t used = -1;
    EXPECT_EQ(StrToLong(c.text, used), c.limited);
    // Resetting used to -1 proves that the next call sets it itself.
    EXPECT_EQ(std::exchange(used, -1), c.used);
    EXPECT_EQ(StrToULong(c.text, used), c.limitedUnsigned);
    EXPECT_EQ(used, c.used);
  }
}

TEST(IntegerParsing, ReadsUpperCaseHexadecimalAndOctal) {
  EXPECT_EQ(HexToInt("  -1F"), -31);
  // A lower-case "f" is no digit here and ends the number, as the 8 does in the octal text.
  EXPECT_EQ(HexToInt("1f"), 1);
  // Nine digits overflow; the low 32 bits, FFFFFFFE, read as -2.
  EXPECT_EQ(HexToInt("1FFFFFFFE"), -2);
  EXPECT_EQ(OctToInt("+178"), 15);
}

TEST(NumFormat, HasBuiltInValuesForTheClassicLocale) {
  const auto classic = FieldsAre('.', ',', "3");
  const auto unset = FieldsAre('\0', '\0', "");
  EXPECT_THAT(GetNumFormat(nullptr, nullptr), FieldsAre(classic, classic, "true", "false", "", "-"));
  EXPECT_THROW(GetNumFormat(nullptr, "No such locale"), std::runtime_error);

  NumFormatInfo numeric, monetary;
  // Each call fills one half and leaves the other half's fields unset; the true and false names
  // come with the numeric half, the minus sign with the monetary one.
  InitNumFormat(numeric, kNumericHalf);
  InitNumFormat(monetary, kMonetaryHalf);
  EXPECT_THAT(numeric, FieldsAre(classic, unset, "true", "false", "", ""));
  EXPECT_THAT(monetary, FieldsAre(unset, classic, "", "", "", "-"));
}

TEST(NumFormat, ReadsANamedLocaleOnceAndFallsBackToTheUsers) {
  const NumFormatInfo& german = LookupNumFormat("German_Germany.1252", /*raise=*/true);
  const auto separators = FieldsAre(',', '.', "3;0");
  EXPECT_THAT(german, FieldsAre(separators, separators, "true", "false", "", "-"));
  // The same address means that the second lookup returned the stored format instead of building
  // another.
  EXPECT_EQ(&LookupNumFormat("German_Germany.1252", /*raise=*/true), &german);

  EXPECT_EQ(DefaultLocaleName(/*user=*/true, /*country=*/false, /*raise=*/true), "HUN");
  EXPECT_EQ(DefaultLocaleName(/*user=*/false, /*country=*/true, /*raise=*/true), "HU");
  for (const char* name : {"", "c", "English", "Nowhere"}) {
    EXPECT_EQ(&LookupNumFormat(name, /*raise=*/true), &LookupNumFormat("HUN", /*raise=*/true)) << name;
  }
}

TEST(DoubleText, WritesPlainDigits) {
  // Below one, the decimals count from the first nonzero digit, so 0.001234 with 2 gives "0,0012".
  // A negative count acts like its positive value: -5 gives five decimals. kAllDigits stops at 15
  // significant digits, which turns 0.1 + 0.2 into "0,3". Negative zero and values smaller than
  // DBL_MIN lose their sign, and NaN is written as 0.
  const struct {
    double value;
    int32_t decimals;
    std::string text;
  } cases[] = {
      {1234.5678, 2, "1234,57"},
      {2, 2, "2,00"},
      {99.999, 2, "100,00"},
      {5000000000.25, 2, "5000000000,25"},
      {0.001234, 2, "0,0012"},
      {0.5, 0, "0"},
      {0.96, 0, "1"},
      {9.6, 0, "10"},
      {999999999999999, 0, "999999999999999"},
      {1.23456789, -5, "1,23457"},
      {0.1 + 0.2, kAllDigits, "0,3"},
      {1 / 3.0, kAllDigits, "0,333333333333333"},
      {-0.00001, kAllDigits, "-0,00001"},
      {-1.5e20, kAllDigits, "-15" + std::string(19, '0')},
      {1e308, kAllDigits, "1" + std::string(308, '0')},
      {1e-307, kAllDigits, "0," + std::string(306, '0') + "1"},
      {-0.0, kAllDigits, "0"},
      {-DBL_MIN / 2, 1, "0,0"},
      {NAN, kAllDigits, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToString(c.value, c.decimals, ','), c.text) << c.value;
  EXPECT_THAT(StrVector(2.5) << 0.25f << 1e15, ElementsAre("2.5", "0.25", "1000000000000000"));
}

TEST(DoubleText, RefusesInfinityAndMoreDigitsThanADoubleHas) {
  EXPECT_RAISES(ToString(HUGE_VAL, 2), VokExceptBaseArg, kAboveUpperBound);
  EXPECT_RAISES(ToString(-HUGE_VAL, 2), VokExceptBaseArg, kBelowLowerBound);
  const char* const what = "ToString (Radix > DBL_DIG)";
  // Digits before the decimal character count too: 12 has two, and 2 + 14 is 16, one over the
  // limit.
  EXPECT_RAISES(ToString(-12.0, 14), VokExceptBaseArg, kAboveUpperBound, {what, "16", "15"});
  EXPECT_RAISES(ToString(DBL_MAX, 0), VokExceptBaseArg, kAboveUpperBound, {what, "309", "15"});
  // 1 + INT32_MAX does not fit into 32 bits, so the sum has to be made in a wider type.
  EXPECT_RAISES(ToString(1.0, INT32_MAX), VokExceptBaseArg, kAboveUpperBound, {what, "2147483648", "15"});
}

TEST(DoubleText, FixesDecimalsWithoutRounding) {
  // Missing decimals are filled with zeros but surplus ones stay, so "12.345" is unchanged. Zero
  // cuts the fraction off, and "12.7" gives "12", not "13". With -1 only a bare decimal character
  // at the end goes.
  const struct {
    const char* text;
    int32_t decimals;
    const char* fixed;
  } cases[] = {
      {"12", 2, "12.00"},      {"12.", 1, "12.0"},   {"12.3", 2, "12.30"},
      {"12.345", 2, "12.345"}, {"12.7", 0, "12"},    {"12", 0, "12"},
      {"12.", -1, "12"},       {"12.5", -1, "12.5"}, {"", -1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FixDecimals(c.text, c.decimals), c.fixed) << c.text;
}

TEST(DoubleText, ReadsTheDecimalNumberAtTheStart) {
  // A point is accepted beside the given comma. Words such as "info" and "NaN" are not numbers,
  // and of "0x10" only the first zero is read.
  const struct {
    const char* text;
    double value;
    int16_t used;
  } cases[] = {
      {"3,25xyz", 3.25, 4}, {" -1,5e2,", -150, 7}, {"1.5", 1.5, 3}, {"", 0, 0},
      {"info", 0, 0},       {"NaN", 0, 0},         {"0x10", 0, 1},
  };
  for (const auto& c : cases) {
    int16_t used = -1;
    EXPECT_EQ(StrToDouble(c.text, ","), c.value) << c.text;
    EXPECT_EQ(StrToDouble(c.text, used, ","), c.value) << c.text;
    EXPECT_EQ(used, c.used) << c.text;
  }
  EXPECT_EQ(StrToDouble("1,5", ""), 1);
  EXPECT_EQ(StrToDouble(ToString(1e-307, kAllDigits), /*monetary=*/false), 1e-307);
}

// Writes and reads a number through the forms that go by the global locale.
void ExpectGlobalDecimal(const std::string& decimal) {
  EXPECT_EQ(ToString(1.5, 2), "1" + decimal + "50");
  EXPECT_EQ(ToString(1.5e-7, kAllDigits), "0" + decimal + "00000015");
  // A decimal character given by the caller overrides the locale's.
  EXPECT_EQ(ToString(1.5, 2, '/'), "1/50");
  int16_t used = 0;
  EXPECT_EQ(StrToDouble("1" + decimal + "5", /*monetary=*/false), 1.5);
  EXPECT_EQ(StrToDouble("1" + decimal + "5", used, /*monetary=*/true), 1.5);
  EXPECT_EQ(used, 3);
}

TEST(DoubleText, GoesByTheGlobalLocaleWhateverTheRuntimesIs) {
  {
    // The block ends this object's life before the global locale is replaced, so the two settings
    // are tried one at a time.
    const HungarianRuntime hungarian;
    ExpectGlobalDecimal(".");
  }
  const GlobalLocale global(MadeUpLocale());
  ExpectGlobalDecimal(",");
}

#ifndef _WIN32  // The Windows toolchain's standard library builds no named locales.
TEST(DoubleText, TakesTheDecimalCharacterOfANamedLocale) {
  EXPECT_EQ(&GetNumFormat(nullptr, kHungarian), &LookupNumFormat(kHungarian, /*raise=*/true));
  const std::locale hungarian(kHungarian);
  EXPECT_EQ(FixDecimals("1", 1, hungarian, /*monetary=*/true), "1,0");
  EXPECT_EQ(ToScientific("12,5", hungarian, /*monetary=*/false), "1,25e+1");
  EXPECT_EQ(FromScientific("1,25e+1", hungarian, /*monetary=*/false), "12,5");

  const GlobalLocale global(hungarian);
  ExpectGlobalDecimal(",");
}
#endif

TEST(DoubleText, ConvertsToExponentForm) {
  // Zeros at the end of a whole number are dropped, but those after a decimal character are kept:
  // "1200" gives "1.2e+3" and "120.50" gives "1.2050e+2". Text that already has an exponent comes
  // back unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"12345", "1.2345e+4"},  {"1200", "1.2e+3"},       {"0012", "1.2e+1"}, {"500", "5.e+2"},
      {"120.50", "1.2050e+2"}, {"0.001230", "1.230e-3"}, {"1.5", "1.5e+0"},  {"000", "0.0e+0"},
      {"0.00", "0.0e+0"},      {"1.5E3", "1.5E3"},
  };
  for (const auto& [plain, scientific] : cases) EXPECT_EQ(ToScientific(plain, '.', nullptr), scientific);
  // Only unsigned numbers with digits on both sides of the decimal character are accepted.
  for (const char* bad : {"", ".", "12a", ".5", "5.", "1.2.3", "-1"}) {
    EXPECT_RAISES(ToScientific(bad, '.', nullptr), VokExceptBaseArg, kInvalidValue, {bad});
  }
}

TEST(DoubleText, ConvertsFromExponentForm) {
  // Text without an exponent is returned unchecked, as "12.5x" shows. A leading minus is allowed
  // but a leading plus is not.
  const std::pair<const char*, const char*> cases[] = {
      {"1.2345e+2", "123.45"}, {"1.23E2", "123"},     {"1.2e+03", "1200"},
      {"-1.5e-3", "-0.0015"},  {"5e-1", "0.5"},       {"5e+3", "5000"},
      {"1.5e0", "1.5"},        {"123.4e-1", "12.34"}, {"12.5x", "12.5x"},
  };
  for (const auto& [scientific, plain] : cases) EXPECT_EQ(FromScientific(scientific, '.', nullptr), plain);
  for (const char* bad : {"e", "-e1", "1e", "1e+", "1.5eX", "1e+-1", "1.e1", ".5e1", "+1e1", "1,5e1"}) {
    EXPECT_RAISES(FromScientific(bad, '.', nullptr), VokExceptBaseArg, kInvalidValue, {bad});
  }
}

}  // namespace
