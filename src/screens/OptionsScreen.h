#pragma once
// The options screen: bindings, volumes, display and comfort, edited on a copy of the settings.
// It is fed abstract events by the platform and appends its draws to a draw list, drawn over the
// last game frame. Every change is applied at once; the settings are kept when the screen is left.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/Graphics.h"
#include "app/Settings.h"

// What the player asks of the screen when no key or button is being captured.
enum class OptionsNav : uint8_t { Up, Down, Left, Right, Confirm, Back, Clear };

// The rows, top to bottom: the ten actions (in Action order), then these.
enum class OptionsRow : uint8_t {
  MusicVolume = kActionCount, EffectsVolume, Display, WindowScale, FramePace, ReducedFlashing, StartupQuestion,
  Defaults, Done,
};
constexpr int kOptionsRowCount = 19;
// The columns of an action row: keyboard slot 1 and 2, controller slot 1 and 2.
constexpr int kOptionsColumnCount = 4;

// A named cell of Gra/Options.bmp.
struct OptionsCell {
  const char* name;
  RECT rect;
};
const std::vector<OptionsCell>& OptionsCells();

class OptionsScreen {
 public:
  std::function<void(const Settings&)> apply;  // called after every change
  std::function<bool(const Settings&)> keep;   // called when the screen is left with changes

  // Gra/Options.bmp; without it the screen still works, unseen.
  void Load(TextureLoader& loader);
  void Release(TextureLoader& loader);
  int32_t texture() const { return texture_; }

  void Open(const Settings& current);
  bool IsOpen() const { return open_; }
  // A key or button is awaited for a binding: the platform sends raw presses, not navigation.
  bool Capturing() const { return capture_ != Capture::None; }
  bool CapturingKey() const { return capture_ == Capture::Key; }

  void Navigate(OptionsNav nav);
  void KeyPressed(uint8_t code);  // the game's key code
  void PadPressed(Pad pad);
  // Once per shown frame: notes fade, the awaited slot blinks.
  void Step();
  void Draw(std::vector<DrawCmd>& out) const;

  const Settings& settings() const { return settings_; }
  int row() const { return row_; }
  int column() const { return column_; }
  const std::string& note() const { return note_; }

 private:
  enum class Capture : uint8_t { None, Key, Pad };
  void Close();
  void Change(const Settings& next);
  void Say(std::string text);
  void ChangeRow(OptionsRow row, OptionsNav nav);
  void BindKey(uint8_t code);
  void BindPad(Pad pad);
  void ClearSlot();
  void DrawActions(std::vector<DrawCmd>& out) const;
  void DrawOthers(std::vector<DrawCmd>& out) const;

  Settings settings_;
  Settings opened_;  // as they were when the screen opened
  bool open_ = false;
  int row_ = 0;
  int column_ = 0;
  Capture capture_ = Capture::None;
  std::string note_;
  int noteTimer_ = 0;
  int blink_ = 0;
  int32_t texture_ = 0;
};

// How the screen writes a key or a button ("LSHIFT", "ENTER", "LB", "D-UP").
std::string KeyLabel(uint8_t code);
std::string PadLabel(Pad pad);

// Writes `text` with the font of Gra/Options.bmp (`small`: the 7 x 14 one, else 10 x 18), top-left at (x, y).
void DrawOptionsText(std::vector<DrawCmd>& out, int32_t texture, bool small, const std::string& text, float x, float y,
                     uint32_t color);
// The title's controls line with the keys as bound, and its draws over the legend's place (0, 428),
// 640 x 22, with the legend's opacity.
std::string BoundLegendText(const Settings& settings);
void DrawBoundLegend(std::vector<DrawCmd>& out, int32_t texture, const Settings& settings, uint32_t alpha);
