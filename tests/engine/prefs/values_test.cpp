// Reading and writing values: defaults, each kind, kind mismatches, deletes. Every test runs on an
// in-memory store and on a store with a file, where values are also read back after a reopen.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "PrefsTestSupport.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

using prefs_test::LogCapture;
using prefs_test::TempDir;

enum class Backing { Memory, File };

// The parameter picks the backing, so each TEST_P below runs once in memory and once with a file.
class PrefsValues : public ::testing::TestWithParam<Backing> {
 protected:
  // Uses path(), and through it dir_, which works because dir_ is declared before prefs_ and so is
  // already built. log_ also comes first, so it catches lines logged while the store opens. Moving
  // prefs_ above them would break both.
  PrefsValues() : prefs_(std::make_unique<Prefs>(path())) {}

  std::string path() const {
    // An empty path asks for a store that lives in memory.
    return GetParam() == Backing::File ? dir_.file("prefs.sqlite3") : std::string();
  }
  Prefs& prefs() { return *prefs_; }

  // Checks `check` on the live store, then (for a file) flushes, reopens and checks again.
  void expectNowAndAfterReopen(const std::function<void(const Prefs&)>& check) {
    {
      // The inner braces end this label before the second check, so a failure there is marked with
      // its own label alone.
      SCOPED_TRACE("live store");
      check(*prefs_);
    }
    // An in-memory store would lose its values when replaced, so there is nothing to check after a
    // reopen.
    if (GetParam() != Backing::File) return;
    // On failure this leaves only the helper; the calling test goes on.
    ASSERT_TRUE(prefs_->flush());
    // Closes the old store before the new one opens. With the assignment alone, the new store
    // would be built first and both would be open at once. A reference taken from prefs() earlier
    // is invalid from here on.
    prefs_.reset();
    prefs_ = std::make_unique<Prefs>(path());
    SCOPED_TRACE("after flush and reopen");
    check(*prefs_);
  }

  TempDir dir_;
  LogCapture log_;
  std::unique_ptr<Prefs> prefs_;
};

void PrintTo(Backing backing, std::ostream* out) { *out << (backing == Backing::File ? "File" : "Memory"); }

std::string backingName(const ::testing::TestParamInfo<Backing>& param) {
  return param.param == Backing::File ? "File" : "Memory";
}

INSTANTIATE_TEST_SUITE_P(Backings, PrefsValues, ::testing::Values(Backing::Memory, Backing::File),
                         backingName);

// Gives the exact bit pattern, because == treats 0.0 and -0.0 as equal although their bits are
// 0x00000000 and 0x80000000.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST_P(PrefsValues, MissingKeysReadAsTheGivenDefault) {
  // No key is set before this, so the second pass also covers the flush and reopen of an empty
  // store.
  expectNowAndAfterReopen([](const Prefs& p) {
    EXPECT_FALSE(p.hasKey("golds"));
    EXPECT_EQ(p.getInt("golds"), 0);
    EXPECT_EQ(p.getInt("golds", 250), 250);
    EXPECT_EQ(p.getFloat("volume"), 0.0f);
    EXPECT_EQ(p.getFloat("volume", 0.75f), 0.75f);
    EXPECT_EQ(p.getString("hero_id"), "");
    EXPECT_EQ(p.getString("hero_id", "knight"), "knight");
  });
  EXPECT_TRUE(log_.lines().empty());
}

TEST_P(PrefsValues, IntegersReadBackExactly) {
  // Includes both ends of the int range, where a wrong width or a lost sign would show.
  const std::vector<int> values{
      0, 1, -1, 1000000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
  for (std::size_t i = 0; i < values.size(); ++i) prefs().setInt("i" + std::to_string(i), values[i]);
  expectNowAndAfterReopen([&](const Prefs& p) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      EXPECT_TRUE(p.hasKey("i" + std::to_string(i)));
      // The default 12345 is not among the values, so a missing key cannot pass for a stored one;
      // with the usual default of 0 the first value could.
      EXPECT_EQ(p.getInt("i" + std::to_string(i), 12345), values[i]) << "value " << i;
    }
  });
}

TEST_P(PrefsValues, FloatsReadBackBitForBit) {
  // The hard cases are the sign of zero, 0.1 with its inexact binary form, the smallest denormal,
  // which careless rounding turns into zero, and the infinities.
  const std::vector<float> values{0.0f,
                                  -0.0f,
                                  1.5f,
                                  0.1f,
                                  -3.4028235e38f,
                                  std::numeric_limits<float>::denorm_min(),
                                  std::numeric_limits<float>::infinity(),
                                  -std::numeric_limits<float>::infinity()};
  for (std::size_t i = 0; i < values.size(); ++i) prefs().setFloat("f" + std::to_string(i), values[i]);
  // Kept out of the list because its bits are not compared: the value must come back as some NaN
  // and the key must still exist. SQLite stores a NaN bound as a double as NULL, which makes this
  // a case of its own.
  prefs().setFloat("nan", std::numeric_limits<float>::quiet_NaN());
  expectNowAndAfterReopen([&](const Prefs& p) {
    for (std::size_t i = 0; i < values.size(); ++i)
      EXPECT_EQ(bits(p.getFloat("f" + std::to_string(i), 99.0f)), bits(values[i])) << "value " << i;
    EXPECT_TRUE(p.hasKey("nan"));
    EXPECT_TRUE(std::isnan(p.getFloat("nan", 1.0f)));
  });
}

TEST_P(PrefsValues, StringsReadBackExactly) {
  // Covers UTF-8 characters of two and three bytes, and a zero byte in the middle. The explicit
  // length 3 keeps that byte in the literal, and a store that used C strings would give back just
  // "a".
  const std::vector<std::string> values{"", "knight", "h\xC3\xA9ros \xE2\x9C\x93", std::string("a\0b", 3),
                                        std::string(5000, 'x')};
  for (std::size_t i = 0; i < values.size(); ++i) prefs().setString("s" + std::to_string(i), values[i]);
  expectNowAndAfterReopen([&](const Prefs& p) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      EXPECT_TRUE(p.hasKey("s" + std::to_string(i)));
      // A default that is not in the list tells a stored value apart from a missing key.
      EXPECT_EQ(p.getString("s" + std::to_string(i), "default"), values[i]) << "value " << i;
    }
  });
}

// All three values stand for seven, so a getter that converted between kinds would return 7 or "7"
// here instead of the default.
TEST_P(PrefsValues, ReadingAnotherKindGivesTheDefault) {
  prefs().setInt("int", 7);
  prefs().setFloat("float", 7.0f);
  prefs().setString("string", "7");
  expectNowAndAfterReopen([](const Prefs& p) {
    EXPECT_EQ(p.getFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(p.getString("int", "none"), "none");
    EXPECT_EQ(p.getInt("float", -1), -1);
    EXPECT_EQ(p.getString("float", "none"), "none");
    EXPECT_EQ(p.getInt("string", -1), -1);
    EXPECT_EQ(p.getFloat("string", -1.0f), -1.0f);
    // The value itself is still there for its own kind.
    EXPECT_EQ(p.getInt("int"), 7);
    EXPECT_EQ(p.getFloat("float"), 7.0f);
    EXPECT_EQ(p.getString("string"), "7");
  });
}

// A key holds one value of one kind, so the new kind must push out the old value and not sit
// beside it. Reading k as an integer gives the default, not 3.
TEST_P(PrefsValues, SettingAnotherKindReplacesTheValue) {
  prefs().setInt("k", 3);
  prefs().setString("k", "three");
  prefs().setFloat("m", 2.5f);
  prefs().setInt("m", 2);
  expectNowAndAfterReopen([](const Prefs& p) {
    EXPECT_EQ(p.getInt("k", -1), -1);
    EXPECT_EQ(p.getString("k"), "three");
    EXPECT_EQ(p.getFloat("m", -1.0f), -1.0f);
    EXPECT_EQ(p.getInt("m"), 2);
  });
}

TEST_P(PrefsValues, OverwritingKeepsTheLastValue) {
  // Eleven sets without a flush between them; the last is 10 * 100 = 1000.
  for (int i = 0; i <= 10; ++i) prefs().setInt("golds", i * 100);
  prefs().setString("hero_id", "a");
  prefs().setString("hero_id", "b");
  expectNowAndAfterReopen([](const Prefs& p) {
    EXPECT_EQ(p.getInt("golds"), 1000);
    EXPECT_EQ(p.getString("hero_id"), "b");
  });
}

TEST_P(PrefsValues, DeleteKeyRemovesOnlyThatKey) {
  prefs().setInt("a", 1);
  prefs().setFloat("b", 2.0f);
  prefs().setString("c", "3");
  // Puts b in the file first, so that the delete has to remove a stored row and not just cancel a
  // pending set.
  ASSERT_TRUE(prefs().flush());
  prefs().deleteKey("b");
  // Deleting a key that does not exist has no effect and must not make the later flush fail.
  prefs().deleteKey("never-set");
  expectNowAndAfterReopen([](const Prefs& p) {
    EXPECT_FALSE(p.hasKey("b"));
    EXPECT_EQ(p.getFloat("b", 9.0f), 9.0f);
    EXPECT_EQ(p.getInt("a"), 1);
    EXPECT_EQ(p.getString("c"), "3");
  });
}

TEST_P(PrefsValues, DeletedKeyCanBeSetAgain) {
  prefs().setInt("a", 1);
  ASSERT_TRUE(prefs().flush());
  // The delete and the set below reach the file in the same flush, and the later one has to win.
  prefs().deleteKey("a");
  prefs().setString("a", "back");
  expectNowAndAfterReopen([](const Prefs& p) { EXPECT_EQ(p.getString("a"), "back"); });
}

TEST_P(PrefsValues, DeleteAllRemovesEveryKeyButLaterSetsStay) {
  prefs().setInt("a", 1);
  prefs().setFloat("b", 2.0f);
  ASSERT_TRUE(prefs().flush());
  prefs().setString("c", "unflushed");
  // Must cover both the flushed keys a and b and the pending key c, but not the set that follows.
  prefs().deleteAll();
  prefs().setInt("after", 5);
  expectNowAndAfterReopen([](const Prefs& p) {
    EXPECT_FALSE(p.hasKey("a"));
    EXPECT_FALSE(p.hasKey("b"));
    EXPECT_FALSE(p.hasKey("c"));
    EXPECT_EQ(p.getInt("after"), 5);
  });
}

TEST_P(PrefsValues, KeysAreTakenLiterallyNotAsSql) {
  // Quotes and the DROP TABLE text would break a statement built by joining strings, while %, _
  // and ?1 have a meaning in LIKE patterns or as parameters.
  const std::vector<std::string> keys{"a'b", "'; DROP TABLE prefs; --", "\"quoted\"", "a_", "ab", "%", "",
                                      "?1",  "collected_cardsknight"};
  // Each key gets its own number from 1 to 9, so two keys mixed up with each other would show.
  for (std::size_t i = 0; i < keys.size(); ++i) prefs().setInt(keys[i], static_cast<int>(i) + 1);
  // No key has this exact name, so nothing may be deleted. Taken as a LIKE pattern, it would
  // remove "a'b", "a_" and "ab".
  prefs().deleteKey("a%");
  expectNowAndAfterReopen([&](const Prefs& p) {
    for (std::size_t i = 0; i < keys.size(); ++i)
      EXPECT_EQ(p.getInt(keys[i], -1), static_cast<int>(i) + 1) << "key '" << keys[i] << "'";
  });
}

TEST(PrefsMemory, InMemoryStoresFlushWithoutAFileAndShareNothing) {
  LogCapture log;
  // Two stores opened the same way at the same time; a set in one must not appear in the other.
  Prefs a("");
  Prefs b("");
  a.setInt("x", 1);
  EXPECT_FALSE(b.hasKey("x"));
  // Flushing succeeds although nothing is saved, and isDurable is what tells the caller so. A
  // store that fell back to memory because its file was unusable returns false here instead.
  EXPECT_TRUE(a.flush());
  EXPECT_FALSE(a.isDurable());
  EXPECT_EQ(a.path(), "");
  EXPECT_EQ(a.getInt("x"), 1);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace engine
