/*
 * Registers an enabled canvas with the interface system and the overlays, and fits a screen canvas
 * to the window. On enabling, only a root screen canvas is fitted, before either registration.
 * Disabling undoes both and empties the draw list.
 */
#include "engine/ui/Canvas.h"

#include <cassert>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Overlays.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform& Canvas::rectTransform() const {
  auto* rt = dynamic_cast<RectTransform*>(&transform());
  assert(rt && "a canvas lives on an object with a RectTransform");
  return *rt;
}

void Canvas::fitToScreen(Vec2 screen) {
  if (mode != CanvasMode::Screen || screen.x <= 0 || screen.y <= 0) return;
  float logW = std::log2(screen.x / kDesignSize.x);
  float logH = std::log2(screen.y / kDesignSize.y);
  // Mixing in logarithms balances opposite ratios: a 2160 x 960 window has ratios 2 and 0.5, and a
  // match of 0.5 gives 1, where a plain average would give 1.25.
  float s = std::exp2(lerp(logW, logH, clamp01(matchWidthOrHeight)));
  scaleFactor_ = s;
  RectTransform& rt = rectTransform();
  rt.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.setPivot({0.5f, 0.5f});
  rt.setSizeDelta({screen.x / s, screen.y / s});
  Vec3 centre{screen.x * 0.5f, screen.y * 0.5f, 0};
  if (!(rt.localPosition() == centre)) rt.setLocalPosition(centre);
  if (!(rt.localScale() == Vec3{s, s, 1})) rt.setLocalScale({s, s, 1});
  if (!(rt.localRotation() == Quat::identity())) rt.setLocalRotation(Quat::identity());
}

bool Canvas::isRootCanvas() const {
  for (const Transform* p = transform().parent(); p; p = p->parent())
    if (Canvas* c = p->gameObject().getComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

void Canvas::onEnable() {
  World& w = *world();
  if (mode == CanvasMode::Screen && isRootCanvas()) fitToScreen(w.screenSize());
  UiSystem::of(w).addCanvas(*this);
  overlayOrder_ = sortingOrder;
  Overlays::add(&w, &drawList_, sortingOrder);
}

void Canvas::onDisable() {
  // Overlays was handed the address of drawList_, so the entry is removed before the list is
  // cleared.
  Overlays::remove(&drawList_);
  drawList_.clear();
  if (World* w = world())
    if (UiSystem* ui = UiSystem::find(*w)) ui->removeCanvas(*this);
}

}  // namespace engine
