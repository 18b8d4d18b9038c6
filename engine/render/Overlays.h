#pragma once
// The interface draw lists the renderer draws over the 3D view of a world, in increasing order.
// The interface layer adds its canvases' lists here and removes them when a canvas goes away.

#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class World;

class Overlays {
 public:
  /// Draws `list` over `world`'s 3D view each frame; lower `order` draws first. The list must stay
  /// alive until remove(); adding it again changes its order.
  static void add(const World* world, const DrawList* list, int order = 0);
  /// Stops drawing `list`.
  static void remove(const DrawList* list);
  /// The lists of `world`, in drawing order.
  static std::vector<const DrawList*> listsFor(const World* world);

 private:
  struct Entry {
    const World* world;
    const DrawList* list;
    int order;
    long long sequence;
  };
  static std::vector<Entry>& entries();
};

}  // namespace engine
