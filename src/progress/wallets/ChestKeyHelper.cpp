/*
 * Keeps two separate chest key counts, each in its own StoredBalance that is reached through
 * golden() or legendary(), so a count used before init() loads itself.
 */
#include "progress/wallets/ChestKeyHelper.h"

#include "progress/wallets/StoredBalance.h"

namespace {

// A reference to the same static object on each call, so reads and updates share one count.
StoredBalance& golden() {
  static StoredBalance keys{ChestKeyHelper::KEY_GOLDEN};
  return keys;
}

StoredBalance& legendary() {
  static StoredBalance keys{ChestKeyHelper::KEY_LEGENDARY};
  return keys;
}

}  // namespace

std::int32_t ChestKeyHelper::gKeys() { return golden().value(); }

std::int32_t ChestKeyHelper::lKeys() { return legendary().value(); }

void ChestKeyHelper::init() {
  golden().load();
  legendary().load();
}

void ChestKeyHelper::updateGoldenKey(std::int32_t amount) { golden().addAndStore(amount); }

void ChestKeyHelper::updateLegendaryKey(std::int32_t amount) { legendary().addAndStore(amount); }
