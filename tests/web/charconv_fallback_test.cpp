// The browser build's floating-point to_chars/from_chars (cmake/compat) against the desktop C++
// library's own: the same text, the same stopping point and the same error for each case.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "charconv_fallback.h"

namespace {

// A negative precision selects the overload without one, which gives the shortest text that reads
// back as the same value; 0 is a real precision. F stays float or double all the way, and this
// matters: the shortest text of 0.1f is 0.1 as a float but 0.10000000149011612 once widened to
// double.
template <class F>
std::string desktopText(F v, std::chars_format fmt, int precision = -1) {
  // Large enough for the longest case in the tables: the greatest double in fixed form with
  // precision 17 takes 309 digits, a point and 17 more, 327 characters.
  char buf[512];
  auto r = precision < 0 ? std::to_chars(buf, buf + sizeof buf, v, fmt)
                         : std::to_chars(buf, buf + sizeof buf, v, fmt, precision);
  EXPECT_EQ(r.ec, std::errc());
  // to_chars writes no terminating zero, so the text ends at r.ptr.
  return std::string(buf, r.ptr);
}

// The twin of desktopText, with the same choice of overload and the same buffer size, so that a
// difference between the two strings can only come from the conversion.
template <class F>
std::string fallbackText(F v, std::chars_format fmt, int precision = -1) {
  char buf[512];
  auto r = precision < 0 ? slidebound_compat::toChars(buf, buf + sizeof buf, v, fmt)
                         : slidebound_compat::toChars(buf, buf + sizeof buf, v, fmt, precision);
  EXPECT_EQ(r.ec, std::errc());
  return std::string(buf, r.ptr);
}

// Includes the ends of the range: 5e-324 is the smallest positive double and
// 1.7976931348623157e308 the greatest. Negative zero is listed because its sign must appear in the
// text.
const double kDoubles[] = {0.0,        -0.0,
                           0.1,        1.5,
                           -2.5,       100.0,
                           123456.789, 1e-7,
                           0.000123,   1e20,
                           1e21,       1e-5,
                           5e-324,     1.7976931348623157e308,
                           2.0 / 3.0,  1234567890123.0,
                           0.3};
// 16777216 is 2 to the power 24, where floats stop holding every whole number. 3.4028235e38 is the
// greatest float and 1.17549435e-38 the smallest normal one.
const float kFloats[] = {0.0f,        0.1f,  3.0f,          -7.25f,
                         16777216.0f, 1e-6f, 3.4028235e38f, 1.17549435e-38f,
                         2.0f / 3.0f, 0.45f, 1080.0f,       12.5f};
const std::chars_format kFormats[] = {std::chars_format::fixed, std::chars_format::scientific,
                                      std::chars_format::general};

TEST(CharconvFallback, ShortestTextMatchesTheDesktopLibrary) {
  for (std::chars_format fmt : kFormats) {
    for (double v : kDoubles)
      EXPECT_EQ(fallbackText(v, fmt), desktopText(v, fmt)) << v << " format " << int(fmt);
    for (float v : kFloats)
      EXPECT_EQ(fallbackText(v, fmt), desktopText(v, fmt)) << v << " format " << int(fmt);
  }
}

TEST(CharconvFallback, TextWithAPrecisionMatchesTheDesktopLibrary) {
  for (std::chars_format fmt : kFormats) {
    // 0 drops the fraction in fixed form, and 17 asks for more digits than a float can carry, so
    // the exact binary value shows.
    for (int precision : {0, 2, 6, 17}) {
      for (double v : kDoubles)
        EXPECT_EQ(fallbackText(v, fmt, precision), desktopText(v, fmt, precision))
            << v << " precision " << precision;
      for (float v : kFloats)
        EXPECT_EQ(fallbackText(v, fmt, precision), desktopText(v, fmt, precision))
            << v << " precision " << precision;
    }
  }
}

TEST(CharconvFallback, TooSmallABufferIsRefused) {
  char buf[3];
  // 123.25 needs six characters and the buffer has three. As with the standard function, the error
  // comes with a pointer to the end of the buffer.
  auto r = slidebound_compat::toChars(buf, buf + sizeof buf, 123.25, std::chars_format::fixed);
  EXPECT_EQ(r.ec, std::errc::value_too_large);
  EXPECT_EQ(r.ptr, buf + sizeof buf);
}

struct ReadCase {
  const char* text;
  std::chars_format fmt;
};

// Many of these stop early or fail. "1e" reads 1 and stops before the e, and "infinit" stops after
// "inf". "+1" and " 1" are refused, since from_chars takes neither a plus sign nor leading space.
// In hex form there is no prefix, so "0x1p3" reads 0 and stops at the x, while "a.8p-1" is 10.5 /
// 2 = 5.25. "1.5" fails as scientific because that form requires an exponent.
const ReadCase kReads[] = {
    {"1.5", std::chars_format::general},
    {"-0.25", std::chars_format::general},
    {"1e5", std::chars_format::general},
    {"1e", std::chars_format::general},
    {"1e+", std::chars_format::general},
    {"abc", std::chars_format::general},
    {".5", std::chars_format::general},
    {"5.", std::chars_format::general},
    {"+1", std::chars_format::general},
    {" 1", std::chars_format::general},
    {"-", std::chars_format::general},
    {".", std::chars_format::general},
    {"inf", std::chars_format::general},
    {"-Infinity", std::chars_format::general},
    {"infinit", std::chars_format::general},
    {"nan", std::chars_format::general},
    {"nan(1)x", std::chars_format::general},
    {"1.5e+3x", std::chars_format::general},
    {"1e400", std::chars_format::general},
    {"-1e400", std::chars_format::general},
    {"1e5", std::chars_format::fixed},
    {"2.75", std::chars_format::fixed},
    {"1.5", std::chars_format::scientific},
    {"1.5e-2", std::chars_format::scientific},
    {"1p3", std::chars_format::hex},
    {"a.8p-1", std::chars_format::hex},
    {"0x1p3", std::chars_format::hex},
    {"0.1", std::chars_format::general},
    {"340282346638528859811704183484516925440", std::chars_format::general},
    {"123456789012345678901234567890", std::chars_format::general},
};

// F appears in no parameter, so callers have to name it.
template <class F>
void expectSameRead(const ReadCase& c) {
  const std::string text = c.text;
  const char* first = text.data();
  const char* last = first + text.size();
  // No case in the table reads as -42, so a result that is still -42 shows that the value was left
  // untouched.
  F desktop = F(-42), fallback = F(-42);
  auto d = std::from_chars(first, last, desktop, c.fmt);
  auto f = slidebound_compat::fromChars(first, last, fallback, c.fmt);
  EXPECT_EQ(f.ec, d.ec) << text;
  // Offsets rather than pointers, so a failure prints how many characters were taken.
  EXPECT_EQ(f.ptr - first, d.ptr - first) << text;
  // NaN is unequal even to itself, so an equality check would fail here although both sides agree.
  if (std::isnan(desktop)) {
    EXPECT_TRUE(std::isnan(fallback)) << text;
  } else {
    EXPECT_EQ(fallback, desktop) << text;  // also: an error leaves the value as it was
  }
}

TEST(CharconvFallback, ReadingMatchesTheDesktopLibrary) {
  for (const ReadCase& c : kReads) {
    expectSameRead<double>(c);
    // Read again as float, because rounding and range differ: "0.1" rounds to another value, and
    // the 39-digit number is exactly the greatest float.
    expectSameRead<float>(c);
  }
}

TEST(CharconvFallback, EveryShortestTextReadsBackAsTheSameValue) {
  for (std::chars_format fmt : kFormats) {
    for (double v : kDoubles) {
      const std::string s = fallbackText(v, fmt);
      double back = 0;
      // Read in the same format it was written in. Scientific text read as fixed would stop at the
      // e and lose the exponent.
      auto r = slidebound_compat::fromChars(s.data(), s.data() + s.size(), back, fmt);
      EXPECT_EQ(r.ec, std::errc()) << s;
      // Exact equality is intended, since the shortest text has to identify the value. Negative
      // zero equals zero here, so its sign is covered only by the text tests above.
      EXPECT_EQ(back, v) << s;
    }
  }
}

}  // namespace
