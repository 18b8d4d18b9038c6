#pragma once
// The diamond counter: it shows the diamond balance and plays the collect effect with one icon per
// diamond, at most 15 (see CollectDirector).

#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "stage_ui/CollectDirector.h"

/// A diamond counter; the registry's instance() is the counter on top.
class UIDiamondDirector : public Corvel::CollectDirector<UIDiamondDirector> {
  ENGINE_COMPONENT(UIDiamondDirector)
 public:
  /// The most icons of one effect.
  static constexpr int MAX_ICONS = 15;
  /// The default flying-diamond template.
  static constexpr std::string_view PATH_FX_ICON = "Prefabs/FxIconDiamond";

  /// The counter's diamond, where the diamonds land.
  engine::Handle<engine::Transform> iconDiamond;

  /// The diamond balance.
  std::int32_t walletValue() const override;
  /// min(amount, MAX_ICONS), never below 0.
  int iconCount(std::int32_t amount) const override;
  /// `iconDiamond`.
  engine::Transform* counterIcon() const override { return iconDiamond.get(); }
  /// PATH_FX_ICON.
  std::string_view defaultIconPath() const override { return PATH_FX_ICON; }

 protected:
  /// Points the diamond at its copy when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;
};
