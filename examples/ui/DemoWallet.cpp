/*
 * Keeps balances and their counter labels in step: a successful spend lowers one balance and
 * rewrites the counters, a refused one changes nothing. Code that sets a balance directly must
 * call refresh() itself.
 */
#include "examples/ui/DemoWallet.h"

#include <cstdlib>

#include "engine/ui/Label.h"

namespace examples {

// The demos are written in the engine's own terms.
using namespace engine;

std::string DemoWallet::grouped(int value) {
  std::string digits = std::to_string(std::abs(value));
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: in 12450 only index 2
    // qualifies, giving 12,450.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

bool DemoWallet::spend(DemoCurrency currency, int amount) {
  int& balance = currency == DemoCurrency::Gold ? gold : diamonds;
  if (balance < amount) return false;
  balance -= amount;
  refresh();
  return true;
}

void DemoWallet::refresh() {
  if (Label* l = goldLabel.get()) l->text = grouped(gold);
  if (Label* l = diamondLabel.get()) l->text = grouped(diamonds);
  if (Label* l = hintLabel.get()) l->text = "x" + grouped(hints);
}

void DemoWallet::remapReferences(const ReferenceMap& map) {
  map.remap(goldLabel);
  map.remap(diamondLabel);
  map.remap(hintLabel);
}

}  // namespace examples
