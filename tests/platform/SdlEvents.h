#pragma once
// SDL events as a keyboard or a controller sends them, every field not set here zero.
#include <SDL.h>

#include <cstring>

inline SDL_Event BlankEvent(Uint32 type) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = type;
  return e;
}

inline SDL_Event KeyEvent(SDL_Scancode sc, bool down, bool repeat = false) {
  SDL_Event e = BlankEvent(down ? SDL_KEYDOWN : SDL_KEYUP);
  e.key.keysym.scancode = sc;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

inline SDL_Event ButtonEvent(SDL_GameControllerButton b, bool down) {
  SDL_Event e = BlankEvent(down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP);
  e.cbutton.button = static_cast<Uint8>(b);
  return e;
}

inline SDL_Event StickEvent(SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e = BlankEvent(SDL_CONTROLLERAXISMOTION);
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = value;
  return e;
}
