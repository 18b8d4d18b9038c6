#pragma once
// The demo scene (`--scene demo`): every primitive, material, sprite, particle effect and text style
// the renderer has, in one portrait view, with the interface layer drawn over it.

#include "engine/core/Math.h"

namespace engine {
class SceneManager;
class World;
}  // namespace engine

namespace examples {

/// Registers the demo under the name "demo".
void registerDemoScene(engine::SceneManager& scenes);
/// Builds the demo's objects in `world`.
void buildDemoScene(engine::World& world);

/// Places render tests look at, in world space.
namespace DemoLandmarks {
/// Centre of the unlit red box (its pixels are exactly kUnlitColor).
inline constexpr engine::Vec3 kUnlitBox{-0.65f, 0.45f, 1.3f};
/// The colour of every red box in the middle row.
inline constexpr engine::Color kUnlitColor = engine::Color::hex(0xe63946);
/// Centre of the lit red box beside it (same colour, shaded).
inline constexpr engine::Vec3 kLitBox{-1.95f, 0.45f, 1.3f};
/// Centre of the greyscale red box.
inline constexpr engine::Vec3 kGreyBox{0.65f, 0.45f, 1.3f};
/// The camera's background colour.
inline constexpr engine::Color kBackground = engine::Color::hex(0x16213e);
}  // namespace DemoLandmarks

}  // namespace examples
