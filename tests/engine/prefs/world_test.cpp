// The static accessors game code uses act on the current world's store.

#include <gtest/gtest.h>

#include <string>

#include "PrefsTestSupport.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

// Writes go in through the static accessors and come out through world.prefs(), then the other way
// round for "diamonds". Checking across the two routes proves they share one store; a static write
// read back by a static call would not.
TEST(PrefsWorld, StaticAccessorsReadAndWriteTheCurrentWorldsStore) {
  World world;
  Prefs::SetInt("golds", 50);
  Prefs::SetFloat("music_volume", 0.25f);
  Prefs::SetString("hero_id", "archer");
  EXPECT_EQ(world.prefs().getInt("golds"), 50);
  EXPECT_EQ(world.prefs().getFloat("music_volume"), 0.25f);
  EXPECT_EQ(world.prefs().getString("hero_id"), "archer");

  world.prefs().setInt("diamonds", 7);
  EXPECT_EQ(Prefs::GetInt("diamonds"), 7);
  EXPECT_EQ(Prefs::GetInt("missing", 3), 3);
  // "golds" holds the int 50, and a float read of it gives the fallback -1 instead of converting
  // the number.
  EXPECT_EQ(Prefs::GetFloat("golds", -1.0f), -1.0f);
  EXPECT_EQ(Prefs::GetString("missing", "none"), "none");
  EXPECT_TRUE(Prefs::HasKey("hero_id"));

  Prefs::DeleteKey("hero_id");
  EXPECT_FALSE(world.prefs().hasKey("hero_id"));
  Prefs::DeleteAll();
  EXPECT_FALSE(world.prefs().hasKey("golds"));
  EXPECT_TRUE(Prefs::Save());
}

TEST(PrefsWorld, AWorldWithAFileKeepsWhatWasSaved) {
  prefs_test::LogCapture log;
  prefs_test::TempDir dir;
  WorldConfig config;
  config.prefsPath = dir.file("prefs.sqlite3");
  {
    // The inner scope destroys the first world before the second opens the same path. Because 999
    // is set after Save and 300 is what comes back, this also shows that destroying a world does
    // not write pending changes.
    World world(config);
    Prefs::SetInt("golds", 300);
    Prefs::SetString("hero_id", "knight");
    EXPECT_TRUE(Prefs::Save());
    Prefs::SetInt("golds", 999);  // never saved
  }
  World again(config);
  EXPECT_EQ(Prefs::GetInt("golds"), 300);
  EXPECT_EQ(Prefs::GetString("hero_id"), "knight");
  EXPECT_TRUE(log.lines().empty());
}

TEST(PrefsWorld, AccessorsFollowTheWorldThatIsCurrent) {
  World outer;
  Prefs::SetInt("where", 1);
  {
    // Constructing a World makes it current, and its destruction hands that role back to outer.
    // The key "where" therefore holds 2 in one store and 1 in the other at the same time.
    World inner;
    EXPECT_FALSE(Prefs::HasKey("where"));
    Prefs::SetInt("where", 2);
    EXPECT_EQ(outer.prefs().getInt("where"), 1);
  }
  EXPECT_EQ(Prefs::GetInt("where"), 1);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(PrefsWorld, AFlushGroupMakesItsChangesDurableTogetherAtItsEnd) {
  prefs_test::LogCapture log;
  prefs_test::TempDir dir;
  WorldConfig config;
  config.prefsPath = dir.file("prefs.sqlite3");
  World world(config);
  {
    Prefs::FlushGroup outer;
    Prefs::SetInt("golds", -1500);
    // Inside a group Save still returns true, although the write is put off until the outermost
    // group ends. Ending the inner group leaves the outer one open and writes nothing.
    EXPECT_TRUE(Prefs::Save());
    {
      Prefs::FlushGroup inner;
      Prefs::SetInt("collected_cardsh3", 7);
      Prefs::Save();
    }
    EXPECT_TRUE(Prefs::flushGroupOpen());
    // A separate Prefs on the same path sees only what has reached the file, not the values
    // pending in the world's store.
    Prefs file(config.prefsPath);
    EXPECT_FALSE(file.hasKey("golds")) << "nothing reaches the file while the group lives";
    EXPECT_FALSE(file.hasKey("collected_cardsh3"));
  }
  EXPECT_FALSE(Prefs::flushGroupOpen());
  Prefs file(config.prefsPath);
  EXPECT_EQ(file.getInt("golds"), -1500);
  EXPECT_EQ(file.getInt("collected_cardsh3"), 7);
  // A group in which nothing asked for a flush flushes nothing.
  {
    Prefs::FlushGroup quiet;
    Prefs::SetInt("never", 1);
  }
  Prefs later(config.prefsPath);
  EXPECT_FALSE(later.hasKey("never"));
}

}  // namespace
}  // namespace engine
