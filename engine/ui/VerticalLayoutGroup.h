#pragma once
// Children in a column, top to bottom.

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LinearLayoutGroup {
  ENGINE_COMPONENT(VerticalLayoutGroup)
 public:
  /// A column group with no spacing or padding.
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine
