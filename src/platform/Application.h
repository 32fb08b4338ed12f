#pragma once
// The process owner: window, renderer, sound and input set-up, and the paced frame loop.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <memory>

#include "app/FramePace.h"
#include "app/Game.h"
#include "app/Settings.h"
#include "harness/InputScript.h"
#include "harness/Options.h"
#include "harness/Replay.h"
#include "harness/ReplayKeeper.h"
#include "platform/OptionsOverlay.h"
#include "platform/SdlAudio.h"
#include "platform/SdlInput.h"
#include "platform/SdlTextures.h"

class Application {
 public:
  explicit Application(const Options& options);
  ~Application();
  // Runs the game to its end; returns the exit code.
  int Run(const char* title, int width, int height);

  // The player's settings: applies them all at once, display included (the options use this).
  void UseSettings(const Settings& s);
  // Writes them to the settings file. A scripted run without --settings keeps none: nothing is written
  // and that is no error. False, with the reason on stderr, when the file cannot be written.
  bool KeepSettings();

  FramePace pace;
  bool windowed = true;
  int32_t width = 640, height = 480;
  uint32_t running = 1;

 private:
  bool PrepareHarness();
  bool CreateDevice(const char* title);
  // The game's pictures on this renderer (null: only checked, never drawn).
  bool UseTextures(SDL_Renderer* renderer);
  int MainLoop();
  // One frame; `show` puts it on screen (a window frame the player sees).
  void RenderFrame(bool show = true);
  // Replays: the ranking they start from, the state checks, the window controls.
  bool PrepareReplayRanking();
  void CheckReplay();
  void Diverged();
  bool ReplayKey(SDL_Scancode key);
  void ReplayTitle();
  void SyncMusic();
  // Every game played in a window is kept as a replay.
  void WatchGame();
  void KeepGame();
  void HandleEvent(const SDL_Event& e);
  void Present();
  void SaveScreenshots();
  // Draws the frame's draw list into `target` (null: the window), saving the screenshots due.
  void DrawFrame(SDL_Texture* target, bool shotDue);
  bool OneToOne() const;
  // Puts the frame's draw list on the window.
  void Show(bool shotDue);
  void Quit();
  // The options screen over the kept game frame.
  void ShowOptions();
  // ---- settings ----
  void LoadPlayerSettings();
  // Volumes and reduced flashing.
  void UsePlaySettings();
  // The live keyboard and controller through the bindings.
  InputSnapshot LiveSnapshot();
  // Alt+Return and F11 switch between the window and the desktop's full screen; true when `key` did.
  bool DisplayKey(const SDL_KeyboardEvent& key);
  void SetFullscreen(bool on);
  // The window's size for the window scale (fit: the largest whole scale the desktop holds).
  void WindowSize(int& w, int& h) const;
  void SizeWindow();
  // Refresh pace: one frame per refresh of a display at about 60 Hz, presented in step with it.
  void UpdatePace();
  bool FrameDue();

  Options options_;
  std::unique_ptr<Game> game_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frameTarget_ = nullptr;
  std::unique_ptr<SdlTextures> textures_;
  SdlAudio audio_;
  SdlInput input_;
  InputScript script_;
  Replay replay_;
  Replay recording_;
  bool recordingOn_ = false;  // --record, or a game played by a person that is kept
  bool keeping_ = false;       // games are kept under replays/
  GameWatch watch_;
  PrivateRanking replayRanking_;
  int64_t showFrom_ = 0;  // a replay in a window runs unseen up to its game's take-off
  int replaySpeed_ = 1;   // frames per paced tick while a replay is shown
  bool replayPaused_ = false;
  bool scripted_ = false;  // input comes from a script or a replay
  bool focused_ = true;
  bool inactive_ = false;  // the scripted activation state last handed to the game
  int64_t frame_ = 0;
  int64_t frameLimit_ = -1;
  std::FILE* trace_ = nullptr;
  int exitCode_ = 0;
  Settings settings_;
  std::string settingsPath_;     // empty: this run keeps no settings file
  bool settingsDamaged_ = false;  // the file had lines that could not be used: kept aside before it is replaced
  bool returnMasked_ = false;     // the Return of Alt+Return, until it is let go
  bool refreshPace_ = false;
  bool vsync_ = false;
  OptionsOverlay optionsOverlay_{[this](const Settings& s) { UseSettings(s); },
                                 [this](const Settings& s) {
                                   UseSettings(s);
                                   return KeepSettings();
                                 }};
};
