#pragma once
// The game's interface look in one place: the styles of windows, cards, counters, buttons, badges
// and slider parts, and the text styles that go on them. Warm cream windows with dark brown outlines,
// glossy two-tone buttons with a pressable lip, white bold captions with a dark outline.

#include "engine/render/DrawList.h"
#include "engine/ui/Panel.h"

namespace engine {

/// The button colours, by what they mean in the game.
enum class ButtonColor {
  Green,   // go on, confirm, buy
  Blue,    // neutral actions
  Orange,  // rewards, special offers
  Red,     // close, quit, danger
  Purple,  // legendary things
  Yellow,  // gold and highlights
  Grey,    // unavailable
};

class UiSkin {
 public:
  /// A popup window body.
  static PanelStyle window();
  /// The ribbon a window's title sits on.
  static PanelStyle ribbon();
  /// A row or tile inside a window.
  static PanelStyle card();
  /// The translucent dark pill a wallet counter sits on.
  static PanelStyle pill();
  /// A button body; `round` makes a circle of a square button.
  static PanelStyle button(ButtonColor color, bool round = false);
  /// The red notification badge.
  static PanelStyle badge();
  /// The sunk groove of a slider or progress bar.
  static PanelStyle track();
  /// The filled part of a slider or progress bar.
  static PanelStyle trackFill();
  /// A slider's handle.
  static PanelStyle knob();
  /// The page bar along the bottom of the home screens.
  static PanelStyle tabBar();

  /// White bold text with a dark outline, for buttons and titles.
  static TextStyle caption(float size);
  /// Dark brown text for window bodies.
  static TextStyle body(float size);
  /// The colour of body text.
  static constexpr Color kInk = Color::hex(0x4a2e17);
  /// The dark outline shared by windows and buttons.
  static constexpr Color kOutline = Color::hex(0x2b1a3d);
};

}  // namespace engine
