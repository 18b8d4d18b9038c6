/*
 * Reads the stored game state once per process. awake stops a later copy before it touches
 * instance. initialiseGame checks a static flag, so a new instance made after the first is
 * destroyed does not read again.
 */
#include "home/InitScript.h"

#include "engine/core/Object.h"
#include "engine/core/Persistent.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "progress/GameProgress.h"
#include "progress/HeroHelper.h"
#include "progress/wallets/ChestKeyHelper.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"
#include "shell/sound/GameSetting.h"

namespace {

engine::Handle<InitScript>& slot() {
  static engine::Handle<InitScript> handle;
  return handle;
}

}  // namespace

bool InitScript::initialiseGame() {
  if (initialised_) return false;
  // Set before the reads, so a nested call returns false.
  initialised_ = true;
  readStoredState();
  return true;
}

void InitScript::readStoredState() {
  if (engine::World::currentOrNull()) engine::Time::setTargetFrameRate(TARGET_FRAME_RATE);
  HeroHelper::init();
  GameProgress::init();
  GoldHelper::initGolds();
  DiamondHelper::initDiamonds();
  HintHelper::init();
  ChestKeyHelper::init();
  GameSetting::init();
  // The tween engine grows its pools on demand: nothing to reserve.
}

void InitScript::awake() {
  if (!engine::keepFirstInstance(*this, slot())) return;
  instance = this;
  initialiseGame();
}

void InitScript::onDestroy() {
  // A later copy is destroyed too; without this test it would clear the survivor's instance and
  // slot.
  if (instance == this) {
    instance = nullptr;
    slot().reset();
  }
}
