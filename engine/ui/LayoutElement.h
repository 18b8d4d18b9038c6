#pragma once
// Overrides the sizes a layout group reads from an object (negative values leave the object's own
// sizes in place), or takes the object out of its group's layout altogether.

#include "engine/core/Component.h"

namespace engine {

/// The three sizes layout works with along one axis.
struct LayoutSizes {
  float min = 0;        // never smaller than this
  float preferred = 0;  // the size it asks for
  float flexible = 0;   // its share of any space left over (0: none)
};

class LayoutElement : public Component {
  ENGINE_COMPONENT(LayoutElement)
 public:
  /// True leaves the object where it is; its group neither places nor counts it.
  bool ignoreLayout = false;
  /// Sizes that replace the object's own when not negative.
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
};

}  // namespace engine
