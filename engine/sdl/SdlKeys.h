#pragma once
// Which of the game's keys an SDL key event stands for.

#include "engine/core/Input.h"

namespace engine {

/// The game's key for an SDL scancode and keycode, or Key::Count for keys the game ignores. W, A, S
/// and D go by their place on the keyboard (scancode), so the swipe keys sit under the left hand
/// on every layout; the other letters go by what is printed on them (keycode).
Key keyFromSdl(int scancode, int keycode);

}  // namespace engine
