// Stored values are outside input: a preference file with a value out of range, of another kind or
// at a type limit must start the game with the nearest sound value, one log line naming the key,
// and the file as it was.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "SlideboundApp.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "progress/GameProgress.h"
#include "progress/HeroHelper.h"
#include "progress/wallets/ChestKeyHelper.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"
#include "shell/sound/GameSetting.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

namespace {

constexpr int kMax = std::numeric_limits<std::int32_t>::max();
constexpr int kMin = std::numeric_limits<std::int32_t>::min();
const float kNaN = std::nanf("");

// Names the alternative by its position, so the stored kind is explicit: 0 is an integer, 1 a
// fraction and 2 a text.
engine::PrefValue integer(int v) { return engine::PrefValue(std::in_place_index<0>, v); }
engine::PrefValue fraction(float v) { return engine::PrefValue(std::in_place_index<1>, v); }
engine::PrefValue text(const char* v) { return engine::PrefValue(std::in_place_index<2>, std::string(v)); }

// Fractions are compared by their bits, because a NaN is unequal to itself under == and would look
// changed even when it was kept. Values of different kinds are never the same, so integer 1 and
// fraction 1.0 differ.
bool sameStored(const engine::PrefValue& a, const engine::PrefValue& b) {
  if (a.index() != b.index()) return false;
  if (a.index() == 1)
    return std::bit_cast<std::uint32_t>(std::get<1>(a)) == std::bit_cast<std::uint32_t>(std::get<1>(b));
  return a == b;
}

// Binary mode keeps line-end translation out of the comparison.
std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The values a store file holds, leaving out the free chest keys' timers: the home screen starts
// them the first time it asks for them, which a start that goes on to Home does.
engine::PrefMap heldWithoutTimers(const std::string& file) {
  engine::PrefMap values = engine::PrefsDatabase::open(file).values;
  // rfind with start position 0 can match only at the beginning, so this is a prefix test.
  std::erase_if(values,
                [](const auto& entry) { return entry.first.rfind("tr_last_claim_timestamp_", 0) == 0; });
  return values;
}

// Exactly one of the three branches runs, so the key is written with the kind it has in the row.
// The flush puts the value on disk before the game opens the same directory. ASSERT_TRUE leaves
// only this helper; the caller goes on with the failure recorded.
void writeStore(const std::string& dir, const std::string& key, const engine::PrefValue& value) {
  engine::Prefs prefs(engine::Prefs::pathInDirectory(dir));
  if (const int* i = std::get_if<0>(&value)) prefs.setInt(key, *i);
  if (const float* f = std::get_if<1>(&value)) prefs.setFloat(key, *f);
  if (const std::string* s = std::get_if<2>(&value)) prefs.setString(key, *s);
  ASSERT_TRUE(prefs.flush());
}

/// Starts the program headless on the data directory `dir` for a few frames, straight into the game
/// scene so that the stage's own stored values are read too; its exit code.
int startGame(const std::string& dir) {
  engine::AppConfig app = slideboundAppConfig("test");
  app.installedAssetDir = testsupport::assetDir();
  const char* argv[] = {"slidebound", "--headless", "--frames", "3",
                        "--data-dir", dir.c_str(),  "--scene",  "Game"};
  // The count must match the entries of argv: the program name and seven arguments.
  return engine::runApplication(8, argv, app);
}

// Searches for the key with its quotes, so a longer key that merely contains this one is not
// counted.
int linesNaming(const testsupport::LogCapture& log, const std::string& key) {
  int n = 0;
  for (const std::string& line : log.lines())
    if (line.find("\"" + key + "\"") != std::string::npos) ++n;
  return n;
}

std::string describe(const engine::PrefValue& v) {
  std::ostringstream out;
  if (const int* i = std::get_if<0>(&v)) out << "int " << *i;
  if (const float* f = std::get_if<1>(&v)) out << "float " << *f;
  if (const std::string* s = std::get_if<2>(&v)) out << "text '" << *s << "'";
  return out.str();
}

struct StartRow {
  const char* key;
  engine::PrefValue stored;
  // Kept as text so that integers, fractions and ids fit in one column.
  std::string expected;  // the value the game holds after start-up, as text (empty: none held)
  bool logged;           // a line names the key
};

// What the game holds for a key after start-up, as text.
std::string heldValue(const std::string& key) {
  // A key without a branch here gives an empty text, which is what the swipe_tutorial rows expect.
  // The members are static, so they can be read after the game has ended.
  std::ostringstream out;
  if (key == "selected_chapter") out << GameProgress::selectedChapter;
  if (key == "best_cs_index") out << GameProgress::bestCSIndex;
  if (key == "golds") out << GoldHelper::gold();
  if (key == "diamonds") out << DiamondHelper::diamonds();
  if (key == "hints") out << HintHelper::hints();
  if (key == "golden_key") out << ChestKeyHelper::gKeys();
  if (key == "legendary_key") out << ChestKeyHelper::lKeys();
  if (key == "hero_id") out << HeroHelper::heroId;
  if (key == "music") out << GameSetting::music;
  if (key == "sound_fx") out << GameSetting::soundFx;
  return out.str();
}

TEST(StoredValuesAtStartUp, EachKeyFallsBackToItsNearestSoundValueAndKeepsTheFile) {
  // A number out of range goes to the nearest valid one, while a value of another kind gives the
  // default: text "2" yields chapter 1, not 2. For the best index, chapter and stage are both held
  // in range: 150 is stage 50 of chapter 1, which has five, so 105; 99999 ends at 710. Wallets
  // accept any integer, negative ones included. A volume is held between 0 and 1, and NaN gives 1.
  // Integer 1 for sound_fx also gives 1 but is logged, because the kind is wrong.
  const std::vector<StartRow> rows = {
      {"selected_chapter", integer(3), "3", false},
      {"selected_chapter", integer(7), "7", false},
      {"selected_chapter", integer(0), "1", true},
      {"selected_chapter", integer(8), "7", true},
      {"selected_chapter", integer(-1), "1", true},
      {"selected_chapter", integer(99), "7", true},
      {"selected_chapter", integer(kMax), "7", true},
      {"selected_chapter", integer(kMin), "1", true},
      {"selected_chapter", text("2"), "1", true},
      {"selected_chapter", fraction(2.0f), "1", true},
      {"best_cs_index", integer(305), "305", false},
      {"best_cs_index", integer(701), "701", false},
      {"best_cs_index", integer(150), "105", true},
      {"best_cs_index", integer(100), "101", true},
      {"best_cs_index", integer(0), "101", true},
      {"best_cs_index", integer(-250), "101", true},
      {"best_cs_index", integer(99999), "710", true},
      {"best_cs_index", integer(kMax), "710", true},
      {"best_cs_index", integer(kMin), "101", true},
      {"best_cs_index", text("305"), "101", true},
      {"golds", integer(1234), "1234", false},
      {"golds", integer(-40), "-40", false},
      {"golds", integer(kMax), std::to_string(kMax), false},
      {"golds", integer(kMin), std::to_string(kMin), false},
      {"golds", text("1000"), "0", true},
      {"golds", fraction(12.5f), "0", true},
      {"diamonds", fraction(kNaN), "0", true},
      {"hints", text(""), "0", true},
      {"golden_key", text("3"), "0", true},
      {"legendary_key", fraction(1.0f), "0", true},
      {"legendary_key", integer(2), "2", false},
      {"hero_id", text("h3"), "h3", false},
      {"hero_id", text("h9"), "h1", true},
      {"hero_id", text(""), "h1", true},
      {"hero_id", integer(3), "h1", true},
      {"music", fraction(0.25f), "0.25", false},
      {"music", fraction(2.0f), "1", true},
      {"music", fraction(-0.5f), "0", true},
      {"music", fraction(kNaN), "1", true},
      {"music", fraction(std::numeric_limits<float>::infinity()), "1", true},
      {"sound_fx", fraction(-std::numeric_limits<float>::max()), "0", true},
      {"sound_fx", text("loud"), "1", true},
      {"sound_fx", integer(1), "1", true},
      // Read when the run starts on stage 1-1; nothing of it is held (empty expected value).
      {"swipe_tutorial", integer(1), "", false},
      {"swipe_tutorial", integer(7), "", true},
      {"swipe_tutorial", text("shown"), "", true},
  };
  for (const StartRow& row : rows) {
    SCOPED_TRACE(std::string(row.key) + " = " + describe(row.stored));
    // Each row gets its own directory, so no key from an earlier row is present.
    testsupport::TempDir dir("stored");
    writeStore(dir.path(), row.key, row.stored);
    const std::string file = engine::Prefs::pathInDirectory(dir.path());
    // Both snapshots must be taken before the start, since they are what the file is compared with
    // afterwards.
    const std::string before = bytesOf(file);
    const engine::PrefMap beforeValues = heldWithoutTimers(file);

    // Capture begins after the store is written, so only lines from the start itself are counted.
    testsupport::LogCapture log;
    EXPECT_EQ(startGame(dir.path()), 0);
    EXPECT_EQ(heldValue(row.key), row.expected);
    // The count is exact: a sound value gives no line, and a bad one gives a single line even if
    // it is read more than once.
    EXPECT_EQ(linesNaming(log, row.key), row.logged ? 1 : 0);

    // The file is neither moved aside nor rewritten for the read: the value is still there as stored.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    engine::Prefs reopened(file);
    // The timer key tells which way the start went. If it is there, the bytes must differ and only
    // the values can be compared; if not, the file must be the same byte for byte.
    if (reopened.hasKey("tr_last_claim_timestamp_GoldenChestKey")) {
      // The start went on to Home, which started the key timers; nothing else was written.
      const engine::PrefMap after = heldWithoutTimers(file);
      // Equal sizes rule out added keys, and the loop then rules out lost or changed ones.
      EXPECT_EQ(after.size(), beforeValues.size());
      for (const auto& [key, value] : beforeValues) {
        auto it = after.find(key);
        // Stops here on a missing key, because the next line dereferences the iterator.
        ASSERT_NE(it, after.end()) << key;
        EXPECT_TRUE(sameStored(it->second, value)) << key;
      }
    } else {
      EXPECT_EQ(bytesOf(file), before);
    }
    // Checked on both paths: even a value the game replaced in memory is still stored with its old
    // kind and content.
    const engine::PrefValue* kept = reopened.find(row.key);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(sameStored(*kept, row.stored));
  }
}

TEST(StoredValuesAtStartUp, TheSameBadValueReadAgainIsLoggedOnce) {
  engine::World world;
  // Text where a count belongs, so each read falls back to 0.
  world.prefs().setString("collected_cardsh2", "many");
  testsupport::LogCapture log;
  EXPECT_EQ(HeroHelper::getCollectedCards("h2"), 0);
  EXPECT_EQ(HeroHelper::getCollectedCards("h2"), 0);
  // This reads the count a third time: 0 cards are below the price of 10, so the hero stays
  // locked, and still no second line is logged.
  EXPECT_FALSE(HeroHelper::isHeroUnlocked(*HeroHelper::findHero("h2")));
  EXPECT_EQ(linesNaming(log, "collected_cardsh2"), 1);
}

struct HeroRow {
  const char* key;
  engine::PrefValue stored;
  // Called only after the row's value is in the store, so the read, and any log line from it,
  // happens inside the test.
  std::function<bool()> check;
  bool logged;
};

TEST(StoredValuesAtStartUp, HeroCardsAndUnlockMarksAreCheckedWhenRead) {
  // Counts are held at 0 from below, so -3 and kMin both read as 0, while kMax is valid and not
  // logged. An unlock mark counts only as the integer 1: neither 5 nor the text "1" unlocks h7,
  // and both are logged.
  const std::vector<HeroRow> rows = {
      {"collected_cardsh2", integer(12), [] { return HeroHelper::getCollectedCards("h2") == 12; }, false},
      {"collected_cardsh2", integer(-3), [] { return HeroHelper::getCollectedCards("h2") == 0; }, true},
      {"collected_cardsh2", integer(kMin), [] { return HeroHelper::getCollectedCards("h2") == 0; }, true},
      {"collected_cardsh2", integer(kMax), [] { return HeroHelper::getCollectedCards("h2") == kMax; }, false},
      {"collected_cardsh8", fraction(90.0f), [] { return HeroHelper::getCollectedCards("h8") == 0; }, true},
      {"hero_unlockedh7", integer(1), [] { return HeroHelper::isHeroUnlocked(*HeroHelper::findHero("h7")); },
       false},
      {"hero_unlockedh7", integer(5), [] { return !HeroHelper::isHeroUnlocked(*HeroHelper::findHero("h7")); },
       true},
      {"hero_unlockedh7", text("1"), [] { return !HeroHelper::isHeroUnlocked(*HeroHelper::findHero("h7")); },
       true},
  };
  for (const HeroRow& row : rows) {
    SCOPED_TRACE(std::string(row.key) + " = " + describe(row.stored));
    // A new world per row starts with an empty store. No init follows, because cards and marks are
    // read from the store when asked for.
    engine::World world;
    // Stores the value with the row's own kind, as the kind is part of what is tested.
    if (const int* i = std::get_if<0>(&row.stored)) world.prefs().setInt(row.key, *i);
    if (const float* f = std::get_if<1>(&row.stored)) world.prefs().setFloat(row.key, *f);
    if (const std::string* s = std::get_if<2>(&row.stored)) world.prefs().setString(row.key, *s);
    testsupport::LogCapture log;
    EXPECT_TRUE(row.check());
    EXPECT_EQ(linesNaming(log, row.key), row.logged ? 1 : 0);
    const engine::PrefValue* kept = world.prefs().find(row.key);
    ASSERT_NE(kept, nullptr);
    // Reading a bad value must not repair it in the store; only the answer given to the caller
    // differs.
    EXPECT_TRUE(sameStored(*kept, row.stored));
  }
}

}  // namespace
