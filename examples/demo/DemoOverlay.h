#pragma once
// The demo's interface layer, drawn straight into a draw list: panels, outlines, rounded corners,
// pictures (tinted, greyscale), every text style, and a clipped area. It is laid out on the
// 1080 x 1920 design canvas and scaled to the screen.

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace examples {

class DemoOverlay : public engine::Component {
  ENGINE_COMPONENT(DemoOverlay)
 public:
  DemoOverlay() = default;
  DemoOverlay(const DemoOverlay& other) : engine::Component(other) {}
  ~DemoOverlay() override;

  /// The header panel, in design units (render tests look for its colour).
  static constexpr engine::Rect kHeader{40, 1700, 1000, 180};
  /// The header's fill colour.
  static constexpr engine::Color kHeaderColor = engine::Color::hex(0x1f2a44);
  /// The picture tile (the checker), in design units.
  static constexpr engine::Rect kPicture{60, 480, 200, 200};

  /// The draw list as last built.
  const engine::DrawList& drawList() const { return list_; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void rebuild(float scale);
  engine::DrawList list_;
  float builtScale_ = -1;
  long long builtSecond_ = -1;
};

}  // namespace examples
