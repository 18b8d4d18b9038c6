#pragma once
// Clips the object's children to its rectangle (the viewport of a scroll view): they are drawn only
// inside it, and presses outside it do not reach them.

#include "engine/core/Component.h"

namespace engine {

class ClipMask : public Component {
  ENGINE_COMPONENT(ClipMask)
};

}  // namespace engine
