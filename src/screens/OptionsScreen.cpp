/*
 * Draws and drives the options panel: key and controller bindings on one page, sound, display and
 * other settings on the other, plus the line of bound keys drawn elsewhere. Navigate, KeyPressed
 * and PadPressed change a working copy through Change, which hands every real change to apply at
 * once. Close hands the result to keep only when it differs from the copy taken by Open. Step runs
 * once per frame for the note timer and the blinking slot, and Draw only appends sprite commands
 * cut from one texture whose cells are listed here.
 */
#include "screens/OptionsScreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/KeyCodes.h"

namespace {

// Cells of Gra/Options.bmp.
constexpr RECT kPanel{0, 0, 600, 440}, kDim{612, 4, 620, 12}, kBarOn{604, 20, 620, 40}, kBarOff{622, 20, 638, 40};
constexpr RECT kRowLit{0, 440, 580, 468};
constexpr RECT kSlot{0, 470, 92, 494}, kSlotLit{96, 470, 188, 494}, kSlotWait{192, 470, 284, 494};
constexpr RECT kTitle{290, 470, 490, 506}, kPageKeys{0, 508, 280, 534}, kPageOther{290, 508, 570, 534};
constexpr RECT kHintRows{0, 536, 560, 558}, kHintKeys{0, 560, 560, 582}, kHintWait{0, 584, 560, 606};
constexpr RECT kFont{0, 780, 160, 888}, kFontSmall{170, 780, 282, 864}, kNotePanel{0, 888, 560, 912};
// Both fonts are 16 glyphs across and 6 down, covering character codes 32 to 127 in order: 160/10
// and 112/7 give 16 columns, and 108/18 and 84/14 give 6 rows.
constexpr int kGlyphW = 10, kGlyphH = 18, kSmallW = 7, kSmallH = 14;
constexpr int kSmallAdvance = kSmallW;

// The label of row i (19: the keyboard heading, 20: the controller heading).
constexpr RECT LabelCell(int i) {
  // Labels sit three to a line, 210 apart and 24 high: row 19 gives {210, 754, 410, 778}, and row
  // 20 starts at x = 420 on the same line.
  const int l = 210 * (i % 3), t = 610 + 24 * (i / 3);
  return RECT{l, t, l + 200, t + 24};
}

// Where things go on the 640 x 480 screen.
constexpr float kPanelX = 20, kPanelY = 20;
// Columns 0 and 1 are the first and second key, columns 2 and 3 the first and second button.
constexpr int kSlotX[kOptionsColumnCount] = {232, 328, 428, 524};
constexpr int kSlotW = 92;
constexpr int ActionRowY(int i) { return 92 + 30 * i; }
// The second page's first row starts at y = 80, with rows 34 apart.
constexpr int OtherRowY(int i) { return 80 + 34 * (i - kActionCount); }
constexpr float kHintX = 40, kHintY = 430, kNoteX = 40, kNoteY = 393;
// A note stays up for this many Step calls.
constexpr int kNoteFrames = 150;

constexpr uint32_t kText = kWhite, kKeyText = ARGB(255, 255, 224, 150), kDimText = ARGB(255, 120, 130, 160);

// Window scales in the order the row steps through them (0: fit the desktop).
constexpr int kScales[5] = {1, 2, 3, 4, 0};

void Put(std::vector<DrawCmd>& out, int32_t texture, const RECT& src, float x, float y, uint32_t color = kWhite,
         Vector2 scale = Vector2(1.0f, 1.0f)) {
  // Without a loaded texture, nothing is queued.
  if (!texture) return;
  out.push_back(DrawCmd{texture, src, scale, Vector2(0.0f, 0.0f), 0.0f, Vector2(x, y), color});
}

float TextWidth(const std::string& text, bool small) {
  // Counts bytes, with a fixed advance per glyph.
  return static_cast<float>(text.size() * (small ? kSmallAdvance : kGlyphW));
}

// Keeps a bound key or button in slot 1 when slot 2 has one and slot 1 has none.
template <class T>
void Compact(std::array<T, kBindingSlots>& slots, T empty) {
  if (slots[0] == empty && slots[1] != empty) std::swap(slots[0], slots[1]);
}

// Puts `value` into `bindings[action][slot]`. A value bound elsewhere swaps with the one it replaces.
// False (nothing changed) when that would leave the other action with nothing; `other` names it.
template <class T>
bool Assign(std::array<std::array<T, kBindingSlots>, kActionCount>& bindings, int action, int slot, T value, T empty,
            int& other) {
  // The change is made on a copy and stored only when allowed, so a refusal leaves bindings as
  // they were.
  auto next = bindings;
  const T old = next[action][slot];
  next[action][slot] = value;
  other = -1;
  // Only the first other place holding value is found, searching the original table, and it takes
  // the replaced value, so the two swap. That place may be the same action's other slot, which
  // just swaps its two slots.
  for (int a = 0; a < kActionCount && other < 0; ++a)
    for (int s = 0; s < kBindingSlots; ++s)
      if ((a != action || s != slot) && bindings[a][s] == value) {
        next[a][s] = old;
        other = a;
        break;
      }
  if (other >= 0) {
    Compact(next[other], empty);
    // For example, if another action's only binding is X, putting X into an empty slot here would
    // leave that action's first slot empty with nothing to move up, so the assignment is refused.
    if (next[other][0] == empty) return false;
  }
  // A value set in the second slot of an action whose first slot is empty moves up to the first.
  Compact(next[action], empty);
  bindings = next;
  return true;
}

std::string Upper(const char* s) {
  // A null name gives an empty string.
  std::string out = s ? s : "";
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace

const std::vector<OptionsCell>& OptionsCells() {
  // Built once, on the first call: named cells for every sprite the screen uses, then one label
  // per row and the two headings.
  static const std::vector<OptionsCell> cells = [] {
    std::vector<OptionsCell> v = {
        {"panel", kPanel},       {"dim", kDim},           {"barOn", kBarOn},         {"barOff", kBarOff},
        {"rowLit", kRowLit},     {"slot", kSlot},         {"slotLit", kSlotLit},     {"slotWait", kSlotWait},
        {"title", kTitle},       {"pageKeys", kPageKeys}, {"pageOther", kPageOther}, {"hintRows", kHintRows},
        {"hintKeys", kHintKeys}, {"hintWait", kHintWait}, {"font", kFont},           {"fontSmall", kFontSmall},
        {"notePanel", kNotePanel},
    };
    static const char* const rows[kOptionsRowCount] = {"row0",  "row1",  "row2",  "row3",  "row4",
                                                       "row5",  "row6",  "row7",  "row8",  "row9",
                                                       "row10", "row11", "row12", "row13", "row14",
                                                       "row15", "row16", "row17", "row18"};
    for (int i = 0; i < kOptionsRowCount; ++i) v.push_back({rows[i], LabelCell(i)});
    v.push_back({"headKeys", LabelCell(19)});
    v.push_back({"headPads", LabelCell(20)});
    return v;
  }();
  return cells;
}

std::string KeyLabel(uint8_t code) {
  // Code 0 is an empty slot.
  if (code == 0) return "-";
  switch (code) {
    case DIK_RETURN: return "ENTER";
    case DIK_NUMPADENTER: return "PAD ENTER";
    case DIK_LCONTROL: return "LCTRL";
    case DIK_RCONTROL: return "RCTRL";
    case DIK_LMENU: return "LALT";
    case DIK_RMENU: return "RALT";
    case DIK_BACK: return "BACKSPACE";
    case DIK_CAPITAL: return "CAPS LOCK";
    case DIK_PRIOR: return "PAGE UP";
    case DIK_NEXT: return "PAGE DOWN";
    case DIK_DELETE: return "DEL";
    case DIK_INSERT: return "INS";
    case DIK_SCROLL: return "SCR LOCK";
    case DIK_NUMLOCK: return "NUM LOCK";
    case DIK_MULTIPLY: return "PAD *";
    case DIK_DIVIDE: return "PAD /";
    case DIK_ADD: return "PAD +";
    case DIK_SUBTRACT: return "PAD -";
    case DIK_DECIMAL: return "PAD .";
    case DIK_MINUS: return "-";
    case DIK_EQUALS: return "=";
    case DIK_LBRACKET: return "[";
    case DIK_RBRACKET: return "]";
    case DIK_SEMICOLON: return ";";
    case DIK_APOSTROPHE: return "'";
    case DIK_GRAVE: return "`";
    case DIK_BACKSLASH: return "\\";
    case DIK_COMMA: return ",";
    case DIK_PERIOD: return ".";
    case DIK_SLASH: return "/";
    default: break;
  }
  // Keypad digits lose the NUMPAD prefix of their name, so NUMPAD7 becomes PAD 7; the keypad minus
  // and plus, which fall inside this range, are named above.
  if (code >= DIK_NUMPAD7 && code <= DIK_NUMPAD0) {
    const char* name = KeyNameFromCode(code);  // NUMPAD7
    return std::string("PAD ") + (name ? name + 6 : "?");
  }
  if (const char* name = KeyNameFromCode(code)) return Upper(name);
  static const char hex[] = "0123456789ABCDEF";
  // A code with no name shows in hex: 197 gives KEY C5.
  return std::string("KEY ") + hex[code >> 4] + hex[code & 15];
}

std::string PadLabel(Pad pad) {
  switch (pad) {
    case Pad::None: return "-";
    case Pad::DpadUp: return "D-UP";
    case Pad::DpadDown: return "D-DOWN";
    case Pad::DpadLeft: return "D-LEFT";
    case Pad::DpadRight: return "D-RIGHT";
    case Pad::LeftStick: return "L-STICK";
    case Pad::RightStick: return "R-STICK";
    default: return PadName(pad);
  }
}

void DrawOptionsText(std::vector<DrawCmd>& out, int32_t texture, bool small, const std::string& text, float x, float y,
                     uint32_t color) {
  const RECT& font = small ? kFontSmall : kFont;
  const int w = small ? kSmallW : kGlyphW, h = small ? kSmallH : kGlyphH;
  for (size_t i = 0; i < text.size(); ++i) {
    int c = static_cast<unsigned char>(text[i]);
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    // Spaces and codes outside printable ASCII draw nothing but keep their place, because x comes
    // from the index.
    if (c <= 32 || c > 126) continue;
    const int g = c - 32;
    // For example, 'A' (65) is glyph 33: column 1, row 2 of the font.
    const int l = font.left + (g % 16) * w, t = font.top + (g / 16) * h;
    // whole pixels: a letter between two pixels would lose a column
    Put(out, texture, RECT{l, t, l + w, t + h}, std::floor(x) + static_cast<float>(i * (small ? kSmallAdvance : kGlyphW)),
        std::floor(y), color);
  }
}

namespace {

// The legend as pairs of (keys, what they do).
std::vector<std::pair<std::string, std::string>> LegendPairs(const Settings& s) {
  // an action's first key, and its first button as the title's own line shows them: "Z/A"
  auto bound = [&](Action a) {
    const int i = static_cast<int>(a);
    const Pad pad = s.buttons[i][0];
    std::string label = KeyLabel(s.keys[i][0]);
    if (pad != Pad::None) label += '/' + PadLabel(pad);
    return label;
  };
  auto key = [&](Action a) { return KeyLabel(s.keys[static_cast<int>(a)][0]); };
  std::vector<std::pair<std::string, std::string>> pairs;
  // the arrows go without saying, as on the title's own line; the stick always steers
  if (s.keys[0][0] != DIK_UP || s.keys[1][0] != DIK_DOWN || s.keys[2][0] != DIK_LEFT || s.keys[3][0] != DIK_RIGHT)
    pairs.push_back({key(Action::Up) + "/" + key(Action::Down) + "/" + key(Action::Left) + "/" + key(Action::Right),
                     "MOVE"});
  // The options pair goes last; FitLegend keeps it when it trims.
  pairs.insert(pairs.end(), {{bound(Action::Shot), "SHOT"},
                             {bound(Action::Slash), "SLASH"},
                             {bound(Action::Bomb), "BOMB"},
                             {bound(Action::Charge), "CHARGE"},
                             {bound(Action::Detonate), "DETONATE"},
                             {bound(Action::Pause), "PAUSE"},
                             {"O/BACK", "OPTIONS"}});
  return pairs;
}

// (640 - 7) / 7 = 90 characters fit across the screen.
constexpr size_t kLegendChars = (640 - kSmallW) / kSmallAdvance;

size_t LegendLength(const std::vector<std::pair<std::string, std::string>>& pairs, size_t gap) {
  size_t length = 0;
  for (const auto& [k, a] : pairs) length += k.size() + 1 + a.size();
  return length + gap * (pairs.size() - 1);
}

// Two spaces between the pairs while they fit, one when they would not; keys too long for one line
// lose the last actions before the options' own pair.
std::string FitLegend(std::vector<std::pair<std::string, std::string>>& pairs) {
  while (pairs.size() > 2 && LegendLength(pairs, 1) > kLegendChars) pairs.erase(pairs.end() - 2);
  return LegendLength(pairs, 2) <= kLegendChars ? "  " : " ";
}

// The line as written, cut to the screen's width.
std::string JoinLegend(const std::vector<std::pair<std::string, std::string>>& pairs, const std::string& gap) {
  std::string text;
  for (const auto& [k, a] : pairs) text += (text.empty() ? "" : gap) + k + " " + a;
  if (text.size() > kLegendChars) text.resize(kLegendChars);
  return text;
}

}  // namespace

std::string BoundLegendText(const Settings& settings) {
  // Gives the same text DrawBoundLegend draws, from the same three steps.
  auto pairs = LegendPairs(settings);
  const std::string gap = FitLegend(pairs);
  return JoinLegend(pairs, gap);
}

void DrawBoundLegend(std::vector<DrawCmd>& out, int32_t texture, const Settings& settings, uint32_t alpha) {
  if (alpha == 0) return;
  // Alpha above 255 is clamped. The band takes 200/255 of it, which is 200 at full alpha.
  const uint32_t a = std::min<uint32_t>(alpha, 255);
  // a dark band keeps the line readable over the stars
  Put(out, texture, kDim, 0, 429, ARGB(a * 200 / 255, 255, 255, 255),
      Vector2(640.0f / (kDim.right - kDim.left), 20.0f / (kDim.bottom - kDim.top)));
  auto pairs = LegendPairs(settings);
  const std::string gap = FitLegend(pairs);
  const std::string whole = JoinLegend(pairs, gap);
  // The line is centred as a whole: 80 characters are 560 pixels wide, so x = 40.
  float x = (640.0f - TextWidth(whole, true)) / 2.0f;
  // The 14-pixel glyphs are centred in the 22 pixels below y = 428, which puts them at y = 432.
  const float y = 428 + (22 - kSmallH) / 2.0f;
  size_t written = 0;
  for (const auto& [k, act] : pairs) {
    for (const auto& [part, color] : {std::pair<std::string, uint32_t>{k, ARGB(a, 255, 200, 90)},
                                      std::pair<std::string, uint32_t>{" " + act, ARGB(a, 255, 255, 255)},
                                      std::pair<std::string, uint32_t>{gap, 0}}) {
      // Each part is clipped to what is left of the cut line, so the colours follow the text
      // actually shown. The gap after the last pair always comes out empty, since whole has none
      // there.
      const std::string shown = part.substr(0, whole.size() > written ? whole.size() - written : 0);
      DrawOptionsText(out, texture, true, shown, x, y, color);
      x += TextWidth(shown, true);
      written += shown.size();
    }
  }
}

// ---- the screen ----

void OptionsScreen::Load(TextureLoader& loader) {
  // Releasing first lets Load be called again without keeping the old texture.
  Release(loader);
  texture_ = loader.Load("Gra/Options.bmp", TextureKind::Sprite);
}

void OptionsScreen::Release(TextureLoader& loader) {
  if (texture_) loader.Release(texture_);
  texture_ = 0;
}

void OptionsScreen::Open(const Settings& current) {
  // opened_ is the snapshot Close compares against.
  settings_ = opened_ = current;
  open_ = true;
  capture_ = Capture::None;
  note_.clear();
  noteTimer_ = 0;
}

void OptionsScreen::Close() {
  open_ = false;
  capture_ = Capture::None;
  // keep receives only a result that differs from what Open was given; the current settings then
  // become the new snapshot.
  if (settings_ != opened_ && keep) keep(settings_);
  opened_ = settings_;
}

void OptionsScreen::Change(const Settings& next) {
  if (next == settings_) return;
  settings_ = next;
  // apply receives each real change at once, before Close.
  if (apply) apply(settings_);
}

void OptionsScreen::Say(std::string text) {
  note_ = std::move(text);
  noteTimer_ = kNoteFrames;
}

void OptionsScreen::Navigate(OptionsNav nav) {
  if (!open_) return;
  // While waiting for a key or button, Back only cancels the wait and other moves do nothing.
  if (Capturing()) {
    if (nav == OptionsNav::Back) capture_ = Capture::None;
    return;
  }
  note_.clear();  // any move puts the last note away
  noteTimer_ = 0;
  const bool action = row_ < kActionCount;
  switch (nav) {
    // Up from the first row wraps to the last, and Down from the last wraps to the first.
    case OptionsNav::Up: row_ = (row_ + kOptionsRowCount - 1) % kOptionsRowCount; return;
    case OptionsNav::Down: row_ = (row_ + 1) % kOptionsRowCount; return;
    case OptionsNav::Back: Close(); return;
    case OptionsNav::Clear:
      if (action) ClearSlot();
      return;
    case OptionsNav::Left:
    case OptionsNav::Right:
      if (action) {
        // On the binding page, Left and Right move between the four slots and stop at the ends; on
        // the other page they fall through to ChangeRow.
        column_ = std::clamp(column_ + (nav == OptionsNav::Left ? -1 : 1), 0, kOptionsColumnCount - 1);
        return;
      }
      break;
    case OptionsNav::Confirm:
      if (action) {
        // The first two columns wait for a key and the last two for a button. blink_ restarts so
        // the slot shows its waiting cell first.
        capture_ = column_ < 2 ? Capture::Key : Capture::Pad;
        blink_ = 0;
        return;
      }
      break;
  }
  // Only Left, Right and Confirm get here, and only on the second page's rows.
  ChangeRow(static_cast<OptionsRow>(row_), nav);
}

void OptionsScreen::ChangeRow(OptionsRow row, OptionsNav nav) {
  // Confirm steps the same way as Right.
  const int step = nav == OptionsNav::Left ? -1 : 1;
  Settings next = settings_;
  switch (row) {
    case OptionsRow::MusicVolume:
      // Volumes take Left and Right only, within 0 to 10.
      if (nav != OptionsNav::Confirm) next.musicVolume = std::clamp(next.musicVolume + step, 0, 10);
      break;
    case OptionsRow::EffectsVolume:
      if (nav != OptionsNav::Confirm) next.effectsVolume = std::clamp(next.effectsVolume + step, 0, 10);
      break;
    case OptionsRow::Display: next.fullscreen = !next.fullscreen; break;
    case OptionsRow::WindowScale: {
      int at = 0;
      while (at < 4 && kScales[at] != next.windowScale) ++at;
      // A scale not found in kScales stops the search at 4 and counts as FIT. FIT (4) with Right
      // gives (4+5+1)%5 = 0, which is scale 1, and scale 1 with Left gives (0+5-1)%5 = 4, which is
      // FIT.
      next.windowScale = kScales[(at + 5 + step) % 5];
      break;
    }
    case OptionsRow::FramePace:
      next.pace = next.pace == FramePaceMode::Designed ? FramePaceMode::Refresh : FramePaceMode::Designed;
      break;
    case OptionsRow::ReducedFlashing: next.reducedFlashing = !next.reducedFlashing; break;
    case OptionsRow::StartupQuestion: next.askStartupQuestion = !next.askStartupQuestion; break;
    case OptionsRow::Defaults:
      // Reset needs Confirm, so Left and Right leave the settings as they are.
      if (nav != OptionsNav::Confirm) return;
      next = Settings();
      Say("EVERYTHING IS BACK TO ITS DEFAULT");
      break;
    case OptionsRow::Done:
      if (nav == OptionsNav::Confirm) Close();
      // Done changes nothing itself; Confirm closes, which hands any change to keep.
      return;
  }
  Change(next);
}

void OptionsScreen::KeyPressed(uint8_t code) {
  if (!open_ || !Capturing()) return;
  // Escape cancels either kind of wait.
  if (code == DIK_ESCAPE) {
    capture_ = Capture::None;
    return;
  }
  if (capture_ != Capture::Key || code == 0) return;
  // A reserved key is refused with a note, and the wait goes on for another key.
  if (ReservedKey(code)) {
    Say(KeyLabel(code) + " IS KEPT FOR THE GAME ITSELF");
    return;
  }
  BindKey(code);
}

void OptionsScreen::PadPressed(Pad pad) {
  if (!open_ || !Capturing()) return;
  // Back on the controller cancels either kind of wait, as Escape does.
  if (pad == Pad::Back) {
    capture_ = Capture::None;
    return;
  }
  if (capture_ != Capture::Pad || pad == Pad::None) return;
  if (ReservedPad(pad)) {
    Say(PadLabel(pad) + " IS KEPT FOR THE GAME ITSELF");
    return;
  }
  BindPad(pad);
}

void OptionsScreen::BindKey(uint8_t code) {
  capture_ = Capture::None;
  Settings next = settings_;
  int other = -1;
  // column_ % 2 picks the first or second slot of the row's action.
  if (!Assign<uint8_t>(next.keys, row_, column_ % 2, code, 0, other)) {
    Say(KeyLabel(code) + " IS " + Upper(ActionName(static_cast<Action>(other))) + "'S ONLY KEY");
    return;
  }
  // A swap within the same action gets no note.
  if (other >= 0 && other != row_) Say(KeyLabel(code) + " MOVED FROM " + Upper(ActionName(static_cast<Action>(other))));
  Change(next);
}

void OptionsScreen::BindPad(Pad pad) {
  capture_ = Capture::None;
  Settings next = settings_;
  int other = -1;
  if (!Assign<Pad>(next.buttons, row_, column_ % 2, pad, Pad::None, other)) {
    Say(PadLabel(pad) + " IS " + Upper(ActionName(static_cast<Action>(other))) + "'S ONLY BUTTON");
    return;
  }
  if (other >= 0 && other != row_) Say(PadLabel(pad) + " MOVED FROM " + Upper(ActionName(static_cast<Action>(other))));
  Change(next);
}

void OptionsScreen::ClearSlot() {
  // The first slot is never cleared here; only the second is emptied.
  if (column_ % 2 == 0) {
    Say("THE FIRST ONE STAYS: SET ANOTHER");
    return;
  }
  Settings next = settings_;
  if (column_ < 2) next.keys[row_][1] = 0;
  else next.buttons[row_][1] = Pad::None;
  Change(next);
}

void OptionsScreen::Step() {
  // Counts the note down and clears it when the count reaches 0; blink_ paces the waiting slot.
  if (noteTimer_ > 0 && --noteTimer_ == 0) note_.clear();
  ++blink_;
}

// ---- drawing ----

void OptionsScreen::Draw(std::vector<DrawCmd>& out) const {
  // Nothing is queued while closed or without a texture. The 8 by 8 dim cell below is scaled 80
  // across and 60 down to cover the whole 640 by 480 screen.
  if (!open_ || !texture_) return;
  // the game's frame, darkened, under the panel
  Put(out, texture_, kDim, 0, 0, ARGB(200, 255, 255, 255),
      Vector2(640.0f / (kDim.right - kDim.left), 480.0f / (kDim.bottom - kDim.top)));
  Put(out, texture_, kPanel, kPanelX, kPanelY);
  Put(out, texture_, kTitle, 36, 27);
  const bool actions = row_ < kActionCount;
  Put(out, texture_, actions ? kPageKeys : kPageOther, 290, 32);
  DrawOptionsText(out, texture_, false, actions ? "1/2" : "2/2", 576, 36, kDimText);
  if (actions) DrawActions(out);
  else DrawOthers(out);

  // While waiting, the hint shows the waiting text; otherwise it shows the one for the page in
  // view.
  Put(out, texture_, Capturing() ? kHintWait : actions ? kHintKeys : kHintRows, kHintX, kHintY);
  // the awaited key's question, or what just happened
  std::string line = note_;
  // A note takes priority over the capture question. The question is drawn tinted, a note in
  // kText.
  if (line.empty() && Capturing())
    line = (CapturingKey() ? "PRESS THE NEW KEY FOR " : "PRESS THE NEW BUTTON FOR ") +
           Upper(ActionName(static_cast<Action>(row_)));
  if (line.empty()) return;
  Put(out, texture_, kNotePanel, kNoteX, kNoteY);
  // The line is centred in the 560-wide panel: a 33-character line is 330 pixels, so it starts at
  // 40 + 115 = 155.
  const float width = static_cast<float>(kNotePanel.right - kNotePanel.left);
  DrawOptionsText(out, texture_, false, line, kNoteX + (width - TextWidth(line, false)) / 2, kNoteY + 3,
                  note_.empty() ? ARGB(255, 255, 232, 160) : kText);
}

void OptionsScreen::DrawActions(std::vector<DrawCmd>& out) const {
  const RECT keysHead = LabelCell(19), padsHead = LabelCell(20);
  // Each 200-wide heading is centred over its two slots: for keys, (232 + 328 + 92) / 2 = 326 is
  // the middle of 232 to 420, so the heading starts at 226.
  Put(out, texture_, keysHead, (kSlotX[0] + kSlotX[1] + kSlotW) / 2.0f - 100, 64);
  Put(out, texture_, padsHead, (kSlotX[2] + kSlotX[3] + kSlotW) / 2.0f - 100, 64);
  for (int a = 0; a < kActionCount; ++a) {
    const float y = static_cast<float>(ActionRowY(a));
    if (a == row_) Put(out, texture_, kRowLit, 30, y - 2);
    Put(out, texture_, LabelCell(a), 44, y);
    for (int c = 0; c < kOptionsColumnCount; ++c) {
      const bool here = a == row_ && c == column_;
      // While waiting, the chosen slot blinks, showing the waiting cell for 28 of every 40 steps
      // and the lit one for the other 12, and its label is left out.
      const RECT& box = !here ? kSlot : Capturing() && blink_ % 40 < 28 ? kSlotWait : kSlotLit;
      Put(out, texture_, box, static_cast<float>(kSlotX[c]), y);
      if (here && Capturing()) continue;
      const std::string name =
          c < 2 ? KeyLabel(settings_.keys[a][c % 2]) : PadLabel(settings_.buttons[a][c % 2]);
      // At most 9 characters fit a slot (92 / 10); BACKSPACE just fits.
      const std::string shown = name.substr(0, kSlotW / kGlyphW);
      // An empty second slot shows its dash dimmed.
      const bool empty = c % 2 == 1 && (c < 2 ? settings_.keys[a][1] == 0 : settings_.buttons[a][1] == Pad::None);
      DrawOptionsText(out, texture_, false, shown, kSlotX[c] + (kSlotW - TextWidth(shown, false)) / 2, y + 3,
                      empty ? kDimText : here ? kKeyText : kText);
    }
  }
}

void OptionsScreen::DrawOthers(std::vector<DrawCmd>& out) const {
  for (int r = kActionCount; r < kOptionsRowCount; ++r) {
    const float y = static_cast<float>(OtherRowY(r));
    const bool here = r == row_;
    if (here) Put(out, texture_, kRowLit, 30, y - 2);
    Put(out, texture_, LabelCell(r), 44, y);
    std::string value;
    switch (static_cast<OptionsRow>(r)) {
      case OptionsRow::MusicVolume:
      case OptionsRow::EffectsVolume: {
        const int v = r == static_cast<int>(OptionsRow::MusicVolume) ? settings_.musicVolume : settings_.effectsVolume;
        // Ten bars 22 pixels apart from x = 300, lit up to the volume; continue skips the centred
        // value and the arrows.
        for (int i = 0; i < 10; ++i) Put(out, texture_, i < v ? kBarOn : kBarOff, 300.0f + 22 * i, y + 2);
        DrawOptionsText(out, texture_, false, std::to_string(v), 530, y + 3, here ? kKeyText : kText);
        continue;
      }
      case OptionsRow::Display: value = settings_.fullscreen ? "FULL SCREEN" : "WINDOW"; break;
      case OptionsRow::WindowScale:
        value = settings_.windowScale == 0 ? "FIT" : std::to_string(settings_.windowScale) + "X";
        break;
      case OptionsRow::FramePace:
        value = settings_.pace == FramePaceMode::Designed ? "AS DESIGNED (16 MS)" : "PER REFRESH (60 HZ)";
        break;
      case OptionsRow::ReducedFlashing: value = settings_.reducedFlashing ? "ON" : "OFF"; break;
      case OptionsRow::StartupQuestion: value = settings_.askStartupQuestion ? "ASK" : "DO NOT ASK"; break;
      case OptionsRow::Defaults: value = "[ RESET ALL ]"; break;
      case OptionsRow::Done: value = "[ SAVE AND CLOSE ]"; break;
    }
    const float centre = 450;
    const float x = centre - TextWidth(value, false) / 2;
    // Rows from Defaults on act as buttons: they are dimmed unless selected and get no arrows.
    const bool button = r >= static_cast<int>(OptionsRow::Defaults);
    DrawOptionsText(out, texture_, false, value, x, y + 3, here ? kKeyText : button ? kDimText : kText);
    if (here && !button) {
      // Both arrows stand one and a half glyphs clear of the value: the "<" cell starts 2.5 glyphs
      // before x, so it ends 1.5 glyphs before it.
      DrawOptionsText(out, texture_, false, "<", x - 2.5f * kGlyphW, y + 3, kKeyText);
      DrawOptionsText(out, texture_, false, ">", x + TextWidth(value, false) + 1.5f * kGlyphW, y + 3, kKeyText);
    }
  }
}
