#include "progress/wallets/StoredBalance.h"

#include <limits>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/StoredRead.h"
#include "progress/Saturating.h"

std::int32_t StoredBalance::value() {
  ensureLoaded();
  return value_;
}

void StoredBalance::load() {
  // Any 32-bit balance is sound (spends are checked by their callers, and a negative balance is
  // kept); only a value of another kind is refused.
  value_ = engine::readStoredInt(key_, {0, std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max(), "a whole number"});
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
  value_ = addSaturated(value_, amount);
  engine::Prefs::SetInt(key_, value_);
  engine::Prefs::Save();
}
