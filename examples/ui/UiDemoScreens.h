#pragma once
// The parts of the interface demo's screen, each built by one function.

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/art/SpriteAtlas.h"

namespace engine {

class Canvas;
class DemoPager;
class DemoPopup;
class DemoToast;
class DemoWallet;
class Transform;
class World;

/// What the parts of the demo screen share.
struct DemoContext {
  World* world = nullptr;
  Canvas* hud = nullptr;     // the scene's canvas
  Canvas* global = nullptr;  // the canvas over everything, kept across scenes
  Handle<DemoWallet> wallet;
  Handle<DemoToast> toast;
  Handle<DemoPopup> popup;
  Handle<DemoPager> pager;
  const SpriteAtlas* icons = nullptr;  // the program's icons, by name (none: no icons show)

  /// The icon called `name` (no picture when there are no icons or none of that name).
  Sprite icon(std::string_view name) const { return icons ? icons->find(name) : Sprite{}; }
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
  static void buildShopPage(DemoContext& ctx, Transform& page);
  static void buildChestPage(DemoContext& ctx, Transform& page);
  static void buildSettingsPage(DemoContext& ctx, Transform& page);
};

}  // namespace engine
