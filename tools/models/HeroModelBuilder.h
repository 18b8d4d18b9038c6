#pragma once
// Builds the hero models in code, the source of assets/Heroes/<id>.model: for each hero of the hero
// table, how it moves (the HeroMotion of its row) and how it is dressed (its look class), turned
// into a model tree with its animator, its HeroModel (or HeroModel2IdleStyle) and its timings and
// sounds.

#include <memory>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "models/HeroOutfit.h"

/// The hero model builders; static only.
class HeroModelBuilder {
 public:
  HeroModelBuilder() = delete;

  /// Adds a hero's body and gear under a model root.
  using Dress = HeroOutfit (*)(engine::GameObject& root);

  /// The look class of hero `id` (nullptr for an id without one).
  static Dress dressOf(std::string_view id);
  /// The animation states of hero `id`, built once and shared (nullptr for an unknown id).
  static std::shared_ptr<const engine::AnimatorController> controller(std::string_view id);
  /// The model tree of hero `id` (nullptr for an unknown id); its projectile comes from
  /// `resources` (registered by HeroModelAssets::registerWith).
  static std::unique_ptr<engine::GameObject> build(std::string_view id, engine::Resources& resources);
};
