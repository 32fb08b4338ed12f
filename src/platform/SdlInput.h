#pragma once
// The keyboard and the first game controller as the game's key table and controller record.
#include <SDL.h>

#include <array>

#include "KeySound.h"
#include "app/Settings.h"

// The game's key code for an SDL scancode, or 0 for keys the game has no code for.
uint8_t KeyCodeFromScancode(SDL_Scancode scancode);

// Controller buttons as the game numbers them, at the designed bindings:
//   A (south) 3 shot, X (west) 2 slash / back, B (east) 1 bomb, Trance / confirm,
//   Y (north) 4, LB and LT 6 charge, RB and RT 7 detonate, Start 8 pause / start, Back 9.
// The left stick and the d-pad both steer.
// A player's bindings choose which buttons stand for an action's number (or, for a direction, for
// the d-pad's push that way); the left stick always steers.

// Which way a stick axis is pushed past half its travel: -1, 0 or 1 (menus move once per push).
inline int StickSide(Sint16 v) { return v < -16000 ? -1 : v > 16000 ? 1 : 0; }

// The Pad an SDL game controller button stands for (Pad::None for others).
Pad PadFromSdlButton(int button);

// Which of the controller's buttons are held (a trigger counts past half its travel), by Pad.
using PadState = std::array<bool, kPadCount>;
// Puts the held buttons into the controller record through the bindings. The axes already hold the
// sticks; a button bound to a direction pushes that axis all the way. A Y that is bound to nothing
// still reads as button 4, Back as button 9.
void MapPadButtons(const PadState& held, const Settings& settings, DIJOYSTATE& joy);

class SdlInput {
 public:
  ~SdlInput();
  // The button an event pressed (a trigger pulled past half way), or Pad::None.
  static Pad PadOf(const SDL_Event& e);
  // Opens the first controller plugged in now; returns how many were found.
  int OpenFirstController();
  // Handles a controller plugged in or pulled out. Returns true when one was newly opened.
  bool HandleEvent(const SDL_Event& e);
  // The state of this moment, the controller's buttons read through `bindings`.
  InputSnapshot Snapshot(const Settings& bindings) const;

 private:
  SDL_GameController* controller_ = nullptr;
  SDL_JoystickID controllerId_ = -1;
};
