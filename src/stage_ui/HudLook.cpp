/*
 * Picks the panel style of a progress bar node: shared shape first, then colours by state, then
 * the boss's exception.
 */
#include "stage_ui/HudLook.h"

#include "engine/ui/UiSkin.h"

engine::PanelStyle HudLook::node(NodeState state, bool boss) {
  engine::PanelStyle s;
  // Far more than half of either node size (30 and 39), for a fully round node.
  s.radius = 999;
  s.border = engine::UiSkin::kOutline;
  s.borderWidth = 5;
  switch (state) {
    case NodeState::Done:
      s.fill = engine::Color::hex(0xffb21c);
      s.fillTop = engine::Color::hex(0xffe066);
      break;
    case NodeState::Current:
      s.fill = engine::Color::hex(0x4fc94a);
      s.fillTop = engine::Color::hex(0x9ff07a);
      s.border = engine::Color::white();
      s.borderWidth = 6;
      break;
    case NodeState::Ahead:
      s.fill = engine::Color::hex(0x3a2656);
      s.fillTop = engine::Color::hex(0x4a3470);
      break;
  }
  // Red marks the boss only while it is ahead; once current or done it looks like the other nodes.
  if (boss && state == NodeState::Ahead) {
    s.fill = engine::Color::hex(0xa81f2a);
    s.fillTop = engine::Color::hex(0xf24b4b);
  }
  s.topShare = 0.5f;
  return s;
}
