#pragma once
// Children in a row, left to right.

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LinearLayoutGroup {
  ENGINE_COMPONENT(HorizontalLayoutGroup)
 public:
  /// A row group with no spacing or padding.
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace engine
