#pragma once
// One layout of an interface subtree: first every width top-down (fitters size themselves, groups
// place their children), then every height the same way.

namespace engine {

class RectTransform;

class LayoutPass {
 public:
  /// Lays out `root` and everything below it.
  static void run(RectTransform& root);

 private:
  static void visit(RectTransform& rt, int axis);
};

}  // namespace engine
