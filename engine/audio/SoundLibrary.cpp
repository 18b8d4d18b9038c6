#include "engine/audio/SoundLibrary.h"

#include <algorithm>

#include "engine/audio/SoundNames.h"
#include "engine/audio/synth/SoundRecipes.h"
#include "engine/audio/synth/Themes.h"

namespace engine {

namespace {

template <SoundBuffer (*Make)(int)>
ClipRef effect(int sampleRate, const std::string& name) {
  SoundBuffer sound = Make(sampleRate);
  // Recipes leave room for their tails; what is left below -80 dB is only memory.
  sound.trimSilence(1e-4f, 0.005);
  sound.fadeOut(0.005);
  return sound.toClip(name);
}

ClipRef homeTheme(int sampleRate, const std::string& name) {
  return homeThemeSong().render(name, sampleRate, homeThemeMix());
}

ClipRef stageTheme(int sampleRate, const std::string& name) {
  return stageThemeSong().render(name, sampleRate, stageThemeMix());
}

}  // namespace

std::span<const SoundLibrary::Entry> SoundLibrary::catalogue() {
  using namespace sounds;
  static const std::vector<Entry> entries = {
      {kButtonClick, false, effect<makeButtonClick>},
      {kUiOpen, false, effect<makeUiOpen>},
      {kUiClose, false, effect<makeUiClose>},
      {kLevelWin, false, effect<makeLevelWin>},
      {kLevelLose, false, effect<makeLevelLose>},
      {kCoinFlight, false, effect<makeCoinFlight>},
      {kChestOpen, false, effect<makeChestOpen>},
      {kStarChime, false, effect<makeStarChime>},
      {kHeroSlide, false, effect<makeHeroSlide>},
      {kWaterSplash, false, effect<makeWaterSplash>},
      {kLeverSwitch, false, effect<makeLeverSwitch>},
      {kWeaponPickup, false, effect<makeWeaponPickup>},
      {kSwordSwing, false, effect<makeSwordSwing>},
      {kSwordHit, false, effect<makeSwordHit>},
      {kBowShot, false, effect<makeBowShot>},
      {kArrowHit, false, effect<makeArrowHit>},
      {kMagicShot, false, effect<makeMagicShot>},
      {kHeroDeath, false, effect<makeHeroDeath>},
      {kGhostAttack, false, effect<makeGhostAttack>},
      {kGhostPanic, false, effect<makeGhostPanic>},
      {kGhostDeath, false, effect<makeGhostDeath>},
      {kMummyAttack, false, effect<makeMummyAttack>},
      {kMummyPanic, false, effect<makeMummyPanic>},
      {kMummyDeath, false, effect<makeMummyDeath>},
      {kOrcAttack, false, effect<makeOrcAttack>},
      {kOrcPanic, false, effect<makeOrcPanic>},
      {kOrcDeath, false, effect<makeOrcDeath>},
      {kSkeletonAttack, false, effect<makeSkeletonAttack>},
      {kSkeletonAttack2, false, effect<makeSkeletonAttack2>},
      {kSkeletonPanic, false, effect<makeSkeletonPanic>},
      {kSkeletonDeath, false, effect<makeSkeletonDeath>},
      {kSkeletonCollapse, false, effect<makeSkeletonCollapse>},
      {kWerewolfAttack, false, effect<makeWerewolfAttack>},
      {kWerewolfPanic, false, effect<makeWerewolfPanic>},
      {kWerewolfDeath, false, effect<makeWerewolfDeath>},
      {kWerewolfHowl, false, effect<makeWerewolfHowl>},
      {kMonsterAttack, false, effect<makeMonsterAttack>},
      {kMonsterPanic, false, effect<makeMonsterPanic>},
      {kMonsterDeath, false, effect<makeMonsterDeath>},
      {kMusicHome, true, homeTheme},
      {kMusicStage, true, stageTheme},
  };
  return entries;
}

bool SoundLibrary::has(std::string_view name) {
  const auto entries = catalogue();
  return std::any_of(entries.begin(), entries.end(), [name](const Entry& e) { return e.name == name; });
}

SoundLibrary::SoundLibrary(int sampleRate) : sampleRate_(sampleRate), slots_(catalogue().size()) {}

SoundLibrary::~SoundLibrary() {
  for (std::jthread& w : workers_) w.request_stop();
  workers_.clear();  // joins each after the clip it is working on
}

ClipRef SoundLibrary::produce(size_t i, std::unique_lock<std::mutex>& lock) {
  Slot& slot = slots_[i];
  if (slot.state == State::Pending) {
    slot.state = State::Rendering;
    const Entry& entry = catalogue()[i];
    // Rendering takes a while; nobody else touches this slot while it is marked as rendering.
    lock.unlock();
    ClipRef clip = entry.recipe(sampleRate_, std::string(entry.name));
    lock.lock();
    slot.clip = std::move(clip);
    slot.state = State::Ready;
    ready_.notify_all();
  }
  ready_.wait(lock, [&] { return slot.state == State::Ready; });
  return slot.clip;
}

ClipRef SoundLibrary::get(std::string_view name) {
  const auto entries = catalogue();
  const auto it =
      std::find_if(entries.begin(), entries.end(), [name](const Entry& e) { return e.name == name; });
  if (it == entries.end()) return nullptr;
  std::unique_lock lock(mutex_);
  return produce(static_cast<size_t>(it - entries.begin()), lock);
}

bool SoundLibrary::isReady(std::string_view name) const {
  const auto entries = catalogue();
  const auto it =
      std::find_if(entries.begin(), entries.end(), [name](const Entry& e) { return e.name == name; });
  if (it == entries.end()) return false;
  std::lock_guard lock(mutex_);
  return slots_[static_cast<size_t>(it - entries.begin())].state == State::Ready;
}

void SoundLibrary::renderAll() {
  std::unique_lock lock(mutex_);
  for (size_t i = 0; i < slots_.size(); ++i) produce(i, lock);
}

void SoundLibrary::startBackgroundRender() {
  std::vector<std::jthread> finished;
  {
    std::lock_guard lock(mutex_);
    if (runningWorkers_ > 0) return;
    finished.swap(workers_);
    // The music loops take far longer than all the effects together, so they get a thread of their own.
    for (const bool music : {false, true}) {
      ++runningWorkers_;
      workers_.emplace_back([this, music](std::stop_token stop) {
        std::unique_lock workerLock(mutex_);
        for (size_t i = 0; i < slots_.size() && !stop.stop_requested(); ++i)
          if (catalogue()[i].music == music) produce(i, workerLock);
        --runningWorkers_;
      });
    }
  }
  // Threads of an earlier render have ended their work; joining them here is immediate.
  finished.clear();
}

void SoundLibrary::release(std::string_view name) {
  const auto entries = catalogue();
  const auto it =
      std::find_if(entries.begin(), entries.end(), [name](const Entry& e) { return e.name == name; });
  if (it == entries.end()) return;
  ClipRef dropped;
  {
    std::lock_guard lock(mutex_);
    Slot& slot = slots_[static_cast<size_t>(it - entries.begin())];
    if (slot.state != State::Ready) return;
    dropped = std::move(slot.clip);
    slot.state = State::Pending;
  }
  // The memory goes (if no voice holds the clip) outside the lock.
}

void SoundLibrary::waitUntilReady() { renderAll(); }

}  // namespace engine
