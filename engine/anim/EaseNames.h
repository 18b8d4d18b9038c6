#pragma once
// Ease curves by name, as model files write them ("Linear", "InOutSine", "OutBack", ...).

#include <optional>
#include <string_view>

#include "engine/tween/Ease.h"

namespace engine {

class EaseNames {
 public:
  /// The name of an ease curve.
  static std::string_view name(Ease ease);
  /// The ease curve with this name (exact spelling), or none.
  static std::optional<Ease> find(std::string_view name);
};

}  // namespace engine
