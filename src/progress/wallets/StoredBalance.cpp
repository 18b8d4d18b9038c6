#include "progress/wallets/StoredBalance.h"

#include "engine/prefs/Prefs.h"

std::int32_t StoredBalance::value() {
  ensureLoaded();
  return value_;
}

void StoredBalance::load() {
  value_ = engine::Prefs::GetInt(key_, 0);
  loaded_ = true;
}

void StoredBalance::ensureLoaded() {
  if (!loaded_) load();
}

void StoredBalance::add(std::int32_t amount) {
  if (amount == 0) return;
  addAndStore(amount);
}

void StoredBalance::addAndStore(std::int32_t amount) {
  ensureLoaded();
  value_ += amount;
  engine::Prefs::SetInt(key_, value_);
  engine::Prefs::Save();
}
