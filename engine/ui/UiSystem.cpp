/*
 * Connects a world's canvases to its frame: the input hook feeds the router, and the layout hook
 * runs layout before painting so that draw lists hold the new positions. A registry keyed by world
 * lets find() and of() reach the layer. Canvases are held by handle, and canvases() filters and
 * sorts them afresh for layout, painting and raycasts.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/Overlays.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

namespace {
std::unordered_map<const World*, Handle<UiSystem>>& registry() {
  static std::unordered_map<const World*, Handle<UiSystem>> r;
  return r;
}
}  // namespace

UiSystem::UiSystem() : router_(std::make_unique<EventRouter>(*this)) {}

// The router is bound to the system it serves, so a copy needs its own. Canvases, hooks and the
// registry entry are not copied.
UiSystem::UiSystem(const UiSystem& other)
    : Component(other),
      dragThresholdDesign(other.dragThresholdDesign),
      router_(std::make_unique<EventRouter>(*this)) {}

// Defined here because unique_ptr needs the complete EventRouter, which the header only declares.
UiSystem::~UiSystem() = default;

UiSystem* UiSystem::find(const World& world) {
  auto& r = registry();
  auto it = r.find(&world);
  if (it == r.end()) return nullptr;
  UiSystem* ui = it->second.get();
  // A layer already marked for destruction counts as absent, so of() makes a new one.
  if (!ui || ui->isDestroyRequested()) return nullptr;
  return ui;
}

UiSystem& UiSystem::of(World& world) {
  if (UiSystem* ui = find(world)) return *ui;
  GameObject& go = world.createObject("UiSystem");
  world.keepAcrossScenes(go);
  UiSystem& ui = go.addComponent<UiSystem>();
  registry()[&world].reset(&ui);
  return ui;
}

void UiSystem::awake() {
  World& w = *world();
  registry()[&w].reset(this);
  // This claim and both hooks capture `this`, so onDestroy() must take them back before the object
  // goes.
  w.input().setInterfaceClaim([this](Vec2 p) { return router_->claimPress(p); });
  inputHook_ = w.addHook(FramePhase::Input, [this] { router_->followPointer(world()->input()); });
  layoutHook_ = w.addHook(FramePhase::Layout, [this] { refreshNow(); });
}

void UiSystem::onDestroy() {
  World& w = *world();
  w.removeHook(inputHook_);
  w.removeHook(layoutHook_);
  w.input().setInterfaceClaim(nullptr);
  auto& r = registry();
  // A newer layer may have taken over the entry, which must then survive this one's end.
  if (auto it = r.find(&w); it != r.end() && it->second.identity() == this) r.erase(it);
}

void UiSystem::addCanvas(Canvas& canvas) {
  for (auto& h : canvases_)
    if (h.get() == &canvas) return;
  canvases_.emplace_back(&canvas);
}

void UiSystem::removeCanvas(Canvas& canvas) {
  // Entries whose canvas has died are swept out along the way.
  std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return !h || h.get() == &canvas; });
}

std::vector<Canvas*> UiSystem::canvases() const {
  std::vector<Canvas*> out;
  for (const auto& h : canvases_)
    if (Canvas* c = h.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  // Stability keeps ties in the order they were added: sorting orders 5, 1, 5 become 1, 5, 5 with
  // the first 5 still ahead.
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void UiSystem::layoutNow() {
  Vec2 screen = world()->screenSize();
  for (Canvas* c : canvases()) {
    if (c->mode == CanvasMode::Screen) c->fitToScreen(screen);
    LayoutPass::run(c->rectTransform());
  }
}

void UiSystem::paintNow() {
  for (Canvas* c : canvases()) {
    // The list is handed to the overlays again just when the order has changed; in other frames it
    // is refilled in place.
    if (c->overlayOrder_ != c->sortingOrder) {
      c->overlayOrder_ = c->sortingOrder;
      Overlays::add(world(), &c->drawList_, c->sortingOrder);
    }
    c->drawList_.clear();
    UiPainter::paintCanvas(*c, c->drawList_);
  }
}

Graphic* UiSystem::raycast(Vec2 screen) const {
  auto list = canvases();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (!(*it)->receivesPointer) continue;
    if (Graphic* g = UiRaycaster::raycast(**it, screen)) return g;
  }
  return nullptr;
}

float UiSystem::dragThresholdPixels() const {
  Vec2 s = world()->screenSize();
  // On a screen twice as high as the design, a threshold of 20 becomes 40 pixels. A height of zero
  // falls back to a factor of 1.
  return dragThresholdDesign * (s.y > 0 ? s.y / Canvas::kDesignSize.y : 1.0f);
}

}  // namespace engine
