#include "progress/wallets/GoldHelper.h"

#include "engine/prefs/Prefs.h"

std::int32_t GoldHelper::gold() {
  ensureLoaded();
  return gold_;
}

void GoldHelper::initGolds() {
  gold_ = engine::Prefs::GetInt(KEY_GOLDS, 0);
  loaded_ = true;
}

void GoldHelper::ensureLoaded() {
  if (!loaded_) initGolds();
}

void GoldHelper::update(std::int32_t amount) {
  if (amount == 0) return;
  ensureLoaded();
  gold_ += amount;
  engine::Prefs::SetInt(KEY_GOLDS, gold_);
  engine::Prefs::Save();
}

std::int32_t GoldHelper::calculateRewards(std::int32_t stageIndex) { return stageIndex / 100 * 50 + 50; }
