#pragma once
// Draws each interface icon as vector shapes: a chunky dark outline, top-lit gradients and a gloss,
// the look of a bright mobile puzzle game, legible from a finger's width up to a full chest preview.

#include "engine/render/Image.h"
#include "shell/art/Icon.h"

namespace engine {
class VectorCanvas;
}  // namespace engine

class IconPainter {
 public:
  /// The icon as a square picture `pixels` wide, transparent around it.
  static engine::Image draw(Icon icon, int pixels);

 private:
  static void star(engine::VectorCanvas& c, bool filled);
  static void coin(engine::VectorCanvas& c);
  static void diamond(engine::VectorCanvas& c);
  static void hintBulb(engine::VectorCanvas& c);
  static void key(engine::VectorCanvas& c, bool legendary);
  static void chest(engine::VectorCanvas& c, bool legendary);
  static void padlock(engine::VectorCanvas& c);
  static void arrow(engine::VectorCanvas& c, float degrees);
  static void pause(engine::VectorCanvas& c);
  static void reset(engine::VectorCanvas& c);
  static void sword(engine::VectorCanvas& c);
  static void bow(engine::VectorCanvas& c);
  static void close(engine::VectorCanvas& c);
  static void play(engine::VectorCanvas& c);
  static void gear(engine::VectorCanvas& c);
  static void plus(engine::VectorCanvas& c);
  static void check(engine::VectorCanvas& c);
  static void shield(engine::VectorCanvas& c);
  static void mapPin(engine::VectorCanvas& c);
  static void shopBag(engine::VectorCanvas& c);
  static void speaker(engine::VectorCanvas& c);
  static void musicNote(engine::VectorCanvas& c);
};
