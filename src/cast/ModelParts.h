#pragma once
// Helpers that build the cast's looks out of the renderer's primitives: every part is a child object
// with a mesh renderer and no collider, so the planners' rays never meet a model.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Primitives.h"

/// Builds model parts; static only.
class ModelParts {
 public:
  ModelParts() = delete;

  /// A lit primitive child of `parent` placed at `position`, sized by `scale`, turned by `euler`.
  static engine::GameObject& part(engine::GameObject& parent, std::string name, engine::PrimitiveType type,
                                  engine::Color color, engine::Vec3 position, engine::Vec3 scale,
                                  engine::Vec3 euler = {});
  /// A lit box child whose edges are rounded by `radius` (0..0.5 of the unit box).
  static engine::GameObject& rounded(engine::GameObject& parent, std::string name, float radius,
                                     engine::Color color, engine::Vec3 position, engine::Vec3 scale,
                                     engine::Vec3 euler = {});
  /// An unlit primitive child drawn at full colour, for eyes, gems and magic that glow.
  static engine::GameObject& glow(engine::GameObject& parent, std::string name, engine::PrimitiveType type,
                                  engine::Color color, engine::Vec3 position, engine::Vec3 scale,
                                  engine::Vec3 euler = {});
  /// An empty child that a group of parts turns about.
  static engine::GameObject& pivot(engine::GameObject& parent, std::string name, engine::Vec3 position,
                                   engine::Vec3 euler = {});
  /// `color` made lighter (amount > 0) or darker (amount < 0), amount in -1..1.
  static engine::Color shade(engine::Color color, float amount);
};
