/*
 * Checks calendar values, their reading and writing as text, culture lookup and the local clock.
 * The tests build a DateTime from parts, push it through arithmetic, formatting, parsing or zone
 * conversion, and compare the result with a literal moment or the value they started from. Parsers
 * answer with an optional, so refused input is compared with an empty one. Culture and zone
 * results depend on environment variables shared by the whole process, so tests that rely on them
 * set the variables through a scoped object before the call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/services/Culture.h"
#include "engine/services/DateTime.h"
#include "engine/services/DateTimeText.h"
#include "engine/services/FakeLocalClock.h"
#include "engine/services/Iso8601.h"
#include "engine/services/LocalClock.h"

using namespace engine;

namespace {

// The optional is dereferenced unchecked, so the parts must name a real moment; 30 February here
// would be undefined behaviour, not a failed test.
DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return *DateTime::fromParts(y, mo, d, h, mi, s, ms);
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  // The old value is copied before setenv runs, because the pointer from getenv may not survive a
  // change to the environment. The name is kept as a bare pointer, so it must outlive the object,
  // as a string literal does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
    // The C library keeps the zone it derived from TZ, so it has to be told to read the variable
    // again.
    tzset();
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
    tzset();
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

TEST(ServicesDateTime, PartsMustNameARealMoment) {
  struct Case {
    int y, mo, d, h, mi, s;
    bool valid;
  };
  // Century years test the leap rule: 1900 divides by 100 but not by 400 and has no 29 February,
  // while 2000 has one.
  const Case cases[] = {
      {2024, 2, 29, 0, 0, 0, true},  {2023, 2, 29, 0, 0, 0, false}, {1900, 2, 29, 0, 0, 0, false},
      {2000, 2, 29, 0, 0, 0, true},  {2024, 4, 31, 0, 0, 0, false}, {2024, 13, 1, 0, 0, 0, false},
      {2024, 0, 1, 0, 0, 0, false},  {2024, 1, 0, 0, 0, 0, false},  {2024, 12, 31, 23, 59, 59, true},
      {2024, 1, 1, 24, 0, 0, false}, {2024, 1, 1, 0, 60, 0, false}, {2024, 1, 1, 0, 0, 60, false},
      {0, 1, 1, 0, 0, 0, false},     {9999, 12, 31, 0, 0, 0, true}, {1, 1, 1, 0, 0, 0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DateTime::fromParts(c.y, c.mo, c.d, c.h, c.mi, c.s).has_value(), c.valid)
        << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s;
}

TEST(ServicesDateTime, CalendarDaysRoundTripOverTheWholeRange) {
  const std::int64_t first = daysFromCivil(1, 1, 1), last = daysFromCivil(9999, 12, 31);
  // A step of 13 tries some 281,000 of about 3.65 million days. The month check below catches a
  // wrong split that still converts back to the same number.
  for (std::int64_t days = first; days <= last; days += 13) {
    int y, m, d;
    civilFromDays(days, y, m, d);
    ASSERT_EQ(daysFromCivil(y, m, d), days);
    ASSERT_GE(d, 1);
    ASSERT_LE(d, DateTime::daysInMonth(y, m));
  }
  EXPECT_EQ(daysFromCivil(1970, 1, 1), 0);
  // Thirty years of 365 days plus 7 leap days make 10957; January and February of 2000 add 31 and
  // 29.
  EXPECT_EQ(daysFromCivil(2000, 3, 1), 11017);
}

TEST(ServicesDateTime, FieldsAndCalendarArithmetic) {
  const DateTime t = at(2024, 3, 14, 21, 5, 7, 250);
  EXPECT_EQ(t.year(), 2024);
  EXPECT_EQ(t.month(), 3);
  EXPECT_EQ(t.day(), 14);
  EXPECT_EQ(t.hour(), 21);
  EXPECT_EQ(t.minute(), 5);
  EXPECT_EQ(t.second(), 7);
  EXPECT_EQ(t.millisecond(), 250);
  EXPECT_EQ(t.dayOfWeek(), 4);  // a Thursday
  EXPECT_EQ(t.dateCode(), 20240314);
  EXPECT_EQ(t.date(), at(2024, 3, 14));
  EXPECT_EQ(t.wholeSeconds(), at(2024, 3, 14, 21, 5, 7));
  EXPECT_EQ(at(2024, 2, 28, 10).addDays(1), at(2024, 2, 29, 10));
  EXPECT_EQ(at(2023, 12, 31, 23, 59, 59).addSeconds(1), at(2024, 1, 1));
  EXPECT_EQ(at(2024, 1, 1).addHours(-7), at(2023, 12, 31, 17));
  EXPECT_DOUBLE_EQ(at(2024, 1, 2, 7).secondsSince(at(2024, 1, 1)), 31 * 3600.0);
  EXPECT_LT(at(1969, 12, 31, 23, 59, 59), DateTime{});
  // Counted from the epoch this moment is -1 second, and a division that rounds towards zero would
  // give -1 here instead of 59.
  EXPECT_EQ(at(1969, 12, 31, 23, 59, 59).second(), 59);
  EXPECT_EQ(at(1969, 12, 31).dayOfWeek(), 3);
}

TEST(ServicesDateTimeText, WritesTheGeneralFormOfEachCulture) {
  const DateTime t = at(2024, 3, 4, 21, 5, 7);
  struct Case {
    const char* culture;
    const char* text;
  };
  const Case cases[] = {
      {"invariant", "03/04/2024 21:05:07"},
      {"en-US", "3/4/2024 9:05:07 PM"},
      {"en-GB", "04/03/2024 21:05:07"},
      {"de-DE", "04.03.2024 21:05:07"},
      {"nl-NL", "4-3-2024 21:05:07"},
      {"ja-JP", "2024/03/04 21:05:07"},
      {"ko-KR", "2024-03-04 \xec\x98\xa4\xed\x9b\x84 9:05:07"},
  };
  for (const Case& c : cases) {
    const Culture* culture = Culture::find(c.culture);
    ASSERT_NE(culture, nullptr) << c.culture;
    EXPECT_EQ(DateTimeText::format(t, *culture), c.text);
  }
  const Culture& us = *Culture::find("en-US");
  EXPECT_EQ(DateTimeText::format(at(2024, 1, 1, 0, 0, 0), us), "1/1/2024 12:00:00 AM");
  EXPECT_EQ(DateTimeText::format(at(2024, 1, 1, 12, 0, 0), us), "1/1/2024 12:00:00 PM");
}

TEST(ServicesDateTimeText, EverySecondOfADayRoundTripsInTwelveHourForm) {
  const Culture& us = *Culture::find("en-US");
  const DateTime midnight = at(2024, 11, 3);
  // Seconds s and s + 43200 show the same digits, so a lost or swapped AM/PM marker puts the
  // result twelve hours off.
  for (int s = 0; s < 86400; ++s) {
    const DateTime t = midnight.addSeconds(s);
    const auto back = DateTimeText::parse(DateTimeText::format(t, us), us);
    ASSERT_TRUE(back.has_value()) << DateTimeText::format(t, us);
    ASSERT_EQ(*back, t) << DateTimeText::format(t, us);
  }
}

TEST(ServicesDateTimeText, EveryCultureRoundTripsToTheSecond) {
  for (const Culture& culture : Culture::all()) {
    // Across years, months and hours, with milliseconds that the text drops.
    DateTime t = at(1999, 12, 31, 23, 59, 59, 999);
    for (int i = 0; i < 400; ++i) {
      // Each step is 29.3 days plus 1 h 1 min 11.127 s, so every field shifts; 400 steps reach
      // early 2032.
      t = t.addSeconds(86400.0 * 29.3 + 3671.127);
      const std::string text = DateTimeText::format(t, culture);
      const auto back = DateTimeText::parse(text, culture);
      ASSERT_TRUE(back.has_value()) << culture.name << ": " << text;
      ASSERT_EQ(*back, t.wholeSeconds()) << culture.name << ": " << text;
    }
  }
}

TEST(ServicesDateTimeText, ReadsLenientlyButRefusesWhatIsNotAMoment) {
  const Culture& us = *Culture::find("en-US");
  struct Case {
    const char* text;
    std::optional<DateTime> expected;
  };
  // Spacing, marker case, leading zeros and missing seconds are tolerated, and ISO text is read
  // although en-US puts the month first. Fields out of range are refused, not carried over.
  const Case cases[] = {
      {"3/14/2024 9:05:07 pm", at(2024, 3, 14, 21, 5, 7)},
      {"  03/14/2024   09:05:07 AM ", at(2024, 3, 14, 9, 5, 7)},
      {"3/14/2024 9:05 PM", at(2024, 3, 14, 21, 5, 0)},
      {"3/14/2024", at(2024, 3, 14)},
      {"2024-03-14T21:05:07", at(2024, 3, 14, 21, 5, 7)},
      {"3/14/2024 9:05:07", std::nullopt},  // a 12-hour time needs AM or PM
      {"3/14/2024 13:05:07 PM", std::nullopt},
      {"13/14/2024 9:05:07 PM", std::nullopt},
      {"2/30/2024 9:05:07 PM", std::nullopt},
      {"3/14/2024 9:05:07 PM x", std::nullopt},
      {"3/14/2024 9:65:07 PM", std::nullopt},
      {"", std::nullopt},
      {"yesterday", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DateTimeText::parse(c.text, us), c.expected) << "'" << c.text << "'";
  // Text from one culture does not quietly read as a different moment in another.
  EXPECT_EQ(DateTimeText::parse("14.03.2024 21:05:07", us), std::nullopt);
  EXPECT_EQ(DateTimeText::parse("14.03.2024 21:05:07", *Culture::find("de-DE")), at(2024, 3, 14, 21, 5, 7));
}

TEST(ServicesCulture, FoundByLocaleNameWithLanguageFallback) {
  struct Case {
    const char* locale;
    const char* culture;  // nullptr: none
  };
  // Encoding and modifier suffixes are dropped and letter case is ignored. A region without its
  // own culture falls back to its language, so de_AT gives de-DE.
  const Case cases[] = {
      {"de_DE.UTF-8", "de-DE"}, {"en_GB.utf8@euro", "en-GB"},
      {"de_AT.UTF-8", "de-DE"}, {"pt_BR", "pt-BR"},
      {"EN-us", "en-US"},       {"ko", "ko-KR"},
      {"xx_YY.UTF-8", nullptr}, {"C", nullptr},
      {"POSIX", nullptr},       {"", nullptr},
  };
  for (const Case& c : cases) {
    const Culture* found = Culture::find(c.locale);
    if (c.culture) {
      ASSERT_NE(found, nullptr) << c.locale;
      EXPECT_EQ(found->name, c.culture) << c.locale;
    } else {
      EXPECT_EQ(found, nullptr) << c.locale;
    }
  }
}

TEST(ServicesCulture, CurrentCultureComesFromTheLocaleEnvironment) {
  {
    // LC_ALL has to be cleared, as a value from outside would win over both others; without it
    // LC_TIME beats LANG.
    ScopedEnv all("LC_ALL", nullptr), time("LC_TIME", "fr_FR.UTF-8"), lang("LANG", "en_US.UTF-8");
    EXPECT_EQ(Culture::current().name, "fr-FR");
  }
  {
    ScopedEnv all("LC_ALL", "ja_JP.UTF-8"), time("LC_TIME", "fr_FR.UTF-8");
    EXPECT_EQ(Culture::current().name, "ja-JP");
  }
  {
    // A set LC_ALL decides even when it names no known culture, so LANG is not tried. Comparing
    // addresses also requires invariant() to return one shared object.
    ScopedEnv all("LC_ALL", "C.UTF-8"), lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(&Culture::current(), &Culture::invariant());
  }
  {
    ScopedEnv all("LC_ALL", "C.UTF-8");
    Culture::setCurrent("en-GB");
    EXPECT_EQ(Culture::current().name, "en-GB");
    Culture::setCurrent("");
    EXPECT_EQ(&Culture::current(), &Culture::invariant());
  }
}

TEST(ServicesIso8601, ReadsDatesAndTimesInBothForms) {
  struct Case {
    const char* text;
    std::optional<DateTime> expected;
  };
  // Fractions are brought to milliseconds: .5 gives 500 and ,1234 gives 123. Fields need their
  // full width, and a trailing T, point or sign with nothing after it is an error.
  const Case cases[] = {
      {"2024-03-14", at(2024, 3, 14)},
      {"2024-03-14T21:05:07", at(2024, 3, 14, 21, 5, 7)},
      {"2024-03-14 21:05", at(2024, 3, 14, 21, 5, 0)},
      {"2024-03-14T21:05:07.5", at(2024, 3, 14, 21, 5, 7, 500)},
      {"2024-03-14T21:05:07,1234", at(2024, 3, 14, 21, 5, 7, 123)},
      {"20240314T210507", at(2024, 3, 14, 21, 5, 7)},
      {"2024-3-14", std::nullopt},
      {"2024-02-30", std::nullopt},
      {"2024-03-14T25:00:00", std::nullopt},
      {"2024-03-14T21:05:07.", std::nullopt},
      {"2024-03-14T21:05:07+", std::nullopt},
      {"2024-03-14T21:05:07 junk", std::nullopt},
      {"2024-03-14T", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Iso8601::parse(c.text), c.expected) << c.text;
  EXPECT_EQ(Iso8601::format(at(2024, 3, 4, 1, 2, 3)), "2024-03-04T01:02:03");
  // Milliseconds are padded to three digits, because 45 written as .45 would read back as 450.
  EXPECT_EQ(Iso8601::format(at(2024, 3, 4, 1, 2, 3, 45)), "2024-03-04T01:02:03.045");
}

TEST(ServicesIso8601, ZonedTimesBecomeLocalWallTime) {
  {
    ScopedEnv tz("TZ", "UTC0");
    EXPECT_EQ(Iso8601::parse("2024-03-14T21:05:07Z"), at(2024, 3, 14, 21, 5, 7));
    EXPECT_EQ(Iso8601::parse("2024-03-14T21:05:07+01:00"), at(2024, 3, 14, 20, 5, 7));
    // A zone behind UTC adds its offset: 21:05:07 plus 5:30 is 02:35:07 on the next day.
    EXPECT_EQ(Iso8601::parse("2024-03-14T21:05:07-0530"), at(2024, 3, 15, 2, 35, 7));
  }
  {
    // POSIX counts offsets westward, so the minus sign puts this zone east of UTC.
    ScopedEnv tz("TZ", "XST-3");  // three hours ahead of UTC, no daylight saving
    EXPECT_EQ(Iso8601::parse("2024-03-14T21:05:07.250Z"), at(2024, 3, 15, 0, 5, 7, 250));
  }
}

TEST(ServicesIso8601, ZonedTimesOutsideTheCalendarAreRefused) {
  // Once were read as midnight of 1970-01-01, a moment that was never written.
  struct Case {
    const char* zone;
    const char* text;
    std::optional<DateTime> expected;
  };
  // The limit applies to the converted wall time, not the written one: 00:01:00+00:01 in year 1
  // lands exactly on the first moment, while 21:00:00Z on the last day gains three hours and would
  // fall in year 10000.
  const Case cases[] = {
      {"UTC0", "9999-12-31T23:59:59Z", at(9999, 12, 31, 23, 59, 59)},
      {"UTC0", "9999-12-31T23:59:59-00:01", std::nullopt},
      {"UTC0", "9999-12-31T23:59:59.999-23:59", std::nullopt},
      {"UTC0", "0001-01-01T00:00:00+00:01", std::nullopt},
      {"UTC0", "0001-01-01T00:01:00+00:01", at(1, 1, 1)},
      {"XST-3", "9999-12-31T20:59:59Z", at(9999, 12, 31, 23, 59, 59)},
      {"XST-3", "9999-12-31T21:00:00Z", std::nullopt},
      {"XST+3", "0001-01-01T02:59:59Z", std::nullopt},
  };
  for (const Case& c : cases) {
    ScopedEnv tz("TZ", c.zone);
    EXPECT_EQ(Iso8601::parse(c.text), c.expected) << c.text << " in " << c.zone;
    EXPECT_EQ(DateTimeText::parse(c.text, *Culture::find("en-US")), c.expected) << c.text << " in " << c.zone;
  }
  ScopedEnv tz("TZ", "UTC0");
  // This is the last second of year 9999 in UTC. One second later the try form returns an empty
  // optional and the plain form falls back to the default DateTime.
  EXPECT_EQ(LocalClock::tryFromUnixSeconds(253402300799), at(9999, 12, 31, 23, 59, 59));
  EXPECT_EQ(LocalClock::tryFromUnixSeconds(253402300800), std::nullopt);
  EXPECT_EQ(LocalClock::fromUnixSeconds(253402300800), DateTime{});
}

TEST(ServicesLocalClock, FakeClockStandsInWhileItLives) {
  {
    FakeLocalClock fake(at(2024, 3, 14, 23, 59, 30));
    EXPECT_EQ(LocalClock::now(), at(2024, 3, 14, 23, 59, 30));
    fake.advance(45);
    EXPECT_EQ(LocalClock::now(), at(2024, 3, 15, 0, 0, 15));
  }
  // Back on the system clock: the same wall time the C library reports now.
  ScopedEnv tz("TZ", "UTC0");
  // Reading the time on both sides allows for a second ticking over in between. UTC has no
  // repeated autumn hour, so the wall time maps back to one instant.
  const std::time_t before = std::time(nullptr);
  const DateTime now = LocalClock::now();
  const std::time_t after = std::time(nullptr);
  EXPECT_GE(LocalClock::toUnixSeconds(now), before);
  EXPECT_LE(LocalClock::toUnixSeconds(now), after);
}

TEST(ServicesLocalClock, UnixSecondsConvertBothWaysInTheLocalZone) {
  ScopedEnv tz("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
  // 2024-07-01 12:00:00 UTC is 14:00 summer time in Central Europe; in January, 13:00.
  EXPECT_EQ(LocalClock::fromUnixSeconds(1719835200), at(2024, 7, 1, 14));
  EXPECT_EQ(LocalClock::fromUnixSeconds(1704110400), at(2024, 1, 1, 13));
  // A wall time carries no zone, so the date must tell that summer time applies: 14:00 less two
  // hours is 12:00 UTC.
  EXPECT_EQ(LocalClock::toUnixSeconds(at(2024, 7, 1, 14)), 1719835200);
}
