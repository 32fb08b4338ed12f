#pragma once
// The options screen in the window: opened with O or the controller's Back button on the title's
// menu or in a paused game, fed with SDL events, drawn over the last game frame. While it is open
// the game waits.
#include <SDL.h>

#include <functional>
#include <vector>

#include "app/Game.h"
#include "app/Settings.h"
#include "screens/OptionsScreen.h"

// What one SDL event asks of the options.
struct OptionsInput {
  enum class Kind : uint8_t { None, Open, Nav, Key, Pad } kind = Kind::None;
  OptionsNav nav = OptionsNav::Confirm;
  uint8_t key = 0;
  Pad pad = Pad::None;
};

// True when the options may open over this frame: the title with its menu up and waiting, or a
// stage paused with its curtains closed.
bool OptionsMayOpen(const Game& game);

// Turns SDL events into the screen's events. Confirm and back act when their key or button is let
// go (a press that began before the screen opened counts for nothing), so that neither reaches the
// game as a held key when the screen closes. Directions act when pressed, and repeat.
class OptionsEvents {
 public:
  // `bound`: the player's own up, down, left, right and shot keys and buttons navigate too.
  OptionsInput Translate(const SDL_Event& e, bool open, bool capturing, bool capturingKey, const Settings& bound);
  void Forget();  // the screen closed: presses in progress count for nothing

 private:
  OptionsInput Down(bool isKey, int id, OptionsNav nav);
  OptionsInput Up(bool isKey, int id);
  std::vector<int> keysDown_, padsDown_;  // confirm and back presses made while open
  std::vector<OptionsNav> keyNavs_, padNavs_;
  int stickX_ = 0, stickY_ = 0;
};

class OptionsOverlay {
 public:
  OptionsOverlay(std::function<void(const Settings&)> apply, std::function<bool(const Settings&)> keep);

  void Load(TextureLoader& loader) { screen.Load(loader); }
  void Release(TextureLoader& loader) { screen.Release(loader); }
  bool IsOpen() const { return screen.IsOpen(); }

  // Feeds one event. True when the options took it: the game must not see it (Escape included).
  // `mayOpen`: O or Back opens the screen now, with `settings`.
  bool HandleEvent(const SDL_Event& e, bool mayOpen, const Settings& settings);
  void Step() { screen.Step(); }
  // Appends the options' draws to the kept game frame.
  void Draw(std::vector<DrawCmd>& draws) const { screen.Draw(draws); }
  // With keys or buttons bound otherwise than designed, the title's controls line is written with
  // them as bound instead of its picture.
  void ReplaceLegend(std::vector<DrawCmd>& draws, const Game& game, const Settings& settings) const;

  OptionsScreen screen;

 private:
  OptionsEvents events_;
};
