#pragma once
// The hint counter: it shows the hint count and plays the collect effect with one icon per hint,
// at most 15 (see CollectDirector). Its world-space label is the director's textValueNonUI.

#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "stage_ui/CollectDirector.h"

/// A hint counter; the registry's instance() is the counter on top.
class UIHintDirector : public Corvel::CollectDirector<UIHintDirector> {
  ENGINE_COMPONENT(UIHintDirector)
 public:
  /// The most icons of one effect.
  static constexpr int MAX_ICONS = 15;
  /// The default flying-bulb template.
  static constexpr std::string_view PATH_FX_ICON = "Prefabs/FxIconHint";

  /// The counter's bulb, where the bulbs land.
  engine::Handle<engine::Transform> iconHint;

  /// The hint count.
  std::int32_t walletValue() const override;
  /// min(amount, MAX_ICONS), never below 0.
  int iconCount(std::int32_t amount) const override;
  /// `iconHint`.
  engine::Transform* counterIcon() const override { return iconHint.get(); }
  /// PATH_FX_ICON.
  std::string_view defaultIconPath() const override { return PATH_FX_ICON; }

 protected:
  /// Points the bulb at its copy when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;
};
