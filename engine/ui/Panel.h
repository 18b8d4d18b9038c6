#pragma once
// A drawn panel: the rounded, outlined, softly shadowed shapes the game's windows, buttons, pills
// and badges are made of, built from rectangle commands so it stays sharp at any size. A style can
// give it a two-tone body (a lighter upper part), a darker lip along the bottom (the pressable edge
// of a button), a gloss band and a drop shadow.

#include "engine/ui/Graphic.h"

namespace engine {

/// How a panel looks.
struct PanelStyle {
  Color fill = Color::white();     // the body
  Color fillTop = Color::clear();  // the upper part of the body when its alpha > 0
  float topShare = 0.5f;           // how much of the body the upper part covers
  Color border = Color::clear();   // the outline when its alpha > 0
  float borderWidth = 0;
  float radius = 0;            // corner radius (limited to half the shorter side)
  Color lip = Color::clear();  // a darker band along the bottom when its alpha > 0
  float lipHeight = 0;
  Color gloss = Color::clear();  // a light band near the top when its alpha > 0
  float glossInset = 8;
  Color shadow = Color::clear();  // a drop shadow when its alpha > 0
  Vec2 shadowOffset{0, -10};
};

class Panel : public Graphic {
  ENGINE_COMPONENT(Panel)
 public:
  /// The look.
  PanelStyle style;

 protected:
  void paint(const PaintContext& ctx) const override;
};

}  // namespace engine
