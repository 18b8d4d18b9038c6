#pragma once
// Draws each interface icon as vector shapes: a chunky dark outline, top-lit gradients and a gloss,
// the look of a bright mobile puzzle game, legible from a finger's width up to a full chest preview.

#include "engine/render/Image.h"
#include "engine/ui/art/Icon.h"

namespace engine {

class VectorCanvas;

class IconPainter {
 public:
  /// The icon as a square picture `pixels` wide, transparent around it.
  static Image draw(Icon icon, int pixels);

 private:
  static void star(VectorCanvas& c, bool filled);
  static void coin(VectorCanvas& c);
  static void diamond(VectorCanvas& c);
  static void hintBulb(VectorCanvas& c);
  static void key(VectorCanvas& c, bool legendary);
  static void chest(VectorCanvas& c, bool legendary);
  static void padlock(VectorCanvas& c);
  static void arrow(VectorCanvas& c, float degrees);
  static void pause(VectorCanvas& c);
  static void reset(VectorCanvas& c);
  static void sword(VectorCanvas& c);
  static void bow(VectorCanvas& c);
  static void close(VectorCanvas& c);
  static void play(VectorCanvas& c);
  static void gear(VectorCanvas& c);
  static void plus(VectorCanvas& c);
  static void check(VectorCanvas& c);
  static void shield(VectorCanvas& c);
  static void mapPin(VectorCanvas& c);
  static void shopBag(VectorCanvas& c);
  static void speaker(VectorCanvas& c);
  static void musicNote(VectorCanvas& c);
};

}  // namespace engine
