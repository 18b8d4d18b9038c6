/*
 * Measures the parent's rectangle on enabling and at every update, and writes size, position and
 * scale only where they differ from the wanted values.
 */
#include "home/HomePageFrame.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

float HomePageFrame::fitScale(engine::Vec2 room) {
  // An empty parent gives 1 instead of a zero or negative scale. A room of 810 x 1920 gives min(1,
  // 0.75, 1) = 0.75.
  if (room.x <= 0 || room.y <= 0) return 1;
  return std::min({1.0f, room.x / SIZE.x, room.y / SIZE.y});
}

void HomePageFrame::fit() {
  engine::RectTransform* rect = &rectTransform();
  const auto* parent = dynamic_cast<const engine::RectTransform*>(rect->parent());
  if (!parent) return;
  const float s = fitScale(parent->size());
  rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->setPivot({0.5f, 0.5f});
  if (!(rect->sizeDelta() == SIZE)) rect->setSizeDelta(SIZE);
  if (!(rect->anchoredPosition() == engine::Vec2{0, 0})) rect->setAnchoredPosition({0, 0});
  const engine::Vec3 scale{s, s, 1};
  if (!(rect->localScale() == scale)) rect->setLocalScale(scale);
}

void HomePageFrame::onEnable() { fit(); }

void HomePageFrame::update() { fit(); }
