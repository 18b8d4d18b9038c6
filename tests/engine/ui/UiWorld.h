#pragma once
// A small interface world for the interface tests: a screen canvas on the 1080 x 1920 design canvas
// (scale 1, so canvas units are screen pixels) and helpers for pointer gestures.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace engine::uitest {

struct UiWorld {
  World world;
  Canvas* canvas = nullptr;

  UiWorld() { canvas = &UiFactory::createCanvas(world, "Canvas"); }

  Transform& root() { return canvas->transform(); }

  /// A box centred at `centre` (canvas pixels from the bottom left), `size` big, under `parent`.
  GameObject& box(Transform& parent, const std::string& name, Vec2 centre, Vec2 size) {
    GameObject& go = UiFactory::createObject(parent, name, {0, 0}, {0, 0}, size);
    RectTransform& rt = UiFactory::rectOf(go);
    rt.setPivot({0.5f, 0.5f});
    // Place by world centre so that boxes under boxes are easy to reason about.
    Vec3 local = parent.inverseTransformPoint({centre.x, centre.y, 0});
    Vec3 lp = rt.localPosition();
    rt.setLocalPosition({local.x, local.y, lp.z});
    return go;
  }
  GameObject& box(const std::string& name, Vec2 centre, Vec2 size) { return box(root(), name, centre, size); }

  /// A box with a flat image that takes the pointer.
  GameObject& imageBox(Transform& parent, const std::string& name, Vec2 centre, Vec2 size) {
    GameObject& go = box(parent, name, centre, size);
    go.addComponent<UiImage>();
    return go;
  }
  GameObject& imageBox(const std::string& name, Vec2 centre, Vec2 size) {
    return imageBox(root(), name, centre, size);
  }

  void press(Vec2 p) {
    world.input().injectPointerDown(p);
    world.stepFrames(1);
  }
  void moveTo(Vec2 p) {
    world.input().injectPointerMove(p);
    world.stepFrames(1);
  }
  void release(Vec2 p) {
    world.input().injectPointerUp(p);
    world.stepFrames(1);
  }
  void tap(Vec2 p) {
    press(p);
    release(p);
  }
  /// A press at `from`, `steps` frames of even movement to `to`, then a release there.
  void dragFrames(Vec2 from, Vec2 to, int steps, bool releaseAtEnd = true) {
    press(from);
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / steps));
    if (releaseAtEnd) release(to);
  }
};

inline void expectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

inline void expectRect(Rect a, Rect b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.w, b.w, eps);
  EXPECT_NEAR(a.h, b.h, eps);
}

/// The rectangle of an interface object in canvas pixels (screen canvas, no rotation).
inline Rect worldRect(GameObject& go) {
  auto c = UiFactory::rectOf(go).worldCorners();
  return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

}  // namespace engine::uitest
