#pragma once
// The player's settings, kept in vortella.ini beside Save.sav: key and button bindings, volumes,
// display and comfort. At their defaults the game plays exactly as designed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "KeySound.h"

// What a player can bind, in the order the options screen lists them.
enum class Action : uint8_t { Up, Down, Left, Right, Shot, Slash, Bomb, Charge, Detonate, Pause };
constexpr int kActionCount = 10;
// Keys (or buttons) one action may have.
constexpr int kBindingSlots = 2;

// Controller buttons as a player names them (the platform maps them to its controller API).
enum class Pad : uint8_t {
  None, A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, LeftTrigger, RightTrigger, LeftStick, RightStick,
  DpadUp, DpadDown, DpadLeft, DpadRight,
};
constexpr int kPadCount = 17;

enum class FramePaceMode : uint8_t {
  Designed,  // a game frame every 16 ms
  Refresh,   // one game frame per refresh of a display at about 60 Hz
};

struct Settings {
  // Keyboard keys by the game's key codes (0: an empty slot); controller buttons (None: empty).
  std::array<std::array<uint8_t, kBindingSlots>, kActionCount> keys{};
  std::array<std::array<Pad, kBindingSlots>, kActionCount> buttons{};
  int musicVolume = 10;    // 0 to 10, on top of the game's own music volume
  int effectsVolume = 10;  // 0 to 10
  bool fullscreen = false;
  int windowScale = 1;  // 1 to 4; 0: fit the desktop
  FramePaceMode pace = FramePaceMode::Designed;
  bool reducedFlashing = false;
  bool askStartupQuestion = true;

  Settings();  // the defaults
  bool operator==(const Settings&) const = default;
};

// The name an action has in the file and on screen ("shot"), and back (-1 when unknown).
const char* ActionName(Action action);
int ActionFromName(std::string_view name);
// The designed key code and controller button number of an action (the arrows for the directions,
// whose controller reading is the stick; their button number is 0).
uint8_t DesignedKey(Action action);
int DesignedButton(Action action);
// A controller button's name ("LB"), and back (Pad::None when unknown).
const char* PadName(Pad pad);
Pad PadFromName(std::string_view name);
// Keys and buttons that are never bound: they open the options, leave the game or switch the display.
bool ReservedKey(uint8_t code);
bool ReservedPad(Pad pad);

// Reads the file's text. Every line that cannot be used is reported in `problems` ("line 7: ...") and
// its setting keeps its default; a binding that would leave an action with no key is refused so.
// The rules, for keys and buttons alike:
// - blank lines and lines starting with # or ; are skipped; names and values are read in any case;
//   a byte order mark, CR-LF line ends and spaces around names and values are allowed;
// - an unknown name, a bad value, a line over 256 bytes or holding a NUL is reported and changes nothing;
// - a setting given twice is reported and the later usable line wins;
// - a reserved key or button (ESCAPE, O, F11; BACK) refuses its line;
// - a key already bound by an earlier line to another action refuses the later line;
// - a line taking the last key of an action the file does not bind is refused (swap two keys by
//   giving both actions), and its action keeps its designed keys;
// - problems are told in line order, the first 40 of them.
Settings ParseSettings(std::string_view text, std::vector<std::string>& problems);
// The file's text: a comment header, then one `name = value` line per setting.
std::string FormatSettings(const Settings& settings);
// The most of a settings file that is read.
constexpr size_t kSettingsFileLimit = 64 * 1024;
// Reads a file; a missing file gives the defaults with no problem. False only when it exists and
// cannot be read (`problems` says why; the defaults are used).
bool LoadSettings(const std::string& path, Settings& settings, std::vector<std::string>& problems);
// Writes the file whole: a side file, then a rename, as the ranking is saved.
bool SaveSettings(const std::string& path, const Settings& settings, std::string& error);

// The frame's snapshot as the game must see it: each physical key bound to an action stands for that
// action's designed key; a designed action key bound to nothing else is dropped; other keys pass.
// The controller record passes as it is (its buttons are mapped where the platform reads them).
// At the defaults the snapshot comes back unchanged.
InputSnapshot ApplyKeyBindings(const InputSnapshot& physical, const Settings& settings);
