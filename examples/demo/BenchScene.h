#pragma once
// The load the frame benchmarks measure (`--scene bench`): a board of 300 blocks, ten characters
// whose limbs are animated every frame, and an interface layer of panels, labels and buttons.

namespace engine {
class SceneManager;
class World;
}  // namespace engine

namespace examples {

/// Registers the scene under the name "bench".
void registerBenchScene(engine::SceneManager& scenes);
/// Builds the scene's objects in `world`.
void buildBenchScene(engine::World& world);

}  // namespace examples
