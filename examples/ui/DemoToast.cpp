/*
 * Queues a fade-in and a delayed fade-out on one canvas group, then switches its object off.
 */
#include "examples/ui/DemoToast.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

namespace examples {

// The demos are written in the engine's own terms.
using namespace engine;

void DemoToast::show(std::string message) {
  CanvasGroup* g = group.get();
  if (!g) return;
  if (Label* l = label.get()) l->text = std::move(message);
  // Without this, the previous message's pending fade-out would hide the new one early.
  tweens().killTweensOf(g);
  g->alpha = 0;
  g->gameObject().setActive(true);
  g->transform().setAsLastSibling();
  doFade(*g, 1, 0.25f).setEase(Ease::OutQuad).setUpdateRealTime();
  Handle<CanvasGroup> h(g);
  // The delay includes the fade-in: with lifeTime 1.5, fading starts at 1.75 seconds and ends at
  // 2.05.
  doFade(*g, 0, 0.3f).setDelay(0.25f + lifeTime).setUpdateRealTime().onComplete([h] {
    if (h) h->gameObject().setActive(false);
  });
}

void DemoToast::remapReferences(const ReferenceMap& map) {
  map.remap(group);
  map.remap(label);
}

}  // namespace examples
