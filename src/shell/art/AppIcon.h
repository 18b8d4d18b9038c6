#pragma once
// The program's icon, drawn in code: a white star on a rounded square that fades from teal to deep
// blue. The window uses it directly; the hand-written SVG in packaging/ shows the same design.

#include "engine/render/Image.h"

/// The icon at `size` x `size` pixels with a transparent outside.
engine::Image drawAppIcon(int size);
