/*
 * Watches a scroll view's drag state, turns the moment of release into a page choice, then moves
 * the view until it rests there. choose() only sets the target and raises the glide flag; update()
 * does the moving.
 */
#include "examples/ui/DemoPager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/ScrollView.h"

namespace examples {

// The demos are written in the engine's own terms.
using namespace engine;

void DemoPager::choose(int page) {
  // The inner max keeps the upper bound at 0 when pages is 0, as clamp needs ordered bounds.
  page = std::clamp(page, 0, std::max(0, pages - 1));
  bool changed = page != page_;
  page_ = page;
  // Set even when the page is unchanged, so a short drag still glides back, without an event.
  gliding_ = true;
  if (changed) onPageChanged.invoke(page_);
}

void DemoPager::goTo(int page, bool animated) {
  choose(page);
  if (!animated && view && pages > 1) {
    view->setHorizontalNormalizedPosition(static_cast<float>(page_) / (pages - 1));
    gliding_ = false;
  }
}

void DemoPager::update() {
  ScrollView* v = view.get();
  if (!v || pages < 2) return;
  bool dragging = v->isDragging();
  if (wasDragging_ && !dragging) {
    // With three pages, position 0.6 becomes 1.2: a left flick picks 2, while a right flick or
    // slow release picks 1.
    float at = v->horizontalNormalizedPosition() * (pages - 1);
    float speed = v->velocity().x;
    // Content moving left shows the next page.
    if (speed < -flickSpeed)
      choose(static_cast<int>(std::floor(at)) + 1);
    else if (speed > flickSpeed)
      choose(static_cast<int>(std::ceil(at)) - 1);
    else
      choose(static_cast<int>(std::lround(at)));
  }
  wasDragging_ = dragging;
  if (dragging || !gliding_) return;
  v->stopMovement();
  float target = static_cast<float>(page_) / (pages - 1);
  float now = v->horizontalNormalizedPosition();
  float next = lerp(now, target, std::min(1.0f, world()->clock().unscaledDeltaTime * 12));
  // Each step covers only a fraction of the remaining distance, so the last bit is snapped to end
  // the glide.
  if (std::fabs(next - target) < 0.0005f) {
    next = target;
    gliding_ = false;
  }
  v->setHorizontalNormalizedPosition(next);
}

void DemoPager::remapReferences(const ReferenceMap& map) { map.remap(view); }

}  // namespace examples
