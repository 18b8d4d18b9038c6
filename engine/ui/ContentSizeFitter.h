#pragma once
// Sizes the object's own rectangle to what its content needs (a list's content growing with its
// items, a label growing with its text), on the axes asked for.

#include "engine/core/Component.h"

namespace engine {

/// Which size a fitter gives an axis.
enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
  ENGINE_COMPONENT(ContentSizeFitter)
 public:
  /// How the width follows the content.
  FitMode horizontalFit = FitMode::Unconstrained;
  /// How the height follows the content.
  FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
