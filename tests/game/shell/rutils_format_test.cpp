/*
 * Checks the text helpers of RUtils and NumberFormat by comparing their results with exact
 * strings. FormatString fills numbered placeholders, with optional width and number format, and on
 * a broken format returns it unchanged and logs one line, which LogCapture collects. NumberFormat
 * applies digit patterns to whole numbers, and both must give the same text under any global
 * locale. The remaining tests cover timers, truncated decimals, shortened texts, joined arguments
 * and hex conversion.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <thread>
#include <vector>

#include "shell/util/NumberFormat.h"
#include "shell/util/RUtils.h"
#include "support/LogCapture.h"

using Corvel::NumberFormat;
using Corvel::RUtils;

namespace {

TEST(FormatString, FillsPlaceholders) {
  struct Case {
    std::string expected;
    std::string actual;
  };
  // A positive width pads on the left and a negative one on the right: 42 becomes "   42" with
  // {0,5} and "42   " with {0,-5}. Doubled braces stand for one literal brace, and a placeholder
  // may repeat or come out of order.
  const Case cases[] = {
      {"Chapter 3", RUtils::FormatString("Chapter {0}", 3)},
      {"3/10", RUtils::FormatString("{0}/{1}", 3, 10)},
      {"Gold +15%", RUtils::FormatString("Gold +{0}%", 15)},
      {"b a b", RUtils::FormatString("{1} {0} {1}", "a", "b")},
      {"collected_cardsh2", RUtils::FormatString("{0}{1}", "collected_cards", std::string("h2"))},
      {"{literal} 5", RUtils::FormatString("{{literal}} {0}", 5)},
      {"no placeholders", RUtils::FormatString("no placeholders")},
      {"True/False", RUtils::FormatString("{0}/{1}", true, false)},
      {"x=-7 c=q", RUtils::FormatString("x={0} c={1}", -7, 'q')},
      {"[   42][42   ]", RUtils::FormatString("[{0,5}][{0,-5}]", 42)},
      {"1.5 0.1 100000", RUtils::FormatString("{0} {1} {2}", 1.5f, 0.1f, 100000.0f)},
      {"0.30000000000000004", RUtils::FormatString("{0}", 0.1 + 0.2)},
      {"1E+20", RUtils::FormatString("{0}", 1e20f)},
      {"18446744073709551615", RUtils::FormatString("{0}", 18446744073709551615ull)},
  };
  // The number rows pin down the precision: 0.1f prints as 0.1 because it is treated as a float,
  // while the double 0.1 + 0.2 needs 17 digits. 18446744073709551615 is the largest unsigned
  // 64-bit value and would come out as -1 through a signed type.
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(FormatString, AppliesNumberFormatsInsidePlaceholders) {
  EXPECT_EQ(RUtils::FormatString("{0:#,##0}", 1234567), "1,234,567");
  EXPECT_EQ(RUtils::FormatString("{0:+#,##0} gold", 2500), "+2,500 gold");
  // A lower-case x is a literal in front of the digits, whereas X2 below means two hex digits: 171
  // is 10 * 16 + 11, so AB, and 12 is padded to 0C.
  EXPECT_EQ(RUtils::FormatString("{0:x#,##0}", 12), "x12");
  EXPECT_EQ(RUtils::FormatString("{0:X2}{1:X2}", 171, 12), "AB0C");
  EXPECT_EQ(RUtils::FormatString("{0:D3}", 7), "007");
  EXPECT_EQ(RUtils::FormatString("{0:N1}", 1234.56), "1,234.6");
  EXPECT_EQ(RUtils::FormatString("{0:F2}", 2.0f), "2.00");
  // The 0 after the point is a required decimal and the # an optional one, so two decimals at most
  // remain of 3.14159.
  EXPECT_EQ(RUtils::FormatString("{0:0.0#}", 3.14159), "3.14");
  // The closing 0 of the pattern forces one digit; a pattern of # alone writes nothing for zero.
  EXPECT_EQ(RUtils::FormatString("{0:#,##0}", 0), "0");
}

TEST(FormatString, BrokenFormatLogsOneLineAndReturnsTheFormatAsItStands) {
  struct Case {
    const char* format;
    const char* mentioned;  // what the log line must point at
  };
  // Each format gets the single argument 5, so {1} and {2} have nothing to show. Positions count
  // from zero: the brace in "open { brace" is at 5.
  const Case cases[] = {
      {"{0} and {1}", "{1} has no argument"},
      {"{2}", "{2} has no argument"},
      {"a } stray", "stray '}' at position 2"},
      {"open { brace", "'{' at position 5 is not closed"},
      {"{0", "is not closed"},
      {"{x}", "'{x}' at position 0 is not a placeholder"},
      {"{-1}", "is not a placeholder"},
      {"{0,}", "is not a placeholder"},
      {"{0:abc}", "no digit places"},
      {"{0:#,##0;(#)}", "not supported"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps the count of one line free of earlier cases.
    testsupport::LogCapture log;
    const std::string out = RUtils::FormatString(c.format, 5);
    // Nothing is filled in part: "{0} and {1}" comes back whole although {0} had an argument.
    EXPECT_EQ(out, c.format);
    // Asserted rather than expected, because the next checks index the first line.
    ASSERT_EQ(log.lines().size(), 1u) << c.format;
    EXPECT_NE(log.lines()[0].find(c.mentioned), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find(c.format), std::string::npos) << log.lines()[0];
  }
}

TEST(FormatString, TooFewArgumentsWithNoneGivenStillReturnsTheFormat) {
  testsupport::LogCapture log;
  // The format is parsed even when no arguments are passed, so the missing one is still reported.
  EXPECT_EQ(RUtils::FormatString("Chapter {0}"), "Chapter {0}");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("0 were given"), std::string::npos);
}

TEST(FormatString, IsSafeFromSeveralThreadsAtOnce) {
  std::vector<std::thread> threads;
  // Each thread writes only its own element, so no lock is needed, and the totals are read after
  // the joins.
  std::vector<int> wrong(4, 0);
  for (int t = 0; t < 4; ++t) {
    // t is captured by value because the loop changes it while earlier threads are still running.
    threads.emplace_back([t, &wrong] {
      for (int i = 0; i < 2000; ++i) {
        const std::string expected = std::to_string(t) + "-" + std::to_string(i);
        if (RUtils::FormatString("{0}-{1}", t, i) != expected) ++wrong[static_cast<std::size_t>(t)];
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(wrong, (std::vector<int>{0, 0, 0, 0}));
}

TEST(NumberFormats, GroupDigitsAndKeepTheirLiterals) {
  struct Case {
    long long value;
    std::string_view format;
    std::string expected;
  };
  // The lowest long long is written as a subtraction because its positive digits do not fit the
  // type; negating it inside the formatter would overflow. GAIN puts its plus before zero as well,
  // "000" pads 5 to 005, and "#" gives an empty text for 0.
  const Case cases[] = {
      {0, NumberFormat::AMOUNT, "0"},
      {999, NumberFormat::AMOUNT, "999"},
      {1000, NumberFormat::AMOUNT, "1,000"},
      {1234567, NumberFormat::AMOUNT, "1,234,567"},
      {-1234, NumberFormat::AMOUNT, "-1,234"},
      {2147483647, NumberFormat::AMOUNT, "2,147,483,647"},
      {-9223372036854775807LL - 1, NumberFormat::AMOUNT, "-9,223,372,036,854,775,808"},
      {150, NumberFormat::GAIN, "+150"},
      {12000, NumberFormat::GAIN, "+12,000"},
      {0, NumberFormat::GAIN, "+0"},
      {3, NumberFormat::HINT_COUNT, "x3"},
      {1500, NumberFormat::HINT_COUNT, "x1,500"},
      {5, "000", "005"},
      {5, "#", "5"},
      {0, "#", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberFormat::format(c.value, c.format), c.expected) << c.format;
}

// Groups with '.' in threes and writes ',' for decimals, as many European locales do.
struct DottedGrouping : std::numpunct<char> {
  char do_thousands_sep() const override { return '.'; }
  char do_decimal_point() const override { return ','; }
  // The character with value 3 is the group size, and the last size given repeats for all further
  // groups.
  std::string do_grouping() const override { return "\3"; }
};

TEST(NumberFormats, IgnoreTheProcessLocale) {
  // The new locale takes ownership of the facet, so it is not deleted here.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DottedGrouping));
  const std::string amount = NumberFormat::format(1234567, NumberFormat::AMOUNT);
  const std::string composed = RUtils::FormatString("{0:N2} {1}", 1234.5, 0.25f);
  // The old locale is put back before any check, so a failed one cannot leave the dotted grouping
  // to later tests.
  std::locale::global(previous);
  EXPECT_EQ(amount, "1,234,567");
  EXPECT_EQ(composed, "1,234.50 0.25");
}

TEST(StandardizeTimer, WritesDaysHoursMinutesSeconds) {
  struct Case {
    long long seconds;
    std::string expected;
  };
  // Two units are written, starting from days, hours or minutes, and the rest is dropped: 3725 is
  // 3600 + 2 * 60 + 5, giving "1h 2m" without the 5 seconds. Minutes are the smallest leading
  // unit, so 59 gives "0m 59s", and a negative time counts as zero.
  const Case cases[] = {
      {86400 + 3600 + 1, "1d 1h"},
      {86400, "1d 0h"},
      {86399, "23h 59m"},
      {3725, "1h 2m"},
      {3600, "1h 0m"},
      {3599, "59m 59s"},
      {59, "0m 59s"},
      {0, "0m 0s"},
      {-5, "0m 0s"},
      {10 * 86400 + 5 * 3600, "10d 5h"},
  };
  for (const Case& c : cases) EXPECT_EQ(RUtils::standardizeTimer(c.seconds), c.expected) << c.seconds;
}

TEST(RUtilsText, TruncatesDecimalsTowardZero) {
  // Rounding down would give -1.24 here; cutting toward zero gives -1.23.
  EXPECT_FLOAT_EQ(RUtils::GetFloat2(-1.239f), -1.23f);
  EXPECT_FLOAT_EQ(RUtils::GetFloat2(1.239f), 1.23f);
  EXPECT_FLOAT_EQ(RUtils::GetFloat1(2.99f), 2.9f);
  EXPECT_FLOAT_EQ(RUtils::GetFloat3(0.12345f), 0.123f);
  EXPECT_FLOAT_EQ(RUtils::GetFloat1(-0.05f), 0.0f);
}

TEST(RUtilsText, CutsLongTextsWithAnEllipsis) {
  EXPECT_EQ(RUtils::CutString("abcdefghij", 10), "abcdefghij");
  // The limit includes the three dots, so 8 leaves five letters and 3 leaves none.
  EXPECT_EQ(RUtils::CutString("abcdefghij", 8), "abcde...");
  EXPECT_EQ(RUtils::CutString("abcdefghij", 3), "...");
  // Counts characters, not bytes: each of these letters takes two bytes.
  EXPECT_EQ(RUtils::CutString("\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 5), "\u00e9\u00e9...");
}

TEST(RUtilsText, ConcatenatesArguments) {
  // Values are written as in FormatString: true becomes "True" and 1.5f becomes "1.5".
  EXPECT_EQ(RUtils::GetString("hero_", 3, '-', 1.5f, true), "hero_3-1.5True");
}

TEST(RUtilsHex, WritesAndReadsBytes) {
  const std::vector<std::uint8_t> bytes = {0xAB, 0x0C, 0x00, 0xFF};
  EXPECT_EQ(RUtils::ToHexString(bytes), "AB0C00FF");
  EXPECT_EQ(RUtils::ToHexString({}), "");
  testsupport::LogCapture log;
  // Spaces are dropped first, leaving ABC; the unpaired last digit is then read as 0C.
  EXPECT_EQ(RUtils::strToHexByte("A B C"), (std::vector<std::uint8_t>{0xAB, 0x0C}));
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0], "strToHexByte start A B C");
  EXPECT_EQ(log.lines()[1], "strToHexByte AB0C -> AB0C");
}

TEST(RUtilsHex, RefusesCharactersThatAreNotHexDigits) {
  testsupport::LogCapture log;
  // One bad character refuses the whole text: the valid pair 12 is not returned. A sign is refused
  // too, though common number parsers accept it.
  EXPECT_TRUE(RUtils::strToHexByte("12zz").empty());
  EXPECT_TRUE(RUtils::strToHexByte("-1").empty());
  EXPECT_EQ(log.lines().size(), 4u);
}

TEST(RUtilsHex, SplitsAnUnsignedLongMostSignificantFirst) {
  // The top byte, 0x01, comes first whatever the byte order of the machine.
  const auto bytes = RUtils::UlongToByte(0x0102030405060708ull);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
            (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
