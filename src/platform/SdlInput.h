#pragma once
// The keyboard and the first game controller as the game's key table and controller record.
#include <SDL.h>

#include "KeySound.h"

// The game's key code for an SDL scancode, or 0 for keys the game has no code for.
uint8_t KeyCodeFromScancode(SDL_Scancode scancode);

// Controller buttons as the game numbers them:
//   A (south) 3 shot, X (west) 2 slash / back, B (east) 1 bomb, Trance / confirm,
//   Y (north) 4, LB and LT 6 charge, RB and RT 7 detonate, Start 8 pause / start, Back 9.
// The left stick and the d-pad both steer.
class SdlInput {
 public:
  ~SdlInput();
  // Opens the first controller plugged in now; returns how many were found.
  int OpenFirstController();
  // Handles a controller plugged in or pulled out. Returns true when one was newly opened.
  bool HandleEvent(const SDL_Event& e);
  // The state of this moment.
  InputSnapshot Snapshot() const;

 private:
  SDL_GameController* controller_ = nullptr;
  SDL_JoystickID controllerId_ = -1;
};
