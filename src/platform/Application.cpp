#include "platform/Application.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include <unistd.h>

#include "harness/StateChecksum.h"
#include "harness/Trace.h"
#include "platform/Screenshot.h"
#include "platform/SdlDrawList.h"
#include "platform/StartupQuestion.h"

Application::Application(const Options& options)
    : pace(static_cast<float>(SDL_GetTicks())), options_(options), game_(std::make_unique<Game>()) {}

Application::~Application() {
  game_->Release();  // textures go before the renderer that holds them
  if (textures_) optionsOverlay_.Release(*textures_);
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
    if (replay_.OtherBuild())
      std::fprintf(stderr, "vortella: warning: %s was recorded by build %s, this is build %s: it may play out differently\n",
                   options_.replayFile.c_str(), replay_.header.build.c_str(), ReplayBuildHash());
    scripted_ = true;
    if (!options_.headless) showFrom_ = std::min(replay_.header.start, replay_.Frames());
  }
  // A game played by a person in a window is recorded, and kept when it ends.
  keeping_ = !options_.headless && !scripted_;
  recordingOn_ = keeping_ || !options_.recordFile.empty();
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
  // Nothing will be drawn: no window, no renderer; the pictures are only checked.
  if (options_.headless && options_.screenshots.empty()) return UseTextures(nullptr);
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.headless) flags |= SDL_WINDOW_HIDDEN;
  else if (windowed) flags |= SDL_WINDOW_RESIZABLE;
  else flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  int windowW = width, windowH = height;
  if (windowed && !options_.headless) WindowSize(windowW, windowH);
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, windowW, windowH, flags);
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
  SDL_SetTextureBlendMode(frameTarget_, SDL_BLENDMODE_NONE);  // the frame is opaque: copied, not blended
  if (SDL_getenv("VORTELLA_VERBOSE")) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    std::fprintf(stderr, "vortella: video driver %s, renderer %s\n", SDL_GetCurrentVideoDriver(), info.name);
  }
  return UseTextures(renderer_);
}

bool Application::UseTextures(SDL_Renderer* renderer) {
  textures_ = std::make_unique<SdlTextures>(renderer);
  textures_->SetDataFolder(options_.dataFolder);
  game_->textures = textures_.get();
  optionsOverlay_.Load(*textures_);
  game_->keySound.CreateTextFont();
  return true;
}

int Application::Run(const char* title, int w, int h) {
  if (!PrepareHarness()) return 2;
  LoadPlayerSettings();
  if (options_.headless) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // The start-up question, unless the command line answered it or the player turned it off: asked
  // in the window, opened as the "no" answer would have it. Not asked, the game opens as the
  // settings say.
  const bool ask = !options_.headless && !options_.windowed && !options_.fullscreen && settings_.askStartupQuestion;
  windowed = options_.headless || options_.windowed || (!options_.fullscreen && (ask || !settings_.fullscreen));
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
    // The answer is remembered for when the question is turned off.
    if (settings_.fullscreen != !windowed) {
      settings_.fullscreen = !windowed;
      KeepSettings();
    }
  } else if (!questionShot.empty()) {
    std::fprintf(stderr, "vortella: no screenshot %s: the start-up question was not asked\n", questionShot.c_str());
  }

  KeySound& ks = game_->keySound;
  // The display is as the command line, the question or the settings opened it.
  UsePlaySettings();
  UpdatePace();
  audio_.SetDataFolder(options_.dataFolder);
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
  game_->rankingScene.saveFile.path = options_.playerFolder + "Save.sav";
  game_->rankingScene.saveFile.makeFolder = !options_.playerFolder.empty();
  if (!options_.replayFile.empty() && !PrepareReplayRanking()) return 2;
  if (recordingOn_) {
    recording_.header.rankingKnown = true;
    recording_.header.ranking = ReadRankingBytes(game_->rankingScene.saveFile.path);
  }
  game_->Load();
  ReplayTitle();
  return MainLoop();
}

void Application::Quit() {
  SDL_ShowCursor(SDL_ENABLE);
  running = 0;
}

void Application::HandleEvent(const SDL_Event& e) {
  // The options come first while open (Escape closes them then); scripted runs never open them.
  if (!scripted_ && !options_.headless && optionsOverlay_.HandleEvent(e, OptionsMayOpen(*game_), settings_)) return;
  switch (e.type) {
    case SDL_QUIT: Quit(); break;
    case SDL_KEYDOWN:
      if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) Quit();
      else if (DisplayKey(e.key)) break;
      else if (!options_.replayFile.empty() && !options_.headless && ReplayKey(e.key.keysym.scancode)) ReplayTitle();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) UpdatePace();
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
    if (optionsOverlay_.IsOpen()) {  // the game waits; its last frame stays under the options
      if (FrameDue()) ShowOptions();
      else SDL_Delay(1);
      continue;
    }
    if (options_.headless || frame_ < showFrom_) {  // as fast as possible, unseen
      RenderFrame(false);
      continue;
    }
    if (FrameDue()) {
      if (replayPaused_) Show(false);  // the frame it stopped on, kept on screen
      // A fast replay runs several frames a tick and shows the last.
      for (int i = 0; !replayPaused_ && running && i < replaySpeed_; ++i) RenderFrame(i == replaySpeed_ - 1);
    } else {
      SDL_Delay(1);
    }
  }
  if (keeping_ && watch_.inGame) KeepGame();  // the window was closed during a game
  if (!options_.recordFile.empty()) {
    std::string error;
    recording_.header.ship = game_->player.shipType;
    recording_.header.style = game_->player.playStyle;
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

void Application::RenderFrame(bool show) {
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
    // A script with a settings file presses physical keys, as a player would.
    if (!options_.settingsFile.empty()) snapshot = ApplyKeyBindings(snapshot, settings_);
    inactive = script_.Inactive(frame_);
  } else {
    snapshot = LiveSnapshot();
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
  if (recordingOn_) recording_.Record(snapshot, inactive, clock);
  if (frame_ == showFrom_ && showFrom_ > 0) SyncMusic();

  game_->input = snapshot;
  game_->clockMs = clock;
  game_->RunFrame();
  optionsOverlay_.ReplaceLegend(game_->out.draws, *game_, settings_);
  if (frame_ >= showFrom_) audio_.Execute(game_->out.sounds);
  if (recordingOn_ && frame_ % Replay::kChecksumInterval == 0) recording_.RecordChecksum(StateChecksum(*game_));

  // A headless run is a simulation: it draws only the frames someone asked to see.
  bool shotDue = false;
  for (const auto& shot : options_.screenshots) shotDue |= shot.frame == frame_;
  if (show && !options_.headless) Show(shotDue);
  else if (shotDue) DrawFrame(frameTarget_, true);

  if (trace_) {
    const std::string line = TraceLine(*game_, frame_);
    std::fputs(line.c_str(), trace_);
    std::fputc('\n', trace_);
  }
  if (!options_.replayFile.empty()) CheckReplay();
  if (keeping_) WatchGame();
  ++frame_;
  if (game_->out.quit) Quit();
  if (frameLimit_ >= 0 && frame_ >= frameLimit_) running = 0;
}

void Application::ShowOptions() {
  optionsOverlay_.Step();
  std::vector<DrawCmd>& draws = game_->out.draws;
  const size_t gameDraws = draws.size();
  optionsOverlay_.Draw(draws);
  Show(false);
  draws.resize(gameDraws);
}

void Application::DrawFrame(SDL_Texture* target, bool shotDue) {
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  RenderDrawList(renderer_, *textures_, game_->out.draws);
  textures_->EndFrame();
  if (shotDue) SaveScreenshots();
  SDL_SetRenderTarget(renderer_, nullptr);
}

void Application::Show(bool shotDue) {
  if (OneToOne()) {
    // The window shows the picture at its own size: draw straight into it.
    DrawFrame(nullptr, shotDue);
    SDL_RenderPresent(renderer_);
  } else {
    DrawFrame(frameTarget_, shotDue);
    Present();
  }
}

bool Application::OneToOne() const {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  return outW == width && outH == height;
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

// ---- replays ----

bool Application::PrepareReplayRanking() {
  // The replay starts from the ranking it was recorded with (or, when it does not say, the one that is
  // there), in a folder of its own: replaying never changes the player's ranking.
  RankingScene& ranking = game_->rankingScene;
  const std::optional<std::string> bytes =
      replay_.header.rankingKnown ? replay_.header.ranking : ReadRankingBytes(ranking.saveFile.path);
  std::string error;
  if (!replayRanking_.Create(bytes, error)) {
    std::fprintf(stderr, "vortella: %s\n", error.c_str());
    return false;
  }
  ranking.saveFile.path = replayRanking_.Path();
  return true;
}

void Application::CheckReplay() {
  const std::optional<uint64_t> recorded = replay_.Checksum(frame_);
  if (recorded && *recorded != StateChecksum(*game_)) Diverged();
}

void Application::Diverged() {
  const std::string text = "replay diverges at frame " + std::to_string(frame_);
  std::fprintf(stderr, "vortella: %s: %s\n", options_.replayFile.c_str(), text.c_str());
  if (!options_.headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "VORTELLA", text.c_str(), window_);
  exitCode_ = 3;
  running = 0;
}

bool Application::ReplayKey(SDL_Scancode key) {
  switch (key) {
    case SDL_SCANCODE_SPACE: replayPaused_ = !replayPaused_; return true;
    case SDL_SCANCODE_1: replaySpeed_ = 1; return true;
    case SDL_SCANCODE_4: replaySpeed_ = 4; return true;
    case SDL_SCANCODE_8: replaySpeed_ = 8; return true;
    default: return false;
  }
}

void Application::ReplayTitle() {
  if (options_.replayFile.empty() || options_.headless || !window_) return;
  std::string title = "VORTELLA - replay";
  if (replaySpeed_ > 1) {
    title += ' ';
    title += std::to_string(replaySpeed_);
    title += 'x';
  }
  if (replayPaused_) title += " (paused)";
  if (replay_.OtherBuild()) title += " [made by another build]";
  title += "   Space: pause  1/4/8: speed  Esc: quit";
  SDL_SetWindowTitle(window_, title.c_str());
}

void Application::SyncMusic() {
  // The frames before the game ran unheard: start the music the game has on at this point.
  const KeySound& ks = game_->keySound;
  const SoundId music = ks.playing[MusicChannel];
  std::vector<SoundCommand> commands;
  if (music != kNoSound) commands.push_back({SoundCommand::Play, MusicChannel, music, ks.repeatsInfinite[music], 0});
  commands.push_back({SoundCommand::MusicVolume, MusicChannel, kNoSound, false, ks.musicVolume});
  audio_.Execute(commands);
}

void Application::WatchGame() {
  const Game& g = *game_;
  GameWatch::Moment now;
  now.scene = g.sceneManager.type;
  now.allClear = g.rankingScene.allClear != 0;
  now.stage = g.stageDirector.stage;
  now.score = g.resultScene.score;
  if (watch_.Step(frame_, now) == GameWatch::Event::Ended) KeepGame();
}

void Application::KeepGame() {
  watch_.inGame = false;
  Replay::Header& h = recording_.header;
  h.ship = game_->player.shipType;
  h.style = game_->player.playStyle;
  h.start = watch_.start;
  h.stage = watch_.stage;
  h.score = watch_.score;
  h.ranked = watch_.ranked;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string saved, error;
  if (KeepReplay(ReplayFolder(game_->rankingScene.saveFile.path), recording_, local, saved, error)) {
    if (SDL_getenv("VORTELLA_VERBOSE")) std::fprintf(stderr, "vortella: kept the game as %s\n", saved.c_str());
  } else {
    std::fprintf(stderr, "vortella: the game could not be kept as a replay: %s\n", error.c_str());
  }
}

// ---- settings ----

void Application::LoadPlayerSettings() {
  // Scripted runs and replays play with the defaults, so what they do never depends on a player's file.
  const bool scriptedRun = options_.headless || scripted_;
  if (!options_.settingsFile.empty()) settingsPath_ = options_.settingsFile;
  else if (!scriptedRun) settingsPath_ = options_.playerFolder + "vortella.ini";
  else return;
  std::vector<std::string> problems;
  LoadSettings(settingsPath_, settings_, problems);
  for (const std::string& p : problems) std::fprintf(stderr, "vortella: %s %s\n", settingsPath_.c_str(), p.c_str());
  settingsDamaged_ = !problems.empty();
}

bool Application::KeepSettings() {
  if (settingsPath_.empty()) return true;
  if (settingsDamaged_) {
    // What the player wrote is kept beside the new file rather than lost.
    const std::string kept = settingsPath_ + ".bak";
    unlink(kept.c_str());
    if (link(settingsPath_.c_str(), kept.c_str()) == 0)
      std::fprintf(stderr, "vortella: the old %s is kept as %s\n", settingsPath_.c_str(), kept.c_str());
    settingsDamaged_ = false;
  }
  std::string error;
  if (!SaveSettings(settingsPath_, settings_, error)) {
    std::fprintf(stderr, "vortella: the settings cannot be kept: %s\n", error.c_str());
    return false;
  }
  return true;
}

void Application::UseSettings(const Settings& s) {
  const Settings before = settings_;
  settings_ = s;
  UsePlaySettings();
  if (window_ && !options_.headless) {
    if (s.fullscreen == windowed) SetFullscreen(s.fullscreen);
    else if (windowed && s.windowScale != before.windowScale) SizeWindow();
  }
  UpdatePace();
}

void Application::UsePlaySettings() {
  audio_.SetVolumes(settings_.musicVolume, settings_.effectsVolume);
  game_->reducedFlashing = settings_.reducedFlashing;
}

InputSnapshot Application::LiveSnapshot() {
  InputSnapshot s = input_.Snapshot(settings_);
  if (returnMasked_) {
    if (s.keys[DIK_RETURN]) s.keys[DIK_RETURN] = 0;
    else returnMasked_ = false;
  }
  return ApplyKeyBindings(s, settings_);
}

bool Application::DisplayKey(const SDL_KeyboardEvent& key) {
  if (!window_ || options_.headless) return false;
  const bool altReturn = key.keysym.scancode == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT);
  if (!altReturn && key.keysym.scancode != SDL_SCANCODE_F11) return false;
  // The Return of Alt+Return never reaches the game (it would pause): it is masked until let go.
  if (altReturn) returnMasked_ = true;
  if (key.repeat) return true;
  SetFullscreen(windowed);
  settings_.fullscreen = !windowed;
  KeepSettings();
  return true;
}

void Application::SetFullscreen(bool on) {
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_ShowCursor(on ? SDL_DISABLE : SDL_ENABLE);
  windowed = !on;
  if (!on) {
    SDL_SetWindowResizable(window_, SDL_TRUE);
    SizeWindow();
  }
  UpdatePace();
}

void Application::WindowSize(int& w, int& h) const {
  int scale = settings_.windowScale;
  if (scale < 1 || scale > 4) {
    SDL_Rect usable{0, 0, width, height};
    const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = {0, 0, width, height};
    scale = std::max(1, std::min(usable.w / width, usable.h / height));
  }
  w = width * scale;
  h = height * scale;
}

void Application::SizeWindow() {
  int w = 0, h = 0, nowW = 0, nowH = 0;
  WindowSize(w, h);
  SDL_GetWindowSize(window_, &nowW, &nowH);
  if (w == nowW && h == nowH) return;
  SDL_SetWindowSize(window_, w, h);
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

void Application::UpdatePace() {
  int rate = 0;  // the display's refresh rate; 0 when it is not known
  if (renderer_ && !options_.headless) {
    SDL_DisplayMode mode;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0) rate = mode.refresh_rate;
  }
  // One frame per refresh on a display of about 60 Hz. The designed pace is presented in step with
  // the display only where a refresh is short enough (70 Hz and up) never to hold a frame back.
  const bool refresh = settings_.pace == FramePaceMode::Refresh && rate >= 59 && rate <= 61;
  const bool inStep = refresh || rate >= 70;
  if (inStep != vsync_ && renderer_ && SDL_RenderSetVSync(renderer_, inStep ? 1 : 0) == 0) vsync_ = inStep;
  refreshPace_ = refresh && vsync_;  // no vsync to step with: the designed pace holds
  if (SDL_getenv("VORTELLA_VERBOSE") && renderer_)
    std::fprintf(stderr, "vortella: frame pace: %s (display at %d Hz, %s)\n",
                 refreshPace_ ? "one frame per refresh" : "designed, a frame every 16 ms", rate,
                 vsync_ ? "in step with its refresh" : "not waiting for its refresh");
}

bool Application::FrameDue() {
  // At the refresh pace each present waits for the display; one that does not (a hidden window)
  // still runs no faster than the display would: a frame 15 whole ms or more after the last.
  return pace.Pass(static_cast<float>(SDL_GetTicks()), refreshPace_ ? 14.0f : 15.0f);
}
