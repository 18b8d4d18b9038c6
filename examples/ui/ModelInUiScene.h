#pragma once
// The model-in-interface demo (`--scene model-in-ui`): a figure turning inside a sliding window of
// the interface, seen through a camera of its own. The window clips it to its edges, a popup panel
// covers part of it, and the board behind is the main camera's, which does not see the figure.

#include "engine/core/Math.h"

namespace engine {
class SceneManager;
class World;
}  // namespace engine

namespace examples {

/// Registers the demo under the name "model-in-ui".
void registerModelInUiScene(engine::SceneManager& scenes);
/// Builds the demo's objects in `world`.
void buildModelInUiScene(engine::World& world);

/// Names and colours render tests look for.
namespace ModelInUi {
/// The layer of the figure: only its own camera draws it.
inline constexpr int kFigureLayer = 8;
/// The figure's body: unlit, so its pixels are exactly this colour.
inline constexpr engine::Color kBodyColor = engine::Color::hex(0xe63946);
/// The window the figure stands in (it clips its children).
inline constexpr const char* kWindow = "window";
inline constexpr engine::Color kWindowColor = engine::Color::hex(0xf4e4c1);
/// The image showing the figure's camera, wider than the window.
inline constexpr const char* kImage = "figure view";
/// The panel over the lower part of the window, on a canvas above.
inline constexpr const char* kCover = "cover";
inline constexpr engine::Color kCoverColor = engine::Color::hex(0x2a9d8f);
/// The main camera's background.
inline constexpr engine::Color kBackground = engine::Color::hex(0x1d2b53);
}  // namespace ModelInUi

}  // namespace examples
