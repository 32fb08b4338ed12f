#pragma once
// The process owner: window, renderer, sound and input set-up, and the paced frame loop.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <memory>

#include "app/FramePace.h"
#include "app/Game.h"
#include "harness/InputScript.h"
#include "harness/Options.h"
#include "harness/Replay.h"
#include "platform/SdlAudio.h"
#include "platform/SdlInput.h"
#include "platform/SdlTextures.h"

class Application {
 public:
  explicit Application(const Options& options);
  ~Application();
  // Runs the game to its end; returns the exit code.
  int Run(const char* title, int width, int height);

  FramePace pace;
  bool windowed = true;
  int32_t width = 640, height = 480;
  uint32_t running = 1;

 private:
  bool PrepareHarness();
  bool CreateDevice(const char* title);
  int MainLoop();
  void RenderFrame();
  void HandleEvent(const SDL_Event& e);
  void Present();
  void SaveScreenshots();
  void Quit();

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
  bool scripted_ = false;  // input comes from a script or a replay
  bool focused_ = true;
  bool inactive_ = false;  // the scripted activation state last handed to the game
  int64_t frame_ = 0;
  int64_t frameLimit_ = -1;
  std::FILE* trace_ = nullptr;
  int exitCode_ = 0;
};
