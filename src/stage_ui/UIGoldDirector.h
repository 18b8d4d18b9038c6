#pragma once
// A gold counter: a label that shows the gold balance and, when gold is earned, plays the collect
// effect (the flying sound, then the label counting up from the old balance to the new one).
//
// FIXME: the burst of coin icons flying to the counter belongs to the interface work; this counter
// plays the sound and the count only.

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "stage_ui/InstanceStack.h"

/// The gold counter; the registry's instance() is the counter on top.
class UIGoldDirector : public Corvel::InstanceStack<UIGoldDirector> {
  ENGINE_COMPONENT(UIGoldDirector)
 public:
  UIGoldDirector() = default;
  /// Copies the configuration; the copy is not registered and plays no effect.
  UIGoldDirector(const UIGoldDirector& other);

  /// Seconds before the count begins (the flight time of the icons).
  static constexpr float COLLECT_FX_DURATION = 1.0f;
  /// Number of coin icons of one effect; the count lasts NUM_ICONS x ICON_INTERVAL seconds.
  static constexpr int NUM_ICONS = 15;
  /// Seconds between two icons.
  static constexpr float ICON_INTERVAL = 0.08f;

  /// Scale of the burst.
  float fxRadius = 1.0f;
  /// The counter's icon, where the coins land.
  engine::Handle<engine::Transform> iconGold;
  /// The label in use.
  engine::Handle<engine::Label> textValue;

  /// Shows the balance, formatted "#,##0".
  void refresh() override;
  /// The collect effect for `amount` gold already credited to the wallet; `onComplete` (when
  /// present) after the count, once every counter has been refreshed.
  void showCollectingFx(engine::Vec3 worldPos, std::int32_t amount, std::function<void()> onComplete);

 protected:
  /// Takes the label of its own object when none is set.
  void awake() override;
  /// Registers, then shows the balance.
  void onEnable() override;
  /// Points the label and icon at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void showValue(std::int64_t value);
};
