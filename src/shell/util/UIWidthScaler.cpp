/*
 * Compares the screen with a 1080 x 1920 design and, at start, scales an object down once on
 * narrower screens. The size is cached at first use and shared by all callers until reset(); a
 * first use without a current world caches the design size.
 */
#include "shell/util/UIWidthScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace {

struct Measured {
  bool done = false;
  int width = 1080;
  int height = 1920;
};

Measured& measured() {
  static Measured m;
  if (!m.done) {
    if (engine::World* w = engine::World::currentOrNull()) {
      const engine::Vec2 size = w->screenSize();
      if (size.x > 0 && size.y > 0) {
        m.width = static_cast<int>(size.x);
        m.height = static_cast<int>(size.y);
      }
    }
    m.done = true;
  }
  return m;
}

}  // namespace

int UIWidthScaler::Height() { return measured().height; }

int UIWidthScaler::Width() { return measured().width; }

float UIWidthScaler::HeightScale() { return static_cast<float>(Height()) / 1920.0f; }

float UIWidthScaler::WidthScale() { return static_cast<float>(Width()) / 1080.0f; }

float UIWidthScaler::widthScaleAllFor(int width, int height) {
  // A size that is not positive means no scaling. 1080 x 2400 gives 1 / 1.25 = 0.8; 1440 x 1920
  // gives 1.
  if (width <= 0 || height <= 0) return 1.0f;
  const float w = static_cast<float>(width) / 1080.0f;
  const float h = static_cast<float>(height) / 1920.0f;
  return w < h ? w / h : 1.0f;
}

float UIWidthScaler::WidthScaleAll() { return widthScaleAllFor(Width(), Height()); }

void UIWidthScaler::reset() { measured() = Measured{}; }

void UIWidthScaler::start() {
  const float s = WidthScaleAll();
  transform().setLocalScale({s, s, s});
  // With a scale of 0.8 a height offset of 100 becomes 125, which is drawn as 100 again.
  if (keepHeight)
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform()); rect && s != 0)
      rect->setSizeDelta({rect->sizeDelta().x, rect->sizeDelta().y / s});
  setEnabled(false);
}
