/*
 * Maps an SDL key event to a game key with two switches tried in turn, physical position first and
 * printed symbol second, keeping no state between calls.
 */
#include "engine/sdl/SdlKeys.h"

#include <SDL2/SDL.h>

namespace engine {

Key keyFromSdl(int scancode, int keycode) {
  switch (scancode) {
    case SDL_SCANCODE_W:
      return Key::W;
    case SDL_SCANCODE_A:
      return Key::A;
    case SDL_SCANCODE_S:
      return Key::S;
    case SDL_SCANCODE_D:
      return Key::D;
    default:
      break;
  }
  // Position has to be settled before this switch: on a French AZERTY keyboard the key at the A
  // position carries SDLK_q, so looking at keycodes first would give Key::Q instead of Key::A.
  switch (keycode) {
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_p:
      return Key::P;
    case SDLK_r:
      return Key::R;
    case SDLK_h:
      return Key::H;
    case SDLK_q:
      return Key::Q;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_F11:
      return Key::F11;
    case SDLK_F12:
      return Key::F12;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_1:
    case SDLK_KP_1:
      return Key::Num1;
    case SDLK_2:
    case SDLK_KP_2:
      return Key::Num2;
    case SDLK_3:
    case SDLK_KP_3:
      return Key::Num3;
    case SDLK_4:
    case SDLK_KP_4:
      return Key::Num4;
    default:
      return Key::Count;
  }
}

}  // namespace engine
