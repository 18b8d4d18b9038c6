// The settings page: the sliders show the stored volumes, a moving slider changes the running
// sound and tells every sound player at once, and its value is stored when the slider is let go
// (or with each key step); the privacy policy opens the build's address through the URL service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeSupport.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/UrlOpener.h"
#include "home/PageViewSetting.h"
#include "shell/events/EventListener.h"
#include "shell/events/EventManager.h"
#include "shell/events/UpdateAudioVolumeEvent.h"
#include "shell/sound/GameSetting.h"

namespace {

// Counts volume events for as long as it lives. The destructor takes the listener off again,
// because the object sits on a test's stack and must not stay registered once it is gone.
struct VolumeEvents : EventListener<UpdateAudioVolumeEvent> {
  int heard = 0;
  VolumeEvents() { EventManager::AddListener<UpdateAudioVolumeEvent>(*this); }
  ~VolumeEvents() override { EventManager::RemoveListener<UpdateAudioVolumeEvent>(*this); }
  void OnEvent(UpdateAudioVolumeEvent) override { ++heard; }
};

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() {
    // The music volume is written before GameSetting::init() so that init can read it, and before
    // the page opens so that the slider starts there. The sound volume is left unset on purpose:
    // one test relies on its default of 1.
    engine::Prefs::SetFloat("music", 0.4f);
    engine::Prefs::Save();
    GameSetting::init();
    home.load(HomeScene::NAME);
    home.world->stepFrames(40);
    MainUIPanel::instance->goToPage(MainUIPanel::PAGE_SETTINGS_INDEX);
    home.world->stepSeconds(1);
  }
  static PageViewSetting& page() { return *PageViewSetting::instance; }
  // Turns a share of the slider's width into a pointer position. It takes two opposite corners of
  // the rectangle two levels above the fill, interpolates x between them and uses the middle
  // height, so a share of 0.5 gives the centre.
  engine::Vec2 along(engine::Slider& slider, float share) {
    const auto corners = slider.fillRect->parentRect()->parentRect()->worldCorners();
    return {corners[0].x + (corners[2].x - corners[0].x) * share, (corners[0].y + corners[2].y) * 0.5f};
  }

  testsupport::LogCapture quiet;
  hometest::HomeWorld home;
};

TEST_F(SettingsTest, TheSlidersShowTheStoredVolumes) {
  EXPECT_FLOAT_EQ(page().sliderMusic->value(), 0.4f);
  EXPECT_FLOAT_EQ(page().sliderSound->value(), 1.0f) << "absent: full volume";
  EXPECT_EQ(page().textMusic->text, "40%");
}

TEST_F(SettingsTest, AMovingSliderTakesEffectAtOnceAndIsStoredWhenLetGo) {
  VolumeEvents events;
  engine::Slider& music = *page().sliderMusic;
  // The press lands at 0.9, away from the stored 0.4, and each following move changes the value
  // again, so three moves must give at least three events. The press may add one of its own.
  home.world->input().injectPointerDown(along(music, 0.9f));
  home.world->stepFrames(1);
  for (float share : {0.8f, 0.6f, 0.5f}) {
    home.world->input().injectPointerMove(along(music, share));
    home.world->stepFrames(1);
  }
  EXPECT_NEAR(GameSetting::music, 0.5f, 0.02f) << "the volume follows the slider";
  EXPECT_GE(events.heard, 3) << "every sound player hears each change";
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("music", -1), 0.4f) << "nothing stored while held";
  home.world->input().injectPointerUp(along(music, 0.5f));
  home.world->stepFrames(1);
  // The stored value is compared with the running volume, not with 0.5, because a pointer position
  // only hits the share to within about 0.02.
  EXPECT_NEAR(engine::Prefs::GetFloat("music", -1), GameSetting::music, 1e-5f) << "stored on release";
}

// Two presses of Down end on row 1, the music slider. Right takes it from 0.4 to 0.5 and two
// presses of Left bring it to 0.3, so one step is 0.1. Three presses of Up leave the rows again,
// which is focus -1, and Left then belongs to the page bar.
TEST_F(SettingsTest, KeysMoveTheFocusMarkAndTheFocusedSliderInSteps) {
  using engine::Key;
  EXPECT_FALSE(page().focusMark->gameObject().activeSelf());
  stageuitest::pressKey(*home.world, Key::Down);
  stageuitest::pressKey(*home.world, Key::Down);
  EXPECT_EQ(page().focusedRow, 1);
  EXPECT_TRUE(page().focusMark->gameObject().activeSelf());
  stageuitest::pressKey(*home.world, Key::Right);
  EXPECT_NEAR(GameSetting::music, 0.5f, 1e-4f);
  EXPECT_NEAR(engine::Prefs::GetFloat("music", -1), 0.5f, 1e-4f);
  stageuitest::pressKey(*home.world, Key::Left);
  stageuitest::pressKey(*home.world, Key::Left);
  EXPECT_NEAR(GameSetting::music, 0.3f, 1e-4f);
  EXPECT_EQ(MainUIPanel::instance->currentPage, MainUIPanel::PAGE_SETTINGS_INDEX)
      << "the slider took the keys";
  stageuitest::pressKey(*home.world, Key::Up);
  stageuitest::pressKey(*home.world, Key::Up);
  stageuitest::pressKey(*home.world, Key::Up);
  EXPECT_EQ(page().focusedRow, -1);
  stageuitest::pressKey(*home.world, Key::Left);
  EXPECT_EQ(MainUIPanel::instance->currentPage, 2) << "without a focused slider Left switches pages";
}

TEST_F(SettingsTest, ThePrivacyPolicyOpensTheBuildsAddress) {
  std::vector<std::string> opened;
  // The launcher stands in for the system's, so no browser starts. It keeps a reference to a local
  // vector and is therefore replaced with an empty one straight after the tap, before that vector
  // goes away.
  engine::UrlOpener::setLauncher([&](const std::vector<std::string>& argv) {
    opened = argv;
    return true;
  });
  stageuitest::tap(*home.world, page().buttonPrivacy);
  engine::UrlOpener::setLauncher({});
  ASSERT_EQ(opened.size(), 2u);
  // The address is the second argument; the first is the program that would open it.
  EXPECT_EQ(opened[1], std::string(PageViewSetting::privacyPolicyUrl()));
  EXPECT_TRUE(engine::UrlOpener::isOpenable(opened[1]));
}

}  // namespace
