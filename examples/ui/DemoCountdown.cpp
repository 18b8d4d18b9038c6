/*
 * Counts clock time down frame by frame and rewrites the label only when the displayed whole
 * second changes.
 */
#include "examples/ui/DemoCountdown.h"

#include <cmath>
#include <cstdio>

#include "engine/core/World.h"
#include "engine/ui/Label.h"

namespace examples {

// The demos are written in the engine's own terms.
using namespace engine;

void DemoCountdown::start() {
  left_ = static_cast<float>(from);
  show();
}

void DemoCountdown::update() {
  left_ -= world()->clock().deltaTime;
  // Adding the start value keeps the overshoot: -0.02 becomes 89.98 when from is 90.
  if (left_ <= 0) left_ += static_cast<float>(from);
  show();
}

void DemoCountdown::show() {
  // Rounding up shows 89.98 as 1:30.
  int s = static_cast<int>(std::ceil(left_));
  if (s == shown_) return;
  shown_ = s;
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
  if (Label* l = label.get()) l->text = text;
}

void DemoCountdown::remapReferences(const ReferenceMap& map) { map.remap(label); }

}  // namespace examples
