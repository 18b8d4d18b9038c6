#pragma once
// The program's icon, drawn in code: a white star on a rounded square that fades from teal to deep
// blue. The window uses it directly; the hand-written SVG in packaging/ shows the same design.

#include "engine/render/Image.h"

namespace engine {

/// The icon at `size` x `size` pixels with a transparent outside.
Image drawAppIcon(int size);

}  // namespace engine
