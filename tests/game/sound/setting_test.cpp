// The stored volume settings.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "shell/sound/GameSetting.h"
#include "support/TempDir.h"

namespace {

class GameSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.file("prefs.sqlite3");
    // Half is neither the default nor a value the tests below store, so a check can't pass on a
    // value that init() left untouched.
    GameSetting::soundFx = 0.5f;
    GameSetting::music = 0.5f;
  }
  testsupport::TempDir dir{"settings"};
  std::string path;
};

TEST_F(GameSettingTest, AFirstStartHasBothVolumesFull) {
  engine::World world(engine::WorldConfig{"", path, 0});
  GameSetting::init();
  EXPECT_FLOAT_EQ(GameSetting::soundFx, 1.0f);
  EXPECT_FLOAT_EQ(GameSetting::music, 1.0f);
  // Reading the defaults must not store them, so the keys stay absent after init().
  EXPECT_FALSE(engine::Prefs::HasKey("sound_fx"));
  EXPECT_FALSE(engine::Prefs::HasKey("music"));
}

TEST_F(GameSettingTest, StoredVolumesAreFlushedAndReadOnTheNextStart) {
  {
    engine::World world(engine::WorldConfig{"", path, 0});
    GameSetting::setSoundFxVolume(0.25f);
    GameSetting::setMusicVolume(0.75f);
    // Read from the file by a second store: the values have reached the disk.
    engine::Prefs disk(path);
    EXPECT_FLOAT_EQ(disk.getFloat("sound_fx", -1), 0.25f);
    EXPECT_FLOAT_EQ(disk.getFloat("music", -1), 0.75f);
  }
  // Overwrites what the setters left in memory, so the values checked at the end can only come
  // from the file.
  GameSetting::soundFx = 1;
  GameSetting::music = 1;
  engine::World restarted(engine::WorldConfig{"", path, 0});
  GameSetting::init();
  EXPECT_FLOAT_EQ(GameSetting::soundFx, 0.25f);
  EXPECT_FLOAT_EQ(GameSetting::music, 0.75f);
}

TEST_F(GameSettingTest, StoredVolumesOutsideTheRangeAreBroughtBack) {
  struct Case {
    float stored;
    float read;
  };
  // Volumes are held to 0..1, so 7.5 reads as 1 and -2 as 0. NaN compares false with both bounds,
  // so a plain clamp could let it through; it has to come out as full volume.
  const std::vector<Case> cases = {
      {0.4f, 0.4f},
      {0.0f, 0.0f},
      {1.0f, 1.0f},
      {7.5f, 1.0f},
      {-2.0f, 0.0f},
      {std::numeric_limits<float>::quiet_NaN(), 1.0f},
      {std::numeric_limits<float>::infinity(), 1.0f},
  };
  engine::World world;
  for (const Case& c : cases) {
    engine::Prefs::SetFloat("sound_fx", c.stored);
    engine::Prefs::SetFloat("music", c.stored);
    GameSetting::init();
    EXPECT_FLOAT_EQ(GameSetting::soundFx, c.read) << "stored " << c.stored;
    EXPECT_FLOAT_EQ(GameSetting::music, c.read) << "stored " << c.stored;
  }
}

TEST_F(GameSettingTest, AValueOfAnotherKindReadsAsTheDefault) {
  engine::World world;
  engine::Prefs::SetString("music", "loud");
  // An integer 0 would be a valid volume if it were converted, yet the result is 1: the stored
  // kind has to match too.
  engine::Prefs::SetInt("sound_fx", 0);
  GameSetting::init();
  EXPECT_FLOAT_EQ(GameSetting::music, 1.0f);
  EXPECT_FLOAT_EQ(GameSetting::soundFx, 1.0f);
}

}  // namespace
