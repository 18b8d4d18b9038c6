#pragma once
// The heads-up display's own looks, beside the shared interface skin: the stage nodes of the
// progress bar in their three states, and the countdown's colours.

#include "engine/core/Math.h"
#include "engine/ui/Panel.h"

/// Styles of the heads-up display; static only.
class HudLook {
 public:
  HudLook() = delete;

  /// Where a stage node stands against the stage being played.
  enum class NodeState { Done, Current, Ahead };

  /// Diameter of a stage node.
  static constexpr float NODE_SIDE = 60;
  /// Diameter of the boss node.
  static constexpr float BOSS_SIDE = 78;
  /// The countdown's colour while time is plentiful.
  static constexpr engine::Color TIME_NORMAL = engine::Color::white();
  /// The countdown's colour in the last seconds.
  static constexpr engine::Color TIME_LOW = engine::Color::hex(0xff5a4a);
  /// Seconds left from which the countdown warns.
  static constexpr int LOW_TIME = 10;

  /// A stage node (the boss node when `boss`) in `state`.
  static engine::PanelStyle node(NodeState state, bool boss);
};
