#pragma once
// Builds the hero models in code, the source of assets/Heroes/<id>.model: for each hero of the hero
// table, how it moves (its HeroMotion) and how it is dressed (its look class), turned into a model
// tree with its animator, its HeroModel (or HeroModel2IdleStyle) and its timings and sounds.

#include <memory>
#include <span>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "models/HeroMotion.h"
#include "models/HeroOutfit.h"

/// The hero model builders; static only.
class HeroModelBuilder {
 public:
  HeroModelBuilder() = delete;

  /// How one hero is built.
  struct Recipe {
    /// The hero id of the hero table ("h1" ...).
    std::string_view id;
    /// How the hero moves, and when its blows land.
    HeroMotion motion;
    /// Adds the hero's body and gear under a model root.
    HeroOutfit (*dress)(engine::GameObject& root) = nullptr;
  };

  /// Every hero, in the order of the hero table.
  static std::span<const Recipe> recipes();
  /// The recipe of hero `id`, or nullptr.
  static const Recipe* find(std::string_view id);
  /// The animation states of hero `id`, built once and shared (nullptr for an unknown id).
  static std::shared_ptr<const engine::AnimatorController> controller(std::string_view id);
  /// The model tree of hero `id` (nullptr for an unknown id); its projectile comes from
  /// `resources` (registered by HeroModelAssets::registerWith).
  static std::unique_ptr<engine::GameObject> build(std::string_view id, engine::Resources& resources);
};
