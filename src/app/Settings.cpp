/*
 * Holds the action table, which gives each action its file name, designed key and designed
 * buttons, and reads, writes and applies the settings file. ParseSettings reads "name = value"
 * lines, collects problems through a Reader, reads bindings with ParseCodes, and then lets Settle
 * resolve clashes between binding lines. Flush then reports every problem in line order.
 * FormatSettings writes the same format back, LoadSettings and SaveSettings handle the file on
 * disk, and ApplyKeyBindings rewrites each frame's keyboard state so each action's designed key
 * follows its bound keys.
 */
#include "app/Settings.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "records/FileFolder.h"

namespace {

// One row per action: its name in the file, designed key, the button number DesignedButton
// returns, and designed controller buttons, where Pad::None marks an empty slot.
struct ActionInfo {
  const char* name;
  uint8_t key;
  int button;  // the game's controller button number; 0 for a direction (read from the stick)
  Pad pads[kBindingSlots];
};

// Row i belongs to the Action whose value is i, since every lookup indexes by
// static_cast<int>(action); a list longer than kActionCount will not compile.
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

// Indexed by Pad value, with NONE at 0. Each name must stay at its Pad's position and differ from
// the others for PadFromName to work.
constexpr const char* kPadNames[kPadCount] = {
    "NONE", "A", "B", "X", "Y", "BACK", "START", "LB", "RB", "LT", "RT", "LSTICK", "RSTICK",
    "DPAD_UP", "DPAD_DOWN", "DPAD_LEFT", "DPAD_RIGHT",
};

}  // namespace

// The defaults are the designed bindings: one key per action with the second key slot empty, plus
// the action's designed pad slots.
Settings::Settings() {
  for (int a = 0; a < kActionCount; ++a) {
    keys[a] = {kActions[a].key, 0};
    buttons[a] = {kActions[a].pads[0], kActions[a].pads[1]};
  }
}

const char* ActionName(Action action) { return kActions[static_cast<int>(action)].name; }

// An exact match that ignores case. The length test comes first, so the bounded strncasecmp cannot
// accept a prefix and never reads past a view that lacks a NUL. For example "Shot" gives 4, while
// "sho" gives -1.
int ActionFromName(std::string_view name) {
  for (int a = 0; a < kActionCount; ++a)
    if (name.size() == std::char_traits<char>::length(kActions[a].name) &&
        strncasecmp(name.data(), kActions[a].name, name.size()) == 0)
      return a;
  return -1;
}

uint8_t DesignedKey(Action action) { return kActions[static_cast<int>(action)].key; }
int DesignedButton(Action action) { return kActions[static_cast<int>(action)].button; }

// A value outside the table prints as NONE instead of reading past the array.
const char* PadName(Pad pad) {
  const int i = static_cast<int>(pad);
  return i >= 0 && i < kPadCount ? kPadNames[i] : kPadNames[0];
}

// The search starts at 1, so NONE written in a button line comes back as Pad::None, the same
// result as an unknown name, and is refused like one.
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

// ---- the file ----

namespace {

// Compared with the raw line before trimming, so spaces and a carriage return count toward the
// limit.
constexpr size_t kLongestLine = 256;
constexpr size_t kMostProblems = 40;  // a file of rubbish is reported by its first lines

// Removes spaces and tabs at both ends, and also a carriage return at the end, so CRLF files read
// the same as LF files.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Exact comparison that ignores case, between a view that need not end in NUL and a C string; the
// length test keeps strncasecmp inside both.
bool SameName(std::string_view a, const char* b) {
  return a.size() == std::char_traits<char>::length(b) && strncasecmp(a.data(), b, a.size()) == 0;
}

// Prepares file text for a one-line message: control bytes and DEL become ?, and text over 40
// bytes is cut to its first 40 followed by "...".
std::string Shown(std::string_view s) {
  std::string out;
  for (char c : s.substr(0, 40)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
  if (s.size() > 40) out += "...";
  return out;
}

// A binding line as read, before it is checked against the other actions.
struct BindingLine {
  int line = 0;  // 0: the file does not give this action
  // codes[0..count) hold distinct nonzero codes in the order they were written.
  std::array<int, kBindingSlots> codes{};
  int count = 0;
};

// One kind of binding (keys or buttons): the file's lines, then what the actions end with.
struct Bindings {
  const char* what;  // "key", "button"
  // given[a].line is the accepted line for action a; Settle sets it to 0 when it refuses that
  // line, and the action is then treated as not given.
  std::array<BindingLine, kActionCount> given{};
  // The default codes per action, with 0 for an empty slot.
  std::array<std::array<int, kBindingSlots>, kActionCount> designed{};
};

// Collects the problems and tells them in line order.
class Reader {
 public:
  // Problems are held until Flush because Settle finds some only after every line has been read;
  // holding them lets all of them be reported in line order.
  explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}
  void Flush() {
    // A stable sort keeps problems from the same line in the order they were found, for example a
    // repeated-line note before a Settle refusal of that line.
    std::stable_sort(found_.begin(), found_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    // At most kMostProblems entries are listed, and one closing notice is added after them, so
    // problems grows by at most 41 entries.
    for (size_t i = 0; i < found_.size() && i < kMostProblems; ++i)
      problems_.push_back("line " + std::to_string(found_[i].first) + ": " + found_[i].second);
    if (found_.size() > kMostProblems) problems_.push_back("more lines cannot be read; they are not listed");
  }

  void Problem(int line, std::string text) { found_.emplace_back(line, std::move(text)); }

 private:
  std::vector<std::string>& problems_;
  std::vector<std::pair<int, std::string>> found_;
};

// Accepts yes, true, on or 1 and no, false, off or 0, in any case. The comma expression assigns
// out and then returns true. On anything else, out is left as it was.
bool ParseBool(std::string_view v, bool& out) {
  for (const char* yes : {"yes", "true", "on", "1"})
    if (SameName(v, yes)) return out = true, true;
  for (const char* no : {"no", "false", "off", "0"})
    if (SameName(v, no)) return out = false, true;
  return false;
}

// Accepts only one to three plain digits, so n is at most 999 and cannot overflow; signs, inner
// spaces and "+5" are refused. With 0..10, "07" gives 7, while "11" is refused and out keeps its
// value.
bool ParseSmall(std::string_view v, int low, int high, int& out) {
  if (v.empty() || v.size() > 3) return false;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n < low || n > high) return false;
  out = n;
  return true;
}

// Reads "Z, LSHIFT" into codes; false (with the problem told) when the line cannot be used.
template <typename FromName, typename Reserved, typename NameOf>
bool ParseCodes(std::string_view value, int line, const char* what, FromName fromName, Reserved reserved, NameOf nameOf,
                Reader& reader, BindingLine& out) {
  // The line is built in a local copy and copied to out only on success, so a refused line leaves
  // out untouched.
  BindingLine b;
  b.line = line;
  // An empty value would leave the action unbound, so the whole line is refused.
  if (value.empty()) {
    reader.Problem(line, std::string("it would leave the action with no ") + what + "; the line is not used");
    return false;
  }
  size_t at = 0;
  // The loop runs once more when at equals the size so the text after the last comma is read. For
  // "Z, X", the first pass reads Z and moves at to 2, the second reads X and moves at to 5, and
  // the loop ends.
  while (at <= value.size()) {
    size_t comma = value.find(',', at);
    if (comma == std::string_view::npos) comma = value.size();
    const std::string_view item = Trim(value.substr(at, comma - at));
    at = comma + 1;
    if (item.empty()) {
      // One trailing comma after at least one name is allowed, so "Z," binds Z; "Z,,X" and "," are
      // refused as empty names.
      if (comma == value.size() && b.count > 0) break;  // a trailing comma
      reader.Problem(line, std::string("an empty ") + what + " name");
      return false;
    }
    const int code = fromName(item);
    // 0 is how both name lookups report an unknown name, so 0 is never stored as a binding.
    if (code == 0) {
      reader.Problem(line, std::string("no ") + what + " is called \"" + Shown(item) + "\"");
      return false;
    }
    if (reserved(code)) {
      reader.Problem(line, std::string(nameOf(code)) + " cannot be bound: it opens the options, leaves the game or switches the display");
      return false;
    }
    // Repeats within one line are dropped before the slot limit is checked, so "Z, Z, X" binds Z
    // and X with no problem.
    bool twice = false;
    for (int i = 0; i < b.count; ++i) twice |= b.codes[i] == code;
    if (twice) continue;
    // One distinct name beyond kBindingSlots refuses the whole line, and nothing from it is kept.
    if (b.count == kBindingSlots) {
      reader.Problem(line, "at most " + std::to_string(kBindingSlots) + " " + what + "s per action");
      return false;
    }
    b.codes[b.count++] = code;
  }
  out = b;
  return true;
}

// Settles the bindings: an action the file gives keeps its line unless that line takes a key another
// (earlier) line has, or takes the only key left to an action the file does not give; those lines
// are refused and their actions keep their designed keys. Actions the file does not give keep their
// designed keys that no line took.
template <typename NameOf>
void Settle(Bindings& b, NameOf nameOf, Reader& reader, std::array<std::array<int, kBindingSlots>, kActionCount>& out) {
  // Lines in file order: a key taken by an earlier line is refused to the later one.
  std::array<int, kActionCount> order{};
  for (int a = 0; a < kActionCount; ++a) order[a] = a;
  std::sort(order.begin(), order.end(), [&](int x, int y) { return b.given[x].line < b.given[y].line; });
  for (int i = 0; i < kActionCount; ++i) {
    BindingLine& mine = b.given[order[i]];
    if (!mine.line) continue;
    // Compares only with lines earlier in the file. The first clash sets mine.line to 0, which
    // ends all three loops, so a refused line gets exactly one problem.
    for (int j = 0; j < i && mine.line; ++j) {
      const BindingLine& earlier = b.given[order[j]];
      if (!earlier.line) continue;
      for (int k = 0; k < mine.count && mine.line; ++k)
        for (int e = 0; e < earlier.count; ++e)
          if (mine.codes[k] == earlier.codes[e]) {
            reader.Problem(mine.line, std::string(nameOf(mine.codes[k])) + " is already bound to " +
                                          ActionName(static_cast<Action>(order[j])) + " (line " +
                                          std::to_string(earlier.line) + "); " +
                                          ActionName(static_cast<Action>(order[i])) + " keeps its designed " + b.what);
            // The refused action now counts as not given, so the passes below give it its designed
            // codes.
            mine.line = 0;
            break;
          }
    }
  }
  // An action the file leaves alone keeps its designed keys that no line took; when none is left,
  // the line that took it is refused. Each refusal hands an action back its designed key, so this ends.
  for (bool changed = true; changed;) {
    changed = false;
    // The !changed test stops the scan after one refusal and the outer loop starts again from
    // action 0, because a refusal can free keys for actions that were already checked.
    for (int a = 0; a < kActionCount && !changed; ++a) {
      if (b.given[a].line) continue;
      bool left = false;
      int taker = -1;
      // An action still has a key left if any of its nonzero designed codes belongs to no given
      // line. Otherwise the owner with the latest line becomes the taker, so later lines give way
      // first.
      for (int s = 0; s < kBindingSlots; ++s) {
        const int code = b.designed[a][s];
        if (!code) continue;
        int owner = -1;
        for (int o = 0; o < kActionCount; ++o)
          if (b.given[o].line)
            for (int k = 0; k < b.given[o].count; ++k)
              if (b.given[o].codes[k] == code) owner = o;
        if (owner < 0) left = true;
        else if (taker < 0 || b.given[owner].line > b.given[taker].line) taker = owner;
      }
      if (left || taker < 0) continue;
      reader.Problem(b.given[taker].line,
                     std::string("it would leave ") + ActionName(static_cast<Action>(a)) + " with no " + b.what + "; " +
                         ActionName(static_cast<Action>(taker)) + " keeps its designed " + b.what);
      b.given[taker].line = 0;
      changed = true;
    }
  }
  // Given actions get exactly their line's codes, in order. The others get their designed codes
  // minus any held by a given line, packed to the front so no empty slot comes before a binding.
  // out[a] is cleared for every action, so an earlier result in out leaves nothing behind.
  for (int a = 0; a < kActionCount; ++a) {
    out[a] = {};
    int n = 0;
    if (b.given[a].line) {
      for (int k = 0; k < b.given[a].count; ++k) out[a][n++] = b.given[a].codes[k];
      continue;
    }
    for (int s = 0; s < kBindingSlots; ++s) {
      const int code = b.designed[a][s];
      if (!code) continue;
      bool taken = false;
      for (int o = 0; o < kActionCount; ++o)
        if (b.given[o].line)
          for (int k = 0; k < b.given[o].count; ++k) taken |= b.given[o].codes[k] == code;
      if (!taken) out[a][n++] = code;
    }
  }
}

// Lets messages and the writer name any code; a code with no name prints as ?.
const char* KeyNameOr(int code) {
  const char* name = KeyNameFromCode(static_cast<uint8_t>(code));
  return name ? name : "?";
}

}  // namespace

// Starts from defaults and changes a plain setting only on a well-formed line; the bindings come
// from Settle. Problems are appended after whatever problems already holds.
Settings ParseSettings(std::string_view text, std::vector<std::string>& problems) {
  Settings s;
  // A second default object supplies the designed bindings, while s is changed line by line as the
  // file is read.
  const Settings designed;
  Reader reader(problems);
  Bindings keys{"key"}, buttons{"button"};
  for (int a = 0; a < kActionCount; ++a)
    for (int k = 0; k < kBindingSlots; ++k) {
      keys.designed[a][k] = designed.keys[a][k];
      buttons.designed[a][k] = static_cast<int>(designed.buttons[a][k]);
    }
  // The line each plain setting was last given on, to report repeats.
  enum Plain { Music, Effects, Fullscreen, Scale, Pace, Flashing, Question, kPlainCount };
  // 0 means not yet given, which works because line numbers start at 1.
  std::array<int, kPlainCount> plainLine{};
  constexpr const char* kPlainNames[kPlainCount] = {"music_volume", "effects_volume", "fullscreen", "window_scale",
                                                    "frame_pace", "reduced_flashing", "ask_startup_question"};

  // Dropping these leading bytes before the loop keeps them out of the first line's name.
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int lineNo = 0;
  size_t at = 0;
  // Splits on \n only. A last line without \n is still read, and a final \n adds no empty line
  // because at then equals the size.
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view raw = text.substr(at, end - at);
    at = end + 1;
    ++lineNo;
    const std::string_view line = Trim(raw);
    // Blank and comment lines are skipped before the length check, so a long comment causes no
    // problem.
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    if (raw.size() > kLongestLine) {
      reader.Problem(lineNo, "the line is too long to be a setting");
      continue;
    }
    // Refusing the whole line means a later step, such as the C string passed to KeyCodeFromName,
    // never sees text cut short at the NUL.
    if (line.find('\0') != std::string_view::npos) {
      reader.Problem(lineNo, "the line holds a NUL byte");
      continue;
    }
    // Splits at the first =, so a value may itself contain =. A line "=5" has an empty name and is
    // reported as no such setting.
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      reader.Problem(lineNo, "not a \"name = value\" line");
      continue;
    }
    const std::string_view name = Trim(line.substr(0, eq));
    const std::string_view value = Trim(line.substr(eq + 1));

    // key.ACTION and button.ACTION
    const bool isKey = name.size() > 4 && strncasecmp(name.data(), "key.", 4) == 0;
    const bool isButton = name.size() > 7 && strncasecmp(name.data(), "button.", 7) == 0;
    // Each prefix must be followed by at least one character, so a bare "key." falls through to
    // the plain settings and is reported as an unknown setting.
    if (isKey || isButton) {
      const int action = ActionFromName(name.substr(isKey ? 4 : 7));
      if (action < 0) {
        reader.Problem(lineNo, "no action is called \"" + Shown(name.substr(isKey ? 4 : 7)) + "\"");
        continue;
      }
      Bindings& b = isKey ? keys : buttons;
      // before is an earlier accepted line for this action and kind. A later good line replaces it
      // and adds a note, while a later bad line leaves the earlier one in force.
      const int before = b.given[action].line;
      BindingLine read;
      // Keys and buttons share ParseCodes through three small callables: name to code (0 when
      // unknown), the reserved test, and code to name for messages.
      const bool ok =
          isKey ? ParseCodes(
                      value, lineNo, "key", [](std::string_view n) { return int{KeyCodeFromName(std::string(n).c_str())}; },
                      [](int c) { return ReservedKey(static_cast<uint8_t>(c)); }, KeyNameOr, reader, read)
                : ParseCodes(
                      value, lineNo, "button", [](std::string_view n) { return static_cast<int>(PadFromName(n)); },
                      [](int c) { return ReservedPad(static_cast<Pad>(c)); },
                      [](int c) { return PadName(static_cast<Pad>(c)); }, reader, read);
      if (before && ok)
        reader.Problem(lineNo, std::string(isKey ? "key." : "button.") + ActionName(static_cast<Action>(action)) +
                                   " was given on line " + std::to_string(before) + " too; this later line is used");
      if (ok) b.given[action] = read;
      continue;
    }

    // Takes the last match; the names differ, so at most one can match.
    int plain = -1;
    for (int p = 0; p < kPlainCount; ++p)
      if (SameName(name, kPlainNames[p])) plain = p;
    if (plain < 0) {
      reader.Problem(lineNo, "no setting is called \"" + Shown(name) + "\"");
      continue;
    }
    // Each parser writes the field only on success, so a bad value keeps what the field held,
    // either the default or an earlier good line.
    bool ok = false;
    switch (plain) {
      case Music: ok = ParseSmall(value, 0, 10, s.musicVolume); break;
      case Effects: ok = ParseSmall(value, 0, 10, s.effectsVolume); break;
      case Fullscreen: ok = ParseBool(value, s.fullscreen); break;
      case Flashing: ok = ParseBool(value, s.reducedFlashing); break;
      case Question: ok = ParseBool(value, s.askStartupQuestion); break;
      case Scale:
        // fit is stored as window scale 0, which FormatSettings writes back as fit.
        if (SameName(value, "fit")) s.windowScale = 0, ok = true;
        else ok = ParseSmall(value, 1, 4, s.windowScale);
        break;
      case Pace:
        // Any other frame_pace text leaves ok false and pace unchanged.
        if (SameName(value, "designed")) s.pace = FramePaceMode::Designed, ok = true;
        else if (SameName(value, "refresh")) s.pace = FramePaceMode::Refresh, ok = true;
        break;
    }
    // Indexed by the Plain enum, so the order of its entries must match kPlainNames.
    static constexpr const char* kExpected[kPlainCount] = {
        "a whole number from 0 to 10", "a whole number from 0 to 10", "yes or no", "1 to 4, or fit",
        "designed or refresh", "yes or no", "yes or no"};
    if (!ok) {
      reader.Problem(lineNo, std::string(kPlainNames[plain]) + " must be " + kExpected[plain] + ", not \"" +
                                 Shown(value) + "\"; it stays as it was");
      continue;
    }
    // A repeat is noted only when the later value is valid, and that later value wins; a bad
    // repeat leaves plainLine at the earlier line.
    if (plainLine[plain])
      reader.Problem(lineNo, std::string(kPlainNames[plain]) + " was given on line " + std::to_string(plainLine[plain]) +
                                 " too; this later line is used");
    plainLine[plain] = lineNo;
  }

  std::array<std::array<int, kBindingSlots>, kActionCount> settled{};
  // Keys settle before buttons. The same settled array serves both passes, because Settle rewrites
  // every action's row.
  Settle(keys, KeyNameOr, reader, settled);
  for (int a = 0; a < kActionCount; ++a)
    for (int k = 0; k < kBindingSlots; ++k) s.keys[a][k] = static_cast<uint8_t>(settled[a][k]);
  Settle(buttons, [](int c) { return PadName(static_cast<Pad>(c)); }, reader, settled);
  for (int a = 0; a < kActionCount; ++a)
    for (int k = 0; k < kBindingSlots; ++k) s.buttons[a][k] = static_cast<Pad>(settled[a][k]);
  // Flush comes last, so problems from reading and from Settle appear together in line order.
  reader.Flush();
  return s;
}

// Writes a comment header, one key line and one button line per action, then the plain settings,
// in the format ParseSettings reads.
std::string FormatSettings(const Settings& s) {
  std::string out =
      "# VORTELLA settings, kept by the game's options (O on the keyboard, Back on a controller).\n"
      "# It may be edited by hand while the game is not running. Delete this file to go back to the defaults.\n"
      "#\n"
      "# key.ACTION     up to two keys, named as input scripts name them: Z, X, LSHIFT, SPACE, UP, NUMPAD8, ...\n"
      "# button.ACTION  up to two controller buttons: A B X Y START LB RB LT RT LSTICK RSTICK\n"
      "#                DPAD_UP DPAD_DOWN DPAD_LEFT DPAD_RIGHT (the left stick always steers)\n"
      "# A key or button serves one action only. ESCAPE, O, F11 and the controller's BACK cannot be bound.\n"
      "# music_volume, effects_volume   0 (silent) to 10 (full)\n"
      "# fullscreen                     yes or no (Alt+Return or F11 switches at any time)\n"
      "# window_scale                   1 to 4 (the window is 640 by 480 times this), or fit\n"
      "# frame_pace                     designed (a frame every 16 ms) or refresh (one frame per refresh of\n"
      "#                                a 60 Hz display: smoother scrolling, the game runs 4 % slower)\n"
      "# reduced_flashing               yes or no\n"
      "# ask_startup_question           yes or no\n"
      "\n";
  // Skips zero slots and joins the rest with ", ", so key slots {Z, 0} are written as "Z".
  auto list = [](const auto& slots, auto name) {
    std::string v;
    for (const auto& code : slots) {
      if (static_cast<int>(code) == 0) continue;
      if (!v.empty()) v += ", ";
      v += name(code);
    }
    return v;
  };
  for (int a = 0; a < kActionCount; ++a)
    out += std::string("key.") + ActionName(static_cast<Action>(a)) + " = " + list(s.keys[a], KeyNameOr) + "\n";
  for (int a = 0; a < kActionCount; ++a)
    out += std::string("button.") + ActionName(static_cast<Action>(a)) + " = " + list(s.buttons[a], PadName) + "\n";
  auto yesNo = [](bool b) { return b ? "yes" : "no"; };
  out += "music_volume = " + std::to_string(s.musicVolume) + "\n";
  out += "effects_volume = " + std::to_string(s.effectsVolume) + "\n";
  out += std::string("fullscreen = ") + yesNo(s.fullscreen) + "\n";
  out += "window_scale = " + (s.windowScale == 0 ? std::string("fit") : std::to_string(s.windowScale)) + "\n";
  out += std::string("frame_pace = ") + (s.pace == FramePaceMode::Refresh ? "refresh" : "designed") + "\n";
  out += std::string("reduced_flashing = ") + yesNo(s.reducedFlashing) + "\n";
  out += std::string("ask_startup_question = ") + yesNo(s.askStartupQuestion) + "\n";
  return out;
}

// Resets settings to the defaults first, so every failure path leaves the defaults. A missing file
// is not a problem and returns true; any other open or read error adds one problem and returns
// false.
bool LoadSettings(const std::string& path, Settings& settings, std::vector<std::string>& problems) {
  settings = Settings();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    // errno is checked right after fopen fails, before another call can change it.
    if (errno == ENOENT) return true;
    problems.push_back(std::string("cannot be read (") + std::strerror(errno) + "); the defaults are used");
    return false;
  }
  // A settings file is a page of text: more than this is not one, and only its start is read.
  std::string text(kSettingsFileLimit + 1, '\0');
  // Asking for one byte more than the limit shows an oversize file without needing a stat call.
  const size_t n = std::fread(text.data(), 1, text.size(), f);
  // errno is captured before fclose, which could change it.
  const int error = std::ferror(f) ? errno : 0;
  std::fclose(f);
  if (error) {
    problems.push_back(std::string("cannot be read (") + std::strerror(error) + "); the defaults are used");
    return false;
  }
  text.resize(n);
  if (n > kSettingsFileLimit) {
    text.resize(kSettingsFileLimit);
    // Cuts back to just after the last newline in the kept part, so no half line is parsed, and
    // nothing is kept if there is no newline. With a limit of 8, "a=1\nbb=22\n" keeps "a=1\n".
    text.resize(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);  // whole lines only
    problems.push_back("is longer than " + std::to_string(kSettingsFileLimit / 1024) +
                       " KiB: only the lines before that are read");
  }
  settings = ParseSettings(text, problems);
  return true;
}

// Returns false with a message in error on any failure; it does not use a problem list.
bool SaveSettings(const std::string& linkOrPath, const Settings& settings, std::string& error) {
  const std::string text = FormatSettings(settings);
  // A file that is a symbolic link is written where it points; the link stays.
  std::string path = linkOrPath;
  struct stat st;
  // lstat, not stat, so the link itself is seen. If realpath fails, the path stays as given.
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* real = realpath(path.c_str(), nullptr)) {
      path = real;
      // realpath with a null buffer returns memory from malloc, so it is released with free.
      std::free(real);
    }
  }
  if (!MakeFolderFor(path)) {
    error = "cannot make the folder for " + path;
    return false;
  }
  // A side file, flushed, then renamed over the old one: a cut-off write leaves the old file or the new.
  const std::string temp = path + ".tmp";
  // O_TRUNC empties a side file left by an earlier failed save; O_CLOEXEC keeps the descriptor out
  // of child processes.
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot write " + temp + ": " + std::strerror(errno);
    return false;
  }
  bool ok = WriteAll(fd, text.data(), text.size());
  // The write's errno is saved before fsync and close, which could overwrite it, so the message
  // names the first failure.
  const int writeErrno = ok ? 0 : errno;
  // fsync and close are called even after a failed write, so the descriptor is always closed; "&&
  // ok" keeps any earlier failure.
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  if (!ok) {
    error = "cannot write " + temp + ": " + std::strerror(writeErrno ? writeErrno : errno);
    // The side file is removed on failure so no partial file is left next to the settings.
    unlink(temp.c_str());
    return false;
  }
  // The temp file sits beside the target, so rename replaces it within one folder.
  if (rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path + ": " + std::strerror(errno);
    unlink(temp.c_str());
    return false;
  }
  // Syncing the folder records the rename itself; its result does not change the return value.
  SyncFolder(FolderOf(path));
  return true;
}

// Copies the snapshot, then makes each action's designed key entry show whether any of its bound
// keys is down. Fields other than the keys are copied unchanged.
InputSnapshot ApplyKeyBindings(const InputSnapshot& physical, const Settings& settings) {
  InputSnapshot out = physical;
  // The designed action keys, and every bound key, read only through the bindings.
  for (int a = 0; a < kActionCount; ++a) {
    // Every designed and bound key is cleared first, so a rebound key does not also reach the game
    // under its own code.
    out.keys[DesignedKey(static_cast<Action>(a))] = 0;
    for (uint8_t k : settings.keys[a])
      if (k) out.keys[k] = 0;
  }
  for (int a = 0; a < kActionCount; ++a)
    for (uint8_t k : settings.keys[a])
      if (k) out.keys[DesignedKey(static_cast<Action>(a))] |= physical.keys[k];
  return out;
}
