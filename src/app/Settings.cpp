#include "app/Settings.h"

#include <strings.h>

namespace {

struct ActionInfo {
  const char* name;
  uint8_t key;
  int button;  // the game's controller button number; 0 for a direction (read from the stick)
  Pad pads[kBindingSlots];
};

constexpr ActionInfo kActions[kActionCount] = {
    {"up", DIK_UP, 0, {Pad::DpadUp, Pad::None}},
    {"down", DIK_DOWN, 0, {Pad::DpadDown, Pad::None}},
    {"left", DIK_LEFT, 0, {Pad::DpadLeft, Pad::None}},
    {"right", DIK_RIGHT, 0, {Pad::DpadRight, Pad::None}},
    {"shot", DIK_Z, 3, {Pad::A, Pad::None}},
    {"slash", DIK_V, 2, {Pad::X, Pad::None}},
    {"bomb", DIK_C, 1, {Pad::B, Pad::None}},
    {"charge", DIK_A, 6, {Pad::LeftShoulder, Pad::LeftTrigger}},
    {"detonate", DIK_X, 7, {Pad::RightShoulder, Pad::RightTrigger}},
    {"pause", DIK_RETURN, 8, {Pad::Start, Pad::None}},
};

constexpr const char* kPadNames[kPadCount] = {
    "NONE", "A", "B", "X", "Y", "BACK", "START", "LB", "RB", "LT", "RT", "LSTICK", "RSTICK",
    "DPAD_UP", "DPAD_DOWN", "DPAD_LEFT", "DPAD_RIGHT",
};

}  // namespace

Settings::Settings() {
  for (int a = 0; a < kActionCount; ++a) {
    keys[a] = {kActions[a].key, 0};
    buttons[a] = {kActions[a].pads[0], kActions[a].pads[1]};
  }
}

const char* ActionName(Action action) { return kActions[static_cast<int>(action)].name; }

int ActionFromName(std::string_view name) {
  for (int a = 0; a < kActionCount; ++a)
    if (name.size() == std::char_traits<char>::length(kActions[a].name) &&
        strncasecmp(name.data(), kActions[a].name, name.size()) == 0)
      return a;
  return -1;
}

uint8_t DesignedKey(Action action) { return kActions[static_cast<int>(action)].key; }
int DesignedButton(Action action) { return kActions[static_cast<int>(action)].button; }

const char* PadName(Pad pad) {
  const int i = static_cast<int>(pad);
  return i >= 0 && i < kPadCount ? kPadNames[i] : kPadNames[0];
}

Pad PadFromName(std::string_view name) {
  for (int i = 1; i < kPadCount; ++i)
    if (name.size() == std::char_traits<char>::length(kPadNames[i]) &&
        strncasecmp(name.data(), kPadNames[i], name.size()) == 0)
      return static_cast<Pad>(i);
  return Pad::None;
}

// Escape leaves the game, O opens the options, F11 switches the display.
bool ReservedKey(uint8_t code) { return code == DIK_ESCAPE || code == DIK_O || code == DIK_F11; }

// Back opens the options.
bool ReservedPad(Pad pad) { return pad == Pad::Back; }
