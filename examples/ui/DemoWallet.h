#pragma once
// The ui-demo's wallet: gold, diamonds and hints shown on the counters at the top, spent by the
// shop's buttons.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}  // namespace engine

namespace examples {

/// What a demo price is paid in.
enum class DemoCurrency { Gold, Diamonds };

class DemoWallet : public engine::Component {
  ENGINE_COMPONENT(DemoWallet)
 public:
  /// Balances and the counters that show them.
  int gold = 12450;
  int diamonds = 320;
  int hints = 5;
  engine::Handle<engine::Label> goldLabel;
  engine::Handle<engine::Label> diamondLabel;
  engine::Handle<engine::Label> hintLabel;

  /// Takes `amount` when there is enough (and refreshes the counters); false otherwise.
  bool spend(DemoCurrency currency, int amount);
  /// Writes the balances to the counters.
  void refresh();
  /// A whole number with thousands separated by commas ("12,450").
  static std::string grouped(int value);

 protected:
  void start() override { refresh(); }
  void remapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace examples
