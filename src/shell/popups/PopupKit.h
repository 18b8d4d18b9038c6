#pragma once
// Building blocks of the popup templates, so that every popup shares one look: a root stretched
// over the canvas that carries the popup's components, a cream window popping up in its middle,
// the orange title ribbon across the window's top edge, big thumb-sized buttons, body text and the
// round close button.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/WidgetKit.h"
#include "shell/art/Icon.h"

/// A popup template under construction.
struct PopupFrame {
  /// The detached root: stretched over its parent, with a content group and the popup animator.
  std::unique_ptr<engine::GameObject> root;
  /// The window in the middle.
  engine::Panel* window = nullptr;
  /// The title on the ribbon, or nullptr when the frame has no ribbon.
  engine::Label* title = nullptr;
};

/// Builders of popup templates; static only.
class PopupKit {
 public:
  PopupKit() = delete;

  /// Height of a popup's main buttons, in design units: an easy target for a thumb.
  static constexpr float BUTTON_HEIGHT = 150;
  /// Side of the round close button.
  static constexpr float CLOSE_SIDE = 120;

  /// A popup root named `name` with a window of `size` centred `windowY` above the middle, and a
  /// ribbon carrying `title` (no ribbon when `title` is empty).
  static PopupFrame frame(std::string name, const std::string& title, engine::Vec2 size, float windowY = 0,
                          engine::PanelStyle ribbon = engine::UiSkin::ribbon());
  /// A main button of `width` centred at `position` from the window's centre.
  static engine::Button& button(engine::Transform& parent, std::string name, engine::ButtonColor color,
                                std::string caption, engine::Vec2 position, float width,
                                Icon icon = Icon::Count);
  /// The round red close button at the window's top-right corner.
  static engine::Button& closeButton(engine::Panel& window);
  /// Dark body text centred at `position` in a box of `size`.
  static engine::Label& text(engine::Transform& parent, std::string name, std::string content, float fontSize,
                             engine::Vec2 position, engine::Vec2 size);
  /// The caption label of a button made by button().
  static engine::Label* captionOf(engine::Button& button);
};
