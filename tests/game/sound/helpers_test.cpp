// The small sound helpers: a delayed action sound, the effects-volume dispatcher, the button click
// and the synthesiser's clips in the service.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/SoundLibrary.h"
#include "engine/ui/Button.h"
#include "shell/events/EventManager.h"
#include "shell/events/UpdateAudioVolumeEvent.h"
#include "shell/sound/ActionSound.h"
#include "shell/sound/ButtonSoundAgent.h"
#include "shell/sound/GameSounds.h"
#include "shell/sound/SoundNames.h"
#include "shell/sound/SoundVolumeDispatcher.h"
#include "support/SoundWorld.h"

namespace {

using soundtest::playing;
using soundtest::tone;

/// Any live component can own an action sound's wait.
class Owner : public engine::Component {
  ENGINE_COMPONENT(Owner)
};

class SoundHelpersTest : public ::testing::Test {
 protected:
  soundtest::SoundWorld sw;
  // A reference into sw, so it has to stay declared after it: members are initialised in the order
  // of declaration.
  engine::World& world = sw.world;
};

TEST_F(SoundHelpersTest, AnActionSoundPlaysAfterItsDelay) {
  SoundManager& service = soundtest::makeService(world, 2);
  Owner& owner = world.createObject("Model").addComponent<Owner>();
  const ActionSound sound{tone("swing"), 0.25f};
  sound.play(owner);

  // Frames are 1/60 s, so the 0.25 s delay ends around frame 15. After 14 frames (0.233 s) nothing
  // may be heard, and after 16 (0.267 s) the clip must be on the first voice; the exact frame is
  // left open.
  world.stepFrames(14);
  EXPECT_TRUE(playing(*service.soundSources[0]).empty());
  world.stepFrames(2);
  EXPECT_EQ(playing(*service.soundSources[0]), std::vector<std::string>{"swing"});
}

TEST_F(SoundHelpersTest, AnActionSoundIsDroppedWhenItsOwnerGoesFirst) {
  struct Case {
    const char* what;
    void (*end)(Owner&);
  };
  const std::vector<Case> cases = {
      {"deactivated", [](Owner& o) { o.gameObject().setActive(false); }},
      {"destroyed", [](Owner& o) { engine::destroy(o.gameObject()); }},
  };
  for (const Case& c : cases) {
    // Each case gets its own world and service, so a clip played in one case can't show up in the
    // other.
    soundtest::SoundWorld local;
    SoundManager& service = soundtest::makeService(local.world, 1);
    Owner& owner = local.world.createObject("Model").addComponent<Owner>();
    // The record is a temporary that is gone at the end of this statement; only the wait on the
    // owner is left to run.
    ActionSound{tone("death"), 0.2f}.play(owner);
    local.world.stepFrames(3);
    // Three frames have used 0.05 s of the 0.2 s delay, so the owner goes while the wait is
    // pending. The thirty frames after it run well past the time at which the clip would have
    // started.
    c.end(owner);
    local.world.stepFrames(30);
    EXPECT_TRUE(playing(*service.soundSources[0]).empty()) << c.what;
  }
}

TEST_F(SoundHelpersTest, AnActionSoundOutlivesTheRecordThatStartedIt) {
  SoundManager& service = soundtest::makeService(world, 1);
  Owner& owner = world.createObject("Model").addComponent<Owner>();
  {
    const ActionSound shortLived{tone("shot"), 0.1f};
    shortLived.play(owner);
  }
  // Ten frames are 0.167 s, past the 0.1 s delay. The record went out of scope before the first of
  // them, so the wait must not refer back to it for the clip.
  world.stepFrames(10);
  EXPECT_EQ(playing(*service.soundSources[0]), std::vector<std::string>{"shot"});
}

TEST_F(SoundHelpersTest, AnActionSoundWithoutServiceOrClipDoesNothing) {
  Owner& owner = world.createObject("Model").addComponent<Owner>();
  ActionSound{tone("lonely"), 0.0f}.play(owner);
  world.stepFrames(3);  // no service: nothing to play on, and nothing breaks
  SoundManager& service = soundtest::makeService(world, 1);
  ActionSound{nullptr, 0.0f}.play(owner);
  world.stepFrames(3);
  EXPECT_TRUE(playing(*service.soundSources[0]).empty());
  // An empty clip must not use up a voice's turn, so the rotation still points at the first voice.
  EXPECT_EQ(service.soundSourceIndex, 0);
}

TEST_F(SoundHelpersTest, ADispatcherAppliesTheStoredEffectsVolumeWhenEnabled) {
  GameSetting::soundFx = 0.3f;
  engine::GameObject& go = world.createObject("Waterfall");
  // The object is inactive while its components are added, so the dispatcher is not enabled yet
  // and the source keeps its full volume until setActive(true).
  go.setActive(false);
  auto& source = go.addComponent<engine::AudioSource>();
  go.addComponent<SoundVolumeDispatcher>();
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
  go.setActive(true);
  EXPECT_FLOAT_EQ(source.volume(), 0.3f);
}

TEST_F(SoundHelpersTest, ADispatcherFollowsVolumeChangesOnlyWhileEnabled) {
  engine::GameObject& go = world.createObject("Waterfall");
  auto& source = go.addComponent<engine::AudioSource>();
  auto& dispatcher = go.addComponent<SoundVolumeDispatcher>();

  GameSetting::soundFx = 0.6f;
  GameSetting::music = 0.1f;
  // The dispatcher reads soundFx again on this event. The two volumes differ so that taking the
  // wrong one would show.
  EventManager::TriggerEvent(UpdateAudioVolumeEvent{});
  EXPECT_FLOAT_EQ(source.volume(), 0.6f);  // the effects volume, never the music's

  dispatcher.setEnabled(false);
  GameSetting::soundFx = 0.4f;
  EventManager::TriggerEvent(UpdateAudioVolumeEvent{});
  EXPECT_FLOAT_EQ(source.volume(), 0.6f);
  EXPECT_FALSE(EventManager::SubscriptionExists<UpdateAudioVolumeEvent>(dispatcher));

  // The change to 0.4 was missed while disabled; enabling reads the stored value again, so no new
  // event is needed to catch up.
  dispatcher.setEnabled(true);
  EXPECT_FLOAT_EQ(source.volume(), 0.4f);
}

TEST_F(SoundHelpersTest, ADestroyedDispatcherNoLongerListens) {
  engine::GameObject& go = world.createObject("Waterfall");
  go.addComponent<engine::AudioSource>();
  go.addComponent<SoundVolumeDispatcher>();
  // Compared as a difference, because other subscribers to the same event may exist.
  const auto before = EventManager::subscriberCount(typeid(UpdateAudioVolumeEvent));
  engine::destroy(go);
  world.stepFrames(1);
  EXPECT_EQ(EventManager::subscriberCount(typeid(UpdateAudioVolumeEvent)), before - 1);
  // No check follows: the call itself must get through without reaching the destroyed component.
  EventManager::TriggerEvent(UpdateAudioVolumeEvent{});
}

TEST_F(SoundHelpersTest, AButtonWithAnAgentClicksWhileTheAgentIsEnabled) {
  SoundManager& service = soundtest::makeService(world, 1);
  service.buttonClick = tone("click");
  engine::GameObject& go = world.createObject("Button");
  auto& button = go.addComponent<engine::Button>();
  auto& agent = go.addComponent<ButtonSoundAgent>();

  button.click();
  EXPECT_EQ(playing(*service.soundSources[0]), std::vector<std::string>{"click"});
  agent.setEnabled(false);
  button.click();
  // Still one entry: no frame has passed since the first click, so a second sound would be listed
  // next to it.
  EXPECT_EQ(playing(*service.soundSources[0]), std::vector<std::string>{"click"});
  EXPECT_EQ(button.onClick.listenerCount(), 0);
}

TEST_F(SoundHelpersTest, TheServiceCarriesEveryNamedClipOfTheSynthesiser) {
  SoundManager& service = GameSounds::createService(world);
  namespace s = sounds;
  const std::vector<std::pair<engine::ClipRef, std::string_view>> expected = {
      {service.buttonClick, s::kButtonClick},
      {service.levelLose, s::kLevelLose},
      {service.levelWin, s::kLevelWin},
      {service.leverSwitch, s::kLeverSwitch},
      {service.heroSlide, s::kHeroSlide},
      {service.waterSplash, s::kWaterSplash},
      {service.weaponPickup, s::kWeaponPickup},
      {service.resourceCollectFlying, s::kCoinFlight},
      {service.uiOpen, s::kUiOpen},
      {service.uiClose, s::kUiClose},
  };
  for (const auto& [clip, name] : expected) {
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name(), name);
    // The clip may still be on its way; once made, the library's clip is the service's, with samples.
    EXPECT_EQ(GameSounds::library().get(name), clip) << name;
    EXPECT_GT(clip->frames(), 0) << name;
  }
  EXPECT_EQ(service.soundSources.size(), static_cast<size_t>(GameSounds::NUM_EFFECT_VOICES));
  ASSERT_NE(service.musicSource.get(), nullptr);
  EXPECT_EQ(service.musicSource->bus(), engine::AudioBus::Music);
  // A second call hands back the service that is already there instead of building another.
  EXPECT_EQ(&GameSounds::createService(world), &service);
}

}  // namespace
