#pragma once
// The parts of the interface demo's screen, each built by one function.

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/art/SpriteAtlas.h"

namespace engine {
class Canvas;
class Transform;
class World;
}  // namespace engine

namespace examples {

class DemoPager;
class DemoPopup;
class DemoToast;
class DemoWallet;

/// What the parts of the demo screen share.
struct DemoContext {
  engine::World* world = nullptr;
  engine::Canvas* hud = nullptr;     // the scene's canvas
  engine::Canvas* global = nullptr;  // the canvas over everything, kept across scenes
  engine::Handle<DemoWallet> wallet;
  engine::Handle<DemoToast> toast;
  engine::Handle<DemoPopup> popup;
  engine::Handle<DemoPager> pager;
  const engine::SpriteAtlas* icons = nullptr;  // the program's icons, by name (none: no icons show)

  /// The icon called `name` (no picture when there are no icons or none of that name).
  engine::Sprite icon(std::string_view name) const { return icons ? icons->find(name) : engine::Sprite{}; }
};

class UiDemoScreens {
 public:
  /// Wallet counters and the settings button along the top.
  static void buildTopBar(DemoContext& ctx);
  /// The chapter ribbon, the stage timer and the stage progress bar.
  static void buildBanner(DemoContext& ctx);
  /// Pause, reset, hint and weapon buttons beside the board.
  static void buildHudButtons(DemoContext& ctx);
  /// The card with the three pages and their dots.
  static void buildCard(DemoContext& ctx);
  /// The page tabs along the bottom.
  static void buildTabBar(DemoContext& ctx);
  /// The toast and the pause window on the global canvas.
  static void buildOverlays(DemoContext& ctx);

 private:
  static void buildShopPage(DemoContext& ctx, engine::Transform& page);
  static void buildChestPage(DemoContext& ctx, engine::Transform& page);
  static void buildSettingsPage(DemoContext& ctx, engine::Transform& page);
};

}  // namespace examples
