#pragma once
// The gold counter: it shows the gold balance and plays the collect effect with 15 coins whatever
// the amount, counting for 1.2 s (see CollectDirector).

#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "stage_ui/CollectDirector.h"

/// A gold counter; the registry's instance() is the counter on top.
class UIGoldDirector : public Corvel::CollectDirector<UIGoldDirector> {
  ENGINE_COMPONENT(UIGoldDirector)
 public:
  /// Coins of every gold effect.
  static constexpr int NUM_ICONS = 15;
  /// The default flying-coin template.
  static constexpr std::string_view PATH_FX_ICON = "Prefabs/FxIconGold";

  /// The counter's coin, where the coins land.
  engine::Handle<engine::Transform> iconGold;

  /// The gold balance.
  std::int32_t walletValue() const override;
  /// Always NUM_ICONS.
  int iconCount(std::int32_t amount) const override;
  /// `iconGold`.
  engine::Transform* counterIcon() const override { return iconGold.get(); }
  /// PATH_FX_ICON.
  std::string_view defaultIconPath() const override { return PATH_FX_ICON; }

 protected:
  /// Lets the stage fly its coins to the counter on top.
  void awake() override;
  /// Points the coin at its copy when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;
};
