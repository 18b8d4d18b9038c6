#pragma once
// Fills a canvas's draw list: graphics in depth-first sibling order (a parent before its children),
// canvas-group alphas multiplied down the tree, clip masks around the children they clip.

namespace engine {

class Canvas;
class DrawList;
class Transform;

class UiPainter {
 public:
  /// Appends the commands of everything visible on `canvas` to `list`.
  static void paintCanvas(const Canvas& canvas, DrawList& list);

 private:
  static void paintNode(const Transform& t, const Canvas& canvas, float alpha, DrawList& list);
};

}  // namespace engine
