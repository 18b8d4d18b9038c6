/*
 * Animates a popup's window scale and content fade with tweens for two named states. The window
 * and the group are optional and handled independently. Each play first kills the tweens running
 * on its target, so a new state takes over cleanly from an interrupted one.
 */
#include "shell/popups/PopupAnimator.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

namespace {
constexpr float kOpenScale = 0.6f;
constexpr float kCloseScale = 0.85f;
constexpr float kFadeInDuration = 0.2f;
}  // namespace

void PopupAnimator::play(std::string_view state) {
  const bool opening = state == OPEN;
  if (!opening && state != CLOSE) return;
  state_ = std::string(state);
  if (engine::Transform* w = window.get()) {
    engine::tweens().killTweensOf(w);
    if (opening) {
      // Opening restarts from 0.6, while closing goes on from the current scale, so a close in the
      // middle of an opening does not jump.
      w->setLocalScale({kOpenScale, kOpenScale, 1});
      engine::tweens()
          .doScale(*w, 1.0f, OPEN_DURATION)
          .setEase(engine::Ease::OutBack)
          .setLink(w->gameObject());
    } else {
      engine::tweens()
          .doScale(*w, kCloseScale, CLOSE_DURATION)
          .setEase(engine::Ease::InQuad)
          .setLink(w->gameObject());
    }
  }
  if (engine::CanvasGroup* g = group.get()) {
    engine::tweens().killTweensOf(g);
    if (opening) {
      g->alpha = 0;
      engine::doFade(*g, 1.0f, kFadeInDuration).setEase(engine::Ease::Linear);
    } else {
      engine::doFade(*g, 0.0f, CLOSE_DURATION).setEase(engine::Ease::Linear);
    }
  }
}

void PopupAnimator::remapReferences(const engine::ReferenceMap& map) {
  map.remap(window);
  map.remap(group);
}
