#pragma once
// The interface demo (`--scene ui-demo`): one portrait screen holding every widget of the interface
// layer as the game uses them: wallet counters, a chapter banner with a stage progress bar, HUD
// buttons with badges, a small board whose characters carry world-space labels, a paged card with a
// scrolling shop list, a grid of chests and a settings page with sliders and rich text, a tab bar,
// a pause window with a fading backdrop and a toast.

namespace engine {
class SceneManager;
class SpriteAtlas;
class World;
}  // namespace engine

namespace examples {

/// Registers the interface demo under the name "ui-demo" (and the model-in-ui demo beside it), showing icons
/// from `icons` by name (the program's own; it must outlive the scenes). Without icons the places of the
/// icons stay empty.
void registerUiDemoScene(engine::SceneManager& scenes, const engine::SpriteAtlas* icons = nullptr);
/// Builds the interface demo's objects in `world`, with icons from `icons`.
void buildUiDemoScene(engine::World& world, const engine::SpriteAtlas* icons = nullptr);

}  // namespace examples
