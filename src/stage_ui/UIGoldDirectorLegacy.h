#pragma once
// The older gold counter with a simpler effect: 15 coins burst out at once to random points around
// the reward's place over 0.25 s, then fly one after another (0.04 s apart) to the counter's coin
// over 0.45 s, bumping it as they land; the label counts for 0.6 s after a 0.7 s wait. No sound.
// Nothing in the game requests this effect; it stays for screens built on it.

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Label.h"
#include "stage_ui/InstanceStack.h"

/// The legacy gold counter, with a registry of its own.
class UIGoldDirectorLegacy : public Corvel::InstanceStack<UIGoldDirectorLegacy> {
  ENGINE_COMPONENT(UIGoldDirectorLegacy)
 public:
  /// Coins of every effect.
  static constexpr int NUM_COINS = 15;
  /// Seconds between two coins' flights.
  static constexpr float COIN_INTERVAL = 0.04f;
  /// Seconds of the burst.
  static constexpr float BURST_DURATION = 0.25f;
  /// Seconds of each coin's flight.
  static constexpr float FLIGHT_DURATION = 0.45f;
  /// Seconds before the count begins.
  static constexpr float COUNT_DELAY = 0.7f;

  /// Scale of the burst.
  float fxRadius = 1.0f;
  /// The counter's coin, where the coins land.
  engine::Handle<engine::Transform> iconGold;
  /// Template of each coin (a plain object).
  engine::Handle<const engine::Transform> prefabIconGold;
  /// The label when the counter lives in the world.
  engine::Handle<engine::WorldText> textGoldNonUI;
  /// The label when the counter lives on a canvas; the object's own label when none is given.
  engine::Handle<engine::Label> textGoldUI;
  /// The interface label in use (none when the world label is used).
  engine::Handle<engine::Label> textGold;

  /// Shows the gold balance, formatted "#,##0".
  void refresh() override;
  /// The legacy effect for `amount` gold already credited, from `worldPos`; `onComplete` (when
  /// present) once the count has ended and every legacy counter has been refreshed.
  void doFlyingGolds(engine::Vec3 worldPos, std::int32_t amount, std::function<void()> onComplete);

 protected:
  /// Chooses the label in use.
  void awake() override;
  /// Registers, then shows the balance.
  void onEnable() override;
  /// Points the references at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void showValue(std::int64_t value);
};
