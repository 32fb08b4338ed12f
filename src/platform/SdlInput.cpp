/*
 * Turns SDL's keyboard and game controller state into the game's key table and controller record.
 * SdlInput keeps at most one open controller, known by its instance id so a removal event can be
 * matched, and takes over another one when it is pulled out. Snapshot writes the sticks into the
 * axes first and then lets MapPadButtons overwrite them from bound buttons, so a held d-pad
 * direction wins over the stick. PadOf and PadFromSdlButton serve event-driven code that needs the
 * button just pressed rather than those held.
 */
#include "platform/SdlInput.h"

#include <algorithm>

// Returns 0 for keys the game has no code for; Snapshot skips 0, so no real key may be mapped to
// it.
uint8_t KeyCodeFromScancode(SDL_Scancode sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
    // Letters go through a table rather than an offset, so the game's letter codes need not be in
    // alphabet order; the range check keeps the index in 0..25.
    static const uint8_t letters[26] = {DIK_A, DIK_B, DIK_C, DIK_D, DIK_E, DIK_F, DIK_G, DIK_H, DIK_I,
                                        DIK_J, DIK_K, DIK_L, DIK_M, DIK_N, DIK_O, DIK_P, DIK_Q, DIK_R,
                                        DIK_S, DIK_T, DIK_U, DIK_V, DIK_W, DIK_X, DIK_Y, DIK_Z};
    return letters[sc - SDL_SCANCODE_A];
  }
  // SDL numbers the digit row 1 to 9 then 0, so the 0 key is 9 past SDL_SCANCODE_1 and gets DIK_1
  // + 9; the game's digit codes must run in that same order.
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_0) return static_cast<uint8_t>(DIK_1 + (sc - SDL_SCANCODE_1));
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F10) return static_cast<uint8_t>(DIK_F1 + (sc - SDL_SCANCODE_F1));
  switch (sc) {
    case SDL_SCANCODE_ESCAPE: return DIK_ESCAPE;
    case SDL_SCANCODE_MINUS: return DIK_MINUS;
    case SDL_SCANCODE_EQUALS: return DIK_EQUALS;
    case SDL_SCANCODE_BACKSPACE: return DIK_BACK;
    case SDL_SCANCODE_TAB: return DIK_TAB;
    case SDL_SCANCODE_LEFTBRACKET: return DIK_LBRACKET;
    case SDL_SCANCODE_RIGHTBRACKET: return DIK_RBRACKET;
    case SDL_SCANCODE_RETURN: return DIK_RETURN;
    case SDL_SCANCODE_LCTRL: return DIK_LCONTROL;
    case SDL_SCANCODE_SEMICOLON: return DIK_SEMICOLON;
    case SDL_SCANCODE_APOSTROPHE: return DIK_APOSTROPHE;
    case SDL_SCANCODE_GRAVE: return DIK_GRAVE;
    case SDL_SCANCODE_LSHIFT: return DIK_LSHIFT;
    case SDL_SCANCODE_BACKSLASH: return DIK_BACKSLASH;
    case SDL_SCANCODE_COMMA: return DIK_COMMA;
    case SDL_SCANCODE_PERIOD: return DIK_PERIOD;
    case SDL_SCANCODE_SLASH: return DIK_SLASH;
    case SDL_SCANCODE_RSHIFT: return DIK_RSHIFT;
    case SDL_SCANCODE_KP_MULTIPLY: return DIK_MULTIPLY;
    case SDL_SCANCODE_LALT: return DIK_LMENU;
    case SDL_SCANCODE_SPACE: return DIK_SPACE;
    case SDL_SCANCODE_CAPSLOCK: return DIK_CAPITAL;
    case SDL_SCANCODE_NUMLOCKCLEAR: return DIK_NUMLOCK;
    case SDL_SCANCODE_SCROLLLOCK: return DIK_SCROLL;
    case SDL_SCANCODE_KP_7: return DIK_NUMPAD7;
    case SDL_SCANCODE_KP_8: return DIK_NUMPAD8;
    case SDL_SCANCODE_KP_9: return DIK_NUMPAD9;
    case SDL_SCANCODE_KP_MINUS: return DIK_SUBTRACT;
    case SDL_SCANCODE_KP_4: return DIK_NUMPAD4;
    case SDL_SCANCODE_KP_5: return DIK_NUMPAD5;
    case SDL_SCANCODE_KP_6: return DIK_NUMPAD6;
    case SDL_SCANCODE_KP_PLUS: return DIK_ADD;
    case SDL_SCANCODE_KP_1: return DIK_NUMPAD1;
    case SDL_SCANCODE_KP_2: return DIK_NUMPAD2;
    case SDL_SCANCODE_KP_3: return DIK_NUMPAD3;
    case SDL_SCANCODE_KP_0: return DIK_NUMPAD0;
    case SDL_SCANCODE_KP_PERIOD: return DIK_DECIMAL;
    case SDL_SCANCODE_F11: return DIK_F11;
    case SDL_SCANCODE_F12: return DIK_F12;
    case SDL_SCANCODE_KP_ENTER: return DIK_NUMPADENTER;
    case SDL_SCANCODE_RCTRL: return DIK_RCONTROL;
    case SDL_SCANCODE_KP_DIVIDE: return DIK_DIVIDE;
    case SDL_SCANCODE_RALT: return DIK_RMENU;
    case SDL_SCANCODE_HOME: return DIK_HOME;
    case SDL_SCANCODE_UP: return DIK_UP;
    case SDL_SCANCODE_PAGEUP: return DIK_PRIOR;
    case SDL_SCANCODE_LEFT: return DIK_LEFT;
    case SDL_SCANCODE_RIGHT: return DIK_RIGHT;
    case SDL_SCANCODE_END: return DIK_END;
    case SDL_SCANCODE_DOWN: return DIK_DOWN;
    case SDL_SCANCODE_PAGEDOWN: return DIK_NEXT;
    case SDL_SCANCODE_INSERT: return DIK_INSERT;
    case SDL_SCANCODE_DELETE: return DIK_DELETE;
    default: return 0;
  }
}

SdlInput::~SdlInput() {
  if (controller_) SDL_GameControllerClose(controller_);
}

// Counts every attached device SDL sees as a game controller, but opens one only while none is
// open; returns 0 when none could be opened, even if some were found.
int SdlInput::OpenFirstController() {
  int found = 0;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    ++found;
    if (!controller_) {
      controller_ = SDL_GameControllerOpen(i);
      if (controller_) controllerId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
    }
  }
  return controller_ ? found : 0;
}

// An added event carries a device index and a removed event an instance id, which is why the open
// controller's instance id is kept: removals of other controllers are ignored, and a controller
// added while one is open stays closed.
bool SdlInput::HandleEvent(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED && !controller_) {
    controller_ = SDL_GameControllerOpen(e.cdevice.which);
    if (controller_) {
      controllerId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
      return true;
    }
  } else if (e.type == SDL_CONTROLLERDEVICEREMOVED && controller_ && e.cdevice.which == controllerId_) {
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    controllerId_ = -1;
    OpenFirstController();  // another one plugged in takes over
  }
  return false;
}

// Maps -32768..32767 to -1000..1000, truncating toward zero: 16384 gives 500, and -32768 gives
// -1000 after the division.
static int32_t ScaleAxis(Sint16 v) { return std::clamp(static_cast<int32_t>(v) * 1000 / 32767, -1000, 1000); }

namespace {

// A trigger reads 0 to 32767; above this value, about half its travel, it counts as held.
constexpr int kTriggerHeld = 16000;

// SDL's buttons by Pad (Pad::None and the triggers have none).
constexpr SDL_GameControllerButton kSdlButtons[kPadCount] = {
    SDL_CONTROLLER_BUTTON_INVALID,       SDL_CONTROLLER_BUTTON_A,          SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,             SDL_CONTROLLER_BUTTON_Y,          SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,         SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_INVALID,       SDL_CONTROLLER_BUTTON_INVALID,    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,    SDL_CONTROLLER_BUTTON_DPAD_UP,    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,     SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};

}  // namespace

// Starts at 1 to skip Pad::None, and skips INVALID entries so a button value equal to INVALID
// never matches the trigger slots.
Pad PadFromSdlButton(int button) {
  for (int p = 1; p < kPadCount; ++p)
    if (kSdlButtons[p] != SDL_CONTROLLER_BUTTON_INVALID && kSdlButtons[p] == button) return static_cast<Pad>(p);
  return Pad::None;
}

// Each axis event above kTriggerHeld returns the trigger again, so a caller wanting one act per
// pull has to track it.
Pad SdlInput::PadOf(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERBUTTONDOWN) return PadFromSdlButton(e.cbutton.button);
  if (e.type == SDL_CONTROLLERAXISMOTION && e.caxis.value > kTriggerHeld) {
    if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) return Pad::LeftTrigger;
    if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return Pad::RightTrigger;
  }
  return Pad::None;
}

void MapPadButtons(const PadState& held, const Settings& settings, DIJOYSTATE& joy) {
  // True when any of the action's bound slots is held; Pad::None slots are empty and never count.
  auto any = [&](Action a) {
    bool on = false;
    for (Pad p : settings.buttons[static_cast<int>(a)]) on |= p != Pad::None && held[static_cast<int>(p)];
    return on;
  };
  // The d-pad's order: right wins over left, down over up.
  if (any(Action::Left)) joy.lX = -1000;
  if (any(Action::Right)) joy.lX = 1000;
  if (any(Action::Up)) joy.lY = -1000;
  if (any(Action::Down)) joy.lY = 1000;
  // Each held action sets its designed button to 0x80, the pressed value; buttons not held keep
  // what the caller put there.
  for (Action a : {Action::Shot, Action::Slash, Action::Bomb, Action::Charge, Action::Detonate, Action::Pause})
    if (any(a)) joy.rgbButtons[DesignedButton(a)] = 0x80;
  // Y reads as button 4 only while no action's slots hold Y, so a Y bound to an action does not
  // press button 4 as well.
  bool yBound = false;
  for (const auto& slots : settings.buttons)
    for (Pad p : slots) yBound |= p == Pad::Y;
  if (!yBound && held[static_cast<int>(Pad::Y)]) joy.rgbButtons[4] = 0x80;
  if (held[static_cast<int>(Pad::Back)]) joy.rgbButtons[9] = 0x80;
}

InputSnapshot SdlInput::Snapshot(const Settings& bindings) const {
  InputSnapshot s;
  int count = 0;
  // SDL's keyboard array is indexed by scancode; each held key that has a code sets that entry to
  // 0x80.
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (int sc = 0; sc < count; ++sc)
    if (state[sc]) {
      const uint8_t code = KeyCodeFromScancode(static_cast<SDL_Scancode>(sc));
      if (code) s.keys[code] = 0x80;
    }
  if (!controller_) return s;  // a controller pulled out reads centred with nothing held
  SDL_GameController* c = controller_;
  // The sticks go in before MapPadButtons, which overwrites an axis with -1000 or 1000 when a
  // bound direction is held.
  s.joy.lX = ScaleAxis(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
  s.joy.lY = ScaleAxis(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
  s.joy.lZ = ScaleAxis(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTX));
  s.joy.lRz = ScaleAxis(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTY));
  PadState held{};
  for (int p = 1; p < kPadCount; ++p)
    if (kSdlButtons[p] != SDL_CONTROLLER_BUTTON_INVALID) held[p] = SDL_GameControllerGetButton(c, kSdlButtons[p]) != 0;
  held[static_cast<int>(Pad::LeftTrigger)] = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerHeld;
  held[static_cast<int>(Pad::RightTrigger)] = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerHeld;
  MapPadButtons(held, bindings, s.joy);
  return s;
}
