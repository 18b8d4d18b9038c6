#pragma once
// The moments of a popup's life that its listener and its own hook are told about.

#include <cstdint>

/// A popup's progress: one frame after it opens, as its closing begins, and once it has closed.
enum class PopupAction : std::int32_t { None = 0, PreOpen = 1, PreClose = 2, Closed = 3 };
