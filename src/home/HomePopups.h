#pragma once
// Opens the home screens' popups on the global canvas, and registers their templates.

namespace engine {
class Resources;
}

#include <vector>

#include "home/PopupOpenChest.h"
#include "progress/HeroCardReward.h"

class Popup;
class PopupListChapter;
class PopupProgressionReward;

/// The home popups; static only.
class HomePopups {
 public:
  HomePopups() = delete;

  /// Opens the chapter list (nullptr without a global canvas).
  static PopupListChapter* showPopupListChapter();
  /// Opens the progression rewards (nullptr without a global canvas).
  static PopupProgressionReward* showPopupProgressionReward();
  /// Opens the chest popup showing a chest of `kind` that gave `rewards` (already stored); nullptr
  /// without a global canvas or the popup's template.
  static PopupOpenChest* showPopupOpenChest(ChestKind kind, std::vector<HeroCardReward> rewards);
  /// Registers the popup, chapter preview and icon templates with `resources`.
  static void registerWith(engine::Resources& resources);
  /// Registers the same templates as defaults of every world made from now on.
  static void registerDefaults();
};
