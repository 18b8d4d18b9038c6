// The sound service: the rotation of its effect voices, the effects volume, the music fades and
// the rule that the first service stays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "support/SoundWorld.h"

namespace {

using soundtest::playing;
using soundtest::tone;

class SoundServiceTest : public ::testing::Test {
 protected:
  soundtest::SoundWorld sw;
  engine::World& world = sw.world;

  // Names of the clips on each effect voice, one inner list per voice in rotation order; an idle
  // voice gives an empty list.
  std::vector<std::vector<std::string>> voiceContents(const SoundManager& service) const {
    std::vector<std::vector<std::string>> out;
    for (const auto& v : service.soundSources) out.push_back(playing(*v));
    return out;
  }
};

TEST_F(SoundServiceTest, EffectsTakeTheVoicesInTurnAndWrapAround) {
  SoundManager& service = soundtest::makeService(world, 3);
  for (const char* name : {"a", "b", "c", "d"}) service.playClip(tone(name));

  using Names = std::vector<std::string>;
  // Four clips over three voices: a, b and c take voices 0, 1 and 2, then d wraps round to 0 and
  // joins a. The index names the voice for the next clip, so it ends at 1.
  EXPECT_EQ(voiceContents(service), (std::vector<Names>{{"a", "d"}, {"b"}, {"c"}}));
  EXPECT_EQ(service.soundSourceIndex, 1);
}

TEST_F(SoundServiceTest, AnEffectDoesNotCutWhatItsVoiceStillPlays) {
  SoundManager& service = soundtest::makeService(world, 1);
  // The clip lasts 2 s and only 0.05 s pass, so it is still playing when the single voice gets the
  // second one.
  service.playClip(tone("first", 2.0f));
  world.stepFrames(3);
  service.playClip(tone("second"));
  EXPECT_EQ(playing(*service.soundSources[0]), (std::vector<std::string>{"first", "second"}));
}

TEST_F(SoundServiceTest, AnEmptyClipPlaysNothingAndKeepsTheVoiceIndex) {
  SoundManager& service = soundtest::makeService(world, 3);
  service.playClip(tone("a"));
  service.playClip(nullptr);
  service.playLevelWin();  // no clip configured
  // Clip a moved the index from 0 to 1; neither the null clip nor the effect without a clip may
  // move it on, or b would miss voice 1.
  EXPECT_EQ(service.soundSourceIndex, 1);
  service.playClip(tone("b"));
  EXPECT_EQ(playing(*service.soundSources[1]), std::vector<std::string>{"b"});
}

TEST_F(SoundServiceTest, NamedEffectsPlayTheirOwnClips) {
  // As many voices as cases, so effect i lands on voice i and no voice gets a second clip.
  SoundManager& service = soundtest::makeService(world, 10);
  struct Case {
    engine::ClipRef SoundManager::*clip;
    void (SoundManager::*play)();
  };
  const std::vector<Case> cases = {
      {&SoundManager::buttonClick, &SoundManager::playButtonClick},
      {&SoundManager::levelLose, &SoundManager::playLevelLose},
      {&SoundManager::levelWin, &SoundManager::playLevelWin},
      {&SoundManager::leverSwitch, &SoundManager::playLeverSwitch},
      {&SoundManager::heroSlide, &SoundManager::playHeroSlide},
      {&SoundManager::waterSplash, &SoundManager::playWaterSplash},
      {&SoundManager::weaponPickup, &SoundManager::playWeaponPickup},
      {&SoundManager::resourceCollectFlying, &SoundManager::playResourceCollectFlying},
      {&SoundManager::uiOpen, &SoundManager::playUIOpen},
      {&SoundManager::uiClose, &SoundManager::playUIClose},
  };
  // The clips are all set, each under its own name, before the first is played, so a method that
  // played another field's clip would show up by name.
  for (size_t i = 0; i < cases.size(); ++i) service.*cases[i].clip = tone("clip " + std::to_string(i));
  for (size_t i = 0; i < cases.size(); ++i) {
    (service.*cases[i].play)();
    EXPECT_EQ(playing(*service.soundSources[i]), std::vector<std::string>{"clip " + std::to_string(i)})
        << "effect " << i;
  }
}

TEST_F(SoundServiceTest, EachEffectTakesTheEffectsVolumeWhenItStarts) {
  SoundManager& service = soundtest::makeService(world, 3);
  service.playClip(tone("loud"));
  GameSetting::soundFx = 0.5f;
  service.playClip(tone("quiet"));
  // The first voice keeps the volume it started with: changing the setting alone does not touch a
  // sound already running.
  EXPECT_FLOAT_EQ(service.soundSources[0]->volume(), 1.0f);
  EXPECT_FLOAT_EQ(service.soundSources[1]->volume(), 0.5f);
}

TEST_F(SoundServiceTest, TheEffectsSliderChangesEveryVoiceAndLaterEffects) {
  SoundManager& service = soundtest::makeService(world, 3);
  service.playClip(tone("a"));
  // What the settings page does while its slider moves.
  GameSetting::soundFx = 0.2f;
  // Both steps are needed. This call changes the voices at once, busy or idle, while playClip
  // takes its volume from the setting; with the setting left at 1 the next effect would be loud
  // again.
  service.setSoundVolume(0.2f);
  for (const auto& voice : service.soundSources) EXPECT_FLOAT_EQ(voice->volume(), 0.2f);
  service.playClip(tone("b"));
  EXPECT_FLOAT_EQ(service.soundSources[1]->volume(), 0.2f);
  EXPECT_FLOAT_EQ(service.musicSource->volume(), 1.0f);
}

TEST_F(SoundServiceTest, MusicStartsAtTheMusicVolumeAndLoopsWhenAsked) {
  SoundManager& service = soundtest::makeService(world, 1);
  GameSetting::music = 0.7f;
  service.playMusic(tone("theme", 5), true);
  EXPECT_EQ(playing(*service.musicSource), std::vector<std::string>{"theme"});
  EXPECT_FLOAT_EQ(service.musicSource->volume(), 0.7f);
  EXPECT_TRUE(service.musicSource->loop());
  // A null clip leaves the music as it was, so the false passed with it does not switch off the
  // loop either.
  service.playMusic(nullptr, false);
  EXPECT_EQ(playing(*service.musicSource), std::vector<std::string>{"theme"});
  EXPECT_TRUE(service.musicSource->loop());
}

TEST_F(SoundServiceTest, AFadeInStartsSilentAndReachesTheMusicVolumeAtItsEnd) {
  SoundManager& service = soundtest::makeService(world, 1);
  GameSetting::music = 0.8f;
  int completed = 0;
  service.playMusic(tone("theme", 5), true);
  service.fadeInMusic(0.5f, [&] { ++completed; });
  EXPECT_FLOAT_EQ(service.musicSource->volume(), 0.0f);

  world.stepFrames(15);  // half way, on a straight line
  // 15 frames are 0.25 s, half the fade, so 0.8 * 0.5 = 0.4. One frame moves the volume by 0.8 /
  // 30, about 0.027, so the tolerance allows for being one frame off.
  EXPECT_NEAR(service.musicSource->volume(), 0.4f, 0.03f);
  EXPECT_EQ(completed, 0);
  // 32 frames in all are 0.533 s, just past the 0.5 s fade.
  world.stepFrames(17);
  EXPECT_FLOAT_EQ(service.musicSource->volume(), 0.8f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(service.isMusicFading());
}

TEST_F(SoundServiceTest, AFadeOutLeavesTheMusicPlayingSilently) {
  SoundManager& service = soundtest::makeService(world, 1);
  int completed = 0;
  service.playMusic(tone("theme", 5), true);
  service.fadeOutMusic(0.5f, [&] { ++completed; });
  world.stepFrames(32);
  EXPECT_FLOAT_EQ(service.musicSource->volume(), 0.0f);
  EXPECT_EQ(completed, 1);
  // Fading out lowers only the volume; the clip stays on the source and is not stopped at the end.
  EXPECT_EQ(playing(*service.musicSource), std::vector<std::string>{"theme"});
}

TEST_F(SoundServiceTest, NewMusicDuringAFadeOutStopsTheFadeAndPlaysAtTheMusicVolume) {
  SoundManager& service = soundtest::makeService(world, 1);
  GameSetting::music = 0.9f;
  int fadeEnded = 0;
  service.playMusic(tone("home", 5), true);
  service.fadeOutMusic(1.0f, [&] { ++fadeEnded; });
  world.stepFrames(20);
  ASSERT_LT(service.musicSource->volume(), 0.9f);

  service.playMusic(tone("stage", 5), true);
  EXPECT_FLOAT_EQ(service.musicSource->volume(), 0.9f);
  // With the 20 frames before, this goes past the 60 frames of the 1 s fade, so a fade left
  // running would have pulled the volume down and called its callback.
  world.stepFrames(60);
  EXPECT_FLOAT_EQ(service.musicSource->volume(), 0.9f);
  EXPECT_EQ(fadeEnded, 0);
  EXPECT_EQ(playing(*service.musicSource), std::vector<std::string>{"stage"});
}

TEST_F(SoundServiceTest, ANewFadeReplacesTheRunningOne) {
  SoundManager& service = soundtest::makeService(world, 1);
  int fadeOutEnded = 0;
  service.playMusic(tone("theme", 5), true);
  service.fadeOutMusic(1.0f, [&] { ++fadeOutEnded; });
  world.stepFrames(10);
  service.fadeInMusic(0.25f, nullptr);
  // Ninety frames in all outlast both fades. Had the old one kept running, it would have ended by
  // now and been counted; a replaced fade drops its callback without calling it.
  world.stepFrames(80);
  EXPECT_FLOAT_EQ(service.musicSource->volume(), 1.0f);
  EXPECT_EQ(fadeOutEnded, 0);
}

TEST_F(SoundServiceTest, StopMusicEndsTheMusicAndItsFade) {
  SoundManager& service = soundtest::makeService(world, 1);
  service.playMusic(tone("theme", 5), true);
  service.fadeInMusic(0.5f, nullptr);
  world.stepFrames(5);
  service.stopMusic();
  // Which volume the stop leaves is not fixed here, only that it no longer moves: 40 more frames
  // would have carried the 30-frame fade to its end.
  const float volume = service.musicSource->volume();
  world.stepFrames(40);
  EXPECT_TRUE(playing(*service.musicSource).empty());
  EXPECT_FLOAT_EQ(service.musicSource->volume(), volume);
}

TEST_F(SoundServiceTest, ASecondServiceDestroysItselfAndTheFirstKeepsItsMusic) {
  SoundManager& first = soundtest::makeService(world, 2, "First service");
  first.playMusic(tone("home theme", 5), true);
  world.scenes().registerScene("Next",
                               [](engine::World& w) { soundtest::makeService(w, 2, "Second service"); });

  world.scenes().loadScene("Next");
  // Gives the scene change and the removal of the surplus service time to take effect before the
  // checks.
  world.stepFrames(2);

  EXPECT_EQ(SoundManager::instance, &first);
  EXPECT_EQ(world.find("Second service"), nullptr);
  ASSERT_NE(world.find("First service"), nullptr);
  EXPECT_EQ(playing(*first.musicSource), std::vector<std::string>{"home theme"});
}

TEST_F(SoundServiceTest, TheServiceGoesWithItsObject) {
  SoundManager& service = soundtest::makeService(world, 1);
  ASSERT_EQ(SoundManager::instance, &service);
  engine::destroy(service.gameObject());
  world.stepFrames(1);
  // The pointer must be cleared with the object, or the next service could take itself for a
  // second one and go.
  EXPECT_EQ(SoundManager::instance, nullptr);
  SoundManager& next = soundtest::makeService(world, 1, "Next service");
  EXPECT_EQ(SoundManager::instance, &next);
}

}  // namespace
