#pragma once
// Opens the home screens' popups on the global canvas, and registers their templates.

namespace engine {
class Resources;
}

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
  /// Registers the popup, chapter preview and icon templates with `resources`.
  static void registerWith(engine::Resources& resources);
  /// Registers the same templates as defaults of every world made from now on.
  static void registerDefaults();
};
