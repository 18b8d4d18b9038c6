/*
 * Runs a backdrop fade and a window scale side by side on real-time tweens to open or close a
 * popup. The open flag flips when either call begins, but the object stays active until the
 * closing scale completes.
 */
#include "examples/ui/DemoPopup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"

namespace examples {

// The demos are written in the engine's own terms.
using namespace engine;

void DemoPopup::open() {
  UiImage* b = backdrop.get();
  Transform* w = window.get();
  if (!b || !w) return;
  open_ = true;
  gameObject().setActive(true);
  transform().setAsLastSibling();
  // Drops a close still in progress, whose completion would otherwise switch off the popup just
  // reopened.
  tweens().killTweensOf(b);
  tweens().killTweensOf(w);
  b->fade = 0;
  doFadeFactor(*b, dim, 0.4f).setEase(Ease::Linear).setUpdateRealTime();
  w->setLocalScale({0.6f, 0.6f, 1});
  tweens().doScale(*w, 1.0f, 0.35f).setEase(Ease::OutBack).setUpdateRealTime();
}

void DemoPopup::close() {
  UiImage* b = backdrop.get();
  Transform* w = window.get();
  if (!open_ || !b || !w) return;
  open_ = false;
  tweens().killTweensOf(b);
  tweens().killTweensOf(w);
  doFadeFactor(*b, 0, 0.2f).setEase(Ease::Linear).setUpdateRealTime();
  // The callback holds a handle, so it does nothing if the object is gone by then.
  Handle<GameObject> self(&gameObject());
  tweens().doScale(*w, 0.0f, 0.2f).setEase(Ease::InBack).setUpdateRealTime().onComplete([self] {
    if (self) self->setActive(false);
  });
}

void DemoPopup::remapReferences(const ReferenceMap& map) {
  map.remap(backdrop);
  map.remap(window);
}

}  // namespace examples
