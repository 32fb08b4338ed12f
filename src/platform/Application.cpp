#include "platform/Application.h"

#include <cmath>
#include <string>
#include <vector>

#include "harness/Trace.h"
#include "platform/Screenshot.h"
#include "platform/SdlDrawList.h"
#include "platform/StartupQuestion.h"

Application::Application(const Options& options)
    : pace(static_cast<float>(SDL_GetTicks())), options_(options), game_(std::make_unique<Game>()) {}

Application::~Application() {
  game_->Release();  // textures go before the renderer that holds them
  game_->keySound.Shutdown();
  audio_.Close();
  textures_.reset();
  if (frameTarget_) SDL_DestroyTexture(frameTarget_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (trace_) std::fclose(trace_);
  SDL_Quit();
}

bool Application::PrepareHarness() {
  std::string error;
  if (!options_.inputFile.empty()) {
    if (!script_.LoadFile(options_.inputFile, error)) {
      std::fprintf(stderr, "vortella: %s\n", error.c_str());
      return false;
    }
    scripted_ = true;
  }
  if (!options_.replayFile.empty()) {
    if (!replay_.Load(options_.replayFile, error)) {
      std::fprintf(stderr, "vortella: %s\n", error.c_str());
      return false;
    }
    scripted_ = true;
  }
  frameLimit_ = options_.frames;
  if (frameLimit_ < 0 && !options_.replayFile.empty()) frameLimit_ = replay_.Frames();
  if (!options_.traceFile.empty()) {
    trace_ = std::fopen(options_.traceFile.c_str(), "wb");
    if (!trace_) {
      std::fprintf(stderr, "vortella: cannot write the trace file %s\n", options_.traceFile.c_str());
      return false;
    }
  }
  return true;
}

bool Application::CreateDevice(const char* title) {
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.headless) flags |= SDL_WINDOW_HIDDEN;
  else if (windowed) flags |= SDL_WINDOW_RESIZABLE;
  else flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, flags);
  if (!window_) {
    std::fprintf(stderr, "vortella: cannot create the window: %s\n", SDL_GetError());
    return false;
  }
  if (!windowed && !options_.headless) SDL_ShowCursor(SDL_DISABLE);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    std::fprintf(stderr, "vortella: cannot create a renderer: %s\n", SDL_GetError());
    return false;
  }
  frameTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!frameTarget_) {
    std::fprintf(stderr, "vortella: cannot create the frame buffer: %s\n", SDL_GetError());
    return false;
  }
  if (SDL_getenv("VORTELLA_VERBOSE")) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    std::fprintf(stderr, "vortella: video driver %s, renderer %s\n", SDL_GetCurrentVideoDriver(), info.name);
  }
  textures_ = std::make_unique<SdlTextures>(renderer_);
  game_->textures = textures_.get();
  game_->keySound.CreateTextFont();
  return true;
}

int Application::Run(const char* title, int w, int h) {
  if (!PrepareHarness()) return 2;
  if (options_.headless) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // The start-up question, unless the command line answered it: asked in the window, opened as
  // the "no" answer would have it.
  const bool ask = !options_.headless && !options_.windowed && !options_.fullscreen;
  windowed = options_.headless || !options_.fullscreen;
  width = w;
  height = h;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "vortella: cannot start the video system: %s\n", SDL_GetError());
    return 1;
  }
  if (!CreateDevice(title)) return 1;
  std::string questionShot;
  for (const auto& shot : options_.screenshots)
    if (shot.frame == Options::kQuestionFrame) questionShot = shot.file;
  if (ask) {
    const StartupAnswer answer = AskStartupQuestion(renderer_, frameTarget_, [this] { Present(); }, questionShot);
    if (answer == StartupAnswer::Quit) return 0;
    if (answer == StartupAnswer::FullScreen) {
      windowed = false;
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
      SDL_ShowCursor(SDL_DISABLE);
    }
  } else if (!questionShot.empty()) {
    std::fprintf(stderr, "vortella: no screenshot %s: the start-up question was not asked\n", questionShot.c_str());
  }

  KeySound& ks = game_->keySound;
  ks.InitSound(&audio_);
  ks.InitKeyboard(true);
  // Scripted runs read a controller that is always plugged in (centred unless the script moves it).
  ks.InitJoystick(scripted_ || options_.headless ? 1 : input_.OpenFirstController());
  if (!options_.headless) {
    // A ranking that cannot be saved is told in a box; play goes on (headless runs use stderr).
    SDL_Window* owner = window_;
    game_->rankingScene.showSaveFailure = [owner](const char* text, const char* caption) {
      std::fprintf(stderr, "vortella: %s\n", text);
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, owner);
    };
  }
  game_->Load();
  return MainLoop();
}

void Application::Quit() {
  SDL_ShowCursor(SDL_ENABLE);
  running = 0;
}

void Application::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: Quit(); break;
    case SDL_KEYDOWN:
      if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) Quit();
      break;
    case SDL_WINDOWEVENT:
      if (scripted_) break;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        focused_ = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        game_->keySound.OnActivate(focused_);
      }
      break;
    default:
      if (input_.HandleEvent(e)) game_->keySound.ControllerAttached();
      break;
  }
}

int Application::MainLoop() {
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    if (!running) break;
    if (options_.headless) {  // as fast as possible
      RenderFrame();
      continue;
    }
    if (pace.Pass(static_cast<float>(SDL_GetTicks()))) RenderFrame();
    else SDL_Delay(1);
  }
  if (!options_.recordFile.empty()) {
    std::string error;
    if (!recording_.Save(options_.recordFile, error)) {
      std::fprintf(stderr, "vortella: %s\n", error.c_str());
      exitCode_ = 1;
    }
  }
  for (const auto& shot : options_.screenshots)
    if (shot.frame >= frame_)
      std::fprintf(stderr, "vortella: no screenshot %s: the run ended before frame %lld\n", shot.file.c_str(),
                   static_cast<long long>(shot.frame));
  return exitCode_;
}

void Application::RenderFrame() {
  if (frameLimit_ >= 0 && frame_ >= frameLimit_) {
    running = 0;
    return;
  }
  InputSnapshot snapshot;
  bool inactive = !focused_;
  uint32_t clock = options_.headless ? static_cast<uint32_t>(16 * frame_) : SDL_GetTicks();
  if (!options_.replayFile.empty()) {
    snapshot = replay_.Snapshot(frame_);
    inactive = replay_.Inactive(frame_);
    clock = replay_.Clock(frame_);
  } else if (scripted_) {
    snapshot = script_.Snapshot(frame_);
    inactive = script_.Inactive(frame_);
  } else {
    snapshot = input_.Snapshot();
  }
  if (scripted_) {
    // Escape in a script ends the program as the key does in a window.
    if (snapshot.keys[DIK_ESCAPE] & 0x80) {
      Quit();
      return;
    }
    if (inactive != inactive_) game_->keySound.OnActivate(!inactive);
    inactive_ = inactive;
  }
  if (!options_.recordFile.empty()) recording_.Record(snapshot, inactive, clock);

  game_->input = snapshot;
  game_->clockMs = clock;
  game_->RunFrame();
  audio_.Execute(game_->out.sounds);

  // A headless run is a simulation: it draws only the frames someone asked to see.
  bool shotDue = false;
  for (const auto& shot : options_.screenshots) shotDue |= shot.frame == frame_;
  if (!options_.headless || shotDue) {
    SDL_SetRenderTarget(renderer_, frameTarget_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    RenderDrawList(renderer_, *textures_, game_->out.draws);
    if (shotDue) SaveScreenshots();
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  if (!options_.headless) Present();

  if (trace_) {
    const std::string line = TraceLine(*game_, frame_);
    std::fputs(line.c_str(), trace_);
    std::fputc('\n', trace_);
  }
  ++frame_;
  if (game_->out.quit) Quit();
  if (frameLimit_ >= 0 && frame_ >= frameLimit_) running = 0;
}

void Application::SaveScreenshots() {
  for (const auto& shot : options_.screenshots) {
    if (shot.frame != frame_) continue;
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), width * 3) != 0 ||
        !WritePng(shot.file, width, height, rgb)) {
      std::fprintf(stderr, "vortella: cannot write the screenshot %s\n", shot.file.c_str());
      exitCode_ = 1;
    }
  }
}

void Application::Present() {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Fit the picture with its aspect kept; a whole-number scale when it is close enough to fill.
  const double fit = std::min(static_cast<double>(outW) / width, static_cast<double>(outH) / height);
  double scale = fit;
  const double whole = std::floor(fit);
  const bool integer = whole >= 1.0 && whole / fit >= 0.85;
  if (integer) scale = whole;
  SDL_SetTextureScaleMode(frameTarget_, integer ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  const int w = static_cast<int>(width * scale), h = static_cast<int>(height * scale);
  const SDL_Rect dst{(outW - w) / 2, (outH - h) / 2, w, h};
  SDL_RenderCopy(renderer_, frameTarget_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}
