#pragma once
// Builders for the game's styled widgets, so that a screen is a few lines per element: panels,
// icons, labels, buttons with a caption and/or an icon, notification badges, sliders and scroll
// lists. Every builder places its object with the anchor and pivot at `anchor` of the parent, at
// `position` from it, sized `size` (see RectTransform::place).

#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/art/SpriteAtlas.h"

namespace engine {

class Button;
class GameObject;
class Label;
class Panel;
class ScrollView;
class Slider;
class Transform;
class UiImage;

/// Where a widget goes in its parent.
struct Placement {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 position{0, 0};
  Vec2 size{100, 100};
};

/// The parts of a scroll list.
struct ScrollList {
  ScrollView* view = nullptr;
  GameObject* content = nullptr;  // add the items here; its layout group lines them up
};

class WidgetKit {
 public:
  /// A panel with `style`.
  static Panel& panel(Transform& parent, std::string name, const PanelStyle& style, const Placement& at);
  /// A picture from an atlas, kept in proportion inside its box (nothing shows for no picture).
  static UiImage& icon(Transform& parent, std::string name, const Sprite& sprite, const Placement& at);
  /// A label.
  static Label& label(Transform& parent, std::string name, std::string text, const TextStyle& style,
                      const Placement& at);
  /// A button with a caption (empty: none) and an icon (no picture: none) beside or instead of it.
  static Button& button(Transform& parent, std::string name, ButtonColor color, std::string caption,
                        const Placement& at, const Sprite& icon = {}, bool round = false);
  /// A red badge with `text` at the top-right corner of `owner`; returns its label.
  static Label& badge(Transform& owner, std::string text, float diameter = 64);
  /// A horizontal slider with a groove, a fill and a knob.
  static Slider& slider(Transform& parent, std::string name, const Placement& at);
  /// A clipped scroll list whose content grows with its items (a column, or a row when horizontal).
  static ScrollList scrollList(Transform& parent, std::string name, const Placement& at, bool horizontal,
                               float spacing = 16, float padding = 16);
};

}  // namespace engine
