/*
 * Maps key names to DIK key codes and back through one table that ends with a null name. Both
 * lookups walk the table from its start and return the first match, so each name and each code
 * resolves to a single entry.
 */
#include "app/KeyCodes.h"

#include <strings.h>

// Each name appears once, so a name lookup cannot be ambiguous. The {nullptr, 0} row ends both
// loops, so any new row must come before it.
const KeyName kKeyNames[] = {
    {"ESCAPE", DIK_ESCAPE}, {"1", DIK_1}, {"2", DIK_2}, {"3", DIK_3}, {"4", DIK_4}, {"5", DIK_5},
    {"6", DIK_6}, {"7", DIK_7}, {"8", DIK_8}, {"9", DIK_9}, {"0", DIK_0}, {"MINUS", DIK_MINUS},
    {"EQUALS", DIK_EQUALS}, {"BACK", DIK_BACK}, {"TAB", DIK_TAB}, {"Q", DIK_Q}, {"W", DIK_W}, {"E", DIK_E},
    {"R", DIK_R}, {"T", DIK_T}, {"Y", DIK_Y}, {"U", DIK_U}, {"I", DIK_I}, {"O", DIK_O}, {"P", DIK_P},
    {"LBRACKET", DIK_LBRACKET}, {"RBRACKET", DIK_RBRACKET}, {"RETURN", DIK_RETURN}, {"LCONTROL", DIK_LCONTROL},
    {"A", DIK_A}, {"S", DIK_S}, {"D", DIK_D}, {"F", DIK_F}, {"G", DIK_G}, {"H", DIK_H}, {"J", DIK_J},
    {"K", DIK_K}, {"L", DIK_L}, {"SEMICOLON", DIK_SEMICOLON}, {"APOSTROPHE", DIK_APOSTROPHE},
    {"GRAVE", DIK_GRAVE}, {"LSHIFT", DIK_LSHIFT}, {"BACKSLASH", DIK_BACKSLASH}, {"Z", DIK_Z}, {"X", DIK_X},
    {"C", DIK_C}, {"V", DIK_V}, {"B", DIK_B}, {"N", DIK_N}, {"M", DIK_M}, {"COMMA", DIK_COMMA},
    {"PERIOD", DIK_PERIOD}, {"SLASH", DIK_SLASH}, {"RSHIFT", DIK_RSHIFT}, {"MULTIPLY", DIK_MULTIPLY},
    {"LMENU", DIK_LMENU}, {"SPACE", DIK_SPACE}, {"CAPITAL", DIK_CAPITAL}, {"F1", DIK_F1}, {"F2", DIK_F2},
    {"F3", DIK_F3}, {"F4", DIK_F4}, {"F5", DIK_F5}, {"F6", DIK_F6}, {"F7", DIK_F7}, {"F8", DIK_F8},
    {"F9", DIK_F9}, {"F10", DIK_F10}, {"NUMLOCK", DIK_NUMLOCK}, {"SCROLL", DIK_SCROLL},
    {"NUMPAD7", DIK_NUMPAD7}, {"NUMPAD8", DIK_NUMPAD8}, {"NUMPAD9", DIK_NUMPAD9}, {"SUBTRACT", DIK_SUBTRACT},
    {"NUMPAD4", DIK_NUMPAD4}, {"NUMPAD5", DIK_NUMPAD5}, {"NUMPAD6", DIK_NUMPAD6}, {"ADD", DIK_ADD},
    {"NUMPAD1", DIK_NUMPAD1}, {"NUMPAD2", DIK_NUMPAD2}, {"NUMPAD3", DIK_NUMPAD3}, {"NUMPAD0", DIK_NUMPAD0},
    {"DECIMAL", DIK_DECIMAL}, {"F11", DIK_F11}, {"F12", DIK_F12}, {"NUMPADENTER", DIK_NUMPADENTER},
    {"RCONTROL", DIK_RCONTROL}, {"DIVIDE", DIK_DIVIDE}, {"RMENU", DIK_RMENU}, {"HOME", DIK_HOME},
    {"UP", DIK_UP}, {"PRIOR", DIK_PRIOR}, {"LEFT", DIK_LEFT}, {"RIGHT", DIK_RIGHT}, {"END", DIK_END},
    {"DOWN", DIK_DOWN}, {"NEXT", DIK_NEXT}, {"INSERT", DIK_INSERT}, {"DELETE", DIK_DELETE},
    {nullptr, 0},
};

// Comparison ignores case, so "lshift" and "LShift" both give the LSHIFT code. An unknown name
// gives 0, which ParseCodes in Settings.cpp reports as no such key. The name must not be null.
uint8_t KeyCodeFromName(const char* name) {
  for (const KeyName* k = kKeyNames; k->name; ++k)
    if (strcasecmp(k->name, name) == 0) return k->code;
  return 0;
}

// Returns the table's spelling, so the result is always upper case. Code 0 gives null because the
// loop stops at the end row before comparing its code; KeyNameOr in Settings.cpp prints null as ?.
const char* KeyNameFromCode(uint8_t code) {
  for (const KeyName* k = kKeyNames; k->name; ++k)
    if (k->code == code) return k->name;
  return nullptr;
}
