// The options in the window: SDL events into the screen's events, when the screen may open, and
// the screen itself drawn by the game's renderer over real game frames. Set VORTELLA_OPTIONS_SHOTS
// to a folder to keep those frames as PNG files.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "OffscreenFrame.h"
#include "SdlEvents.h"
#include "TestFakes.h"
#include "app/Game.h"
#include "platform/OptionsOverlay.h"
#include "platform/Screenshot.h"
#include "platform/SdlDrawList.h"
#include "platform/SdlTextures.h"

namespace {

// Only the field that matches the kind is read, so a failure prints something like "nav3" or
// "key20". "?" covers a kind outside the enumerators.
std::string Describe(const OptionsInput& in) {
  switch (in.kind) {
    case OptionsInput::Kind::None: return "none";
    case OptionsInput::Kind::Open: return "open";
    case OptionsInput::Kind::Nav: return "nav" + std::to_string(static_cast<int>(in.nav));
    case OptionsInput::Kind::Key: return "key" + std::to_string(in.key);
    case OptionsInput::Kind::Pad: return "pad" + std::to_string(static_cast<int>(in.pad));
  }
  return "?";
}

std::string NavOf(OptionsNav nav) { return "nav" + std::to_string(static_cast<int>(nav)); }

// W is bound to up, J to shot and the right shoulder to shot. The cases show that bound keys and
// buttons steer the screen as well as the fixed ones.
TEST(OptionsEvents, KeysAndButtonsBecomeTheScreensEvents) {
  Settings bound;
  bound.keys[static_cast<int>(Action::Up)] = {DIK_W, 0};
  bound.keys[static_cast<int>(Action::Shot)] = {DIK_J, 0};
  bound.buttons[static_cast<int>(Action::Shot)] = {Pad::RightShoulder, Pad::None};
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;  // the last one's result is checked
    // `capturing` means a binding is being awaited; `capturingKey` tells whether that is a key
    // (true) or a button (false).
    bool open, capturing, capturingKey;
    std::string expect;
  };
  // Return, Escape, A and B act on release, while arrows, Delete and Y act on their press. Arrow
  // repeats move, but a repeated O does not open. While a binding is awaited, the other device is
  // ignored except Escape or Back, which are captured as themselves. A trigger needs a firm pull,
  // and a stick held out moves only once.
  const Case cases[] = {
      {"O opens", {KeyEvent(SDL_SCANCODE_O, true)}, false, false, false, "open"},
      {"Back opens", {ButtonEvent(SDL_CONTROLLER_BUTTON_BACK, true)}, false, false, false, "open"},
      {"other keys do not open", {KeyEvent(SDL_SCANCODE_RETURN, true)}, false, false, false, "none"},
      {"a held O does not open again", {KeyEvent(SDL_SCANCODE_O, true, true)}, false, false, false, "none"},
      {"arrow", {KeyEvent(SDL_SCANCODE_DOWN, true)}, true, false, false, NavOf(OptionsNav::Down)},
      {"arrow repeats", {KeyEvent(SDL_SCANCODE_LEFT, true, true)}, true, false, false, NavOf(OptionsNav::Left)},
      {"bound up key", {KeyEvent(SDL_SCANCODE_W, true)}, true, false, false, NavOf(OptionsNav::Up)},
      {"return waits for its release", {KeyEvent(SDL_SCANCODE_RETURN, true)}, true, false, false, "none"},
      {"return released",
       {KeyEvent(SDL_SCANCODE_RETURN, true), KeyEvent(SDL_SCANCODE_RETURN, false)},
       true, false, false, NavOf(OptionsNav::Confirm)},
      {"bound shot key confirms",
       {KeyEvent(SDL_SCANCODE_J, true), KeyEvent(SDL_SCANCODE_J, false)},
       true, false, false, NavOf(OptionsNav::Confirm)},
      {"a release without its press", {KeyEvent(SDL_SCANCODE_O, false)}, true, false, false, "none"},
      {"escape closes",
       {KeyEvent(SDL_SCANCODE_ESCAPE, true), KeyEvent(SDL_SCANCODE_ESCAPE, false)},
       true, false, false, NavOf(OptionsNav::Back)},
      {"delete clears", {KeyEvent(SDL_SCANCODE_DELETE, true)}, true, false, false, NavOf(OptionsNav::Clear)},
      {"unused key", {KeyEvent(SDL_SCANCODE_T, true)}, true, false, false, "none"},
      {"key captured", {KeyEvent(SDL_SCANCODE_T, true)}, true, true, true, "key" + std::to_string(DIK_T)},
      {"escape while a button is awaited", {KeyEvent(SDL_SCANCODE_ESCAPE, true)}, true, true, false,
       "key" + std::to_string(DIK_ESCAPE)},
      {"keys ignored while a button is awaited", {KeyEvent(SDL_SCANCODE_T, true)}, true, true, false, "none"},
      {"d-pad", {ButtonEvent(SDL_CONTROLLER_BUTTON_DPAD_UP, true)}, true, false, false, NavOf(OptionsNav::Up)},
      {"A released",
       {ButtonEvent(SDL_CONTROLLER_BUTTON_A, true), ButtonEvent(SDL_CONTROLLER_BUTTON_A, false)},
       true, false, false, NavOf(OptionsNav::Confirm)},
      {"bound shot button",
       {ButtonEvent(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true), ButtonEvent(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false)},
       true, false, false, NavOf(OptionsNav::Confirm)},
      {"B released",
       {ButtonEvent(SDL_CONTROLLER_BUTTON_B, true), ButtonEvent(SDL_CONTROLLER_BUTTON_B, false)},
       true, false, false, NavOf(OptionsNav::Back)},
      {"Y clears", {ButtonEvent(SDL_CONTROLLER_BUTTON_Y, true)}, true, false, false, NavOf(OptionsNav::Clear)},
      {"button captured", {ButtonEvent(SDL_CONTROLLER_BUTTON_X, true)}, true, true, false,
       "pad" + std::to_string(static_cast<int>(Pad::X))},
      {"Back while a key is awaited", {ButtonEvent(SDL_CONTROLLER_BUTTON_BACK, true)}, true, true, true,
       "pad" + std::to_string(static_cast<int>(Pad::Back))},
      {"buttons ignored while a key is awaited", {ButtonEvent(SDL_CONTROLLER_BUTTON_X, true)}, true, true, true,
       "none"},
      {"trigger captured", {StickEvent(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000)}, true, true, false,
       "pad" + std::to_string(static_cast<int>(Pad::RightTrigger))},
      {"a trigger barely pulled", {StickEvent(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 9000)}, true, true, false, "none"},
      {"triggers ignored while a key is awaited", {StickEvent(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000)}, true, true,
       true, "none"},
      {"stick pushed", {StickEvent(SDL_CONTROLLER_AXIS_LEFTY, 30000)}, true, false, false, NavOf(OptionsNav::Down)},
      {"stick held out moves once",
       {StickEvent(SDL_CONTROLLER_AXIS_LEFTX, -30000), StickEvent(SDL_CONTROLLER_AXIS_LEFTX, -31000)},
       true, false, false, "none"},
  };
  // Each case gets a fresh OptionsEvents because it remembers presses across events, as a release
  // confirms only after its own press. Sharing one would leak state between cases.
  for (const Case& c : cases) {
    OptionsEvents events;
    OptionsInput last;
    for (const SDL_Event& e : c.events) last = events.Translate(e, c.open, c.capturing, c.capturingKey, bound);
    EXPECT_EQ(Describe(last), c.expect) << c.what;
  }
}

TEST(OptionsOverlay, OpensOnlyWhenAllowedAndKeepsEscapeFromTheGame) {
  int kept = 0;
  // The second callback counts writes in `kept` and reports success through the comma expression.
  OptionsOverlay overlay([](const Settings&) {}, [&](const Settings&) { return ++kept, true; });
  const Settings settings;
  // The second argument says whether opening is allowed. With it false, the O is not consumed and
  // the screen stays shut.
  EXPECT_FALSE(overlay.HandleEvent(KeyEvent(SDL_SCANCODE_O, true), false, settings));
  EXPECT_FALSE(overlay.IsOpen());
  EXPECT_TRUE(overlay.HandleEvent(KeyEvent(SDL_SCANCODE_O, true), true, settings));
  ASSERT_TRUE(overlay.IsOpen());
  // the O that opened it is let go: nothing happens
  EXPECT_TRUE(overlay.HandleEvent(KeyEvent(SDL_SCANCODE_O, false), true, settings));
  EXPECT_TRUE(overlay.IsOpen());
  // Escape's press alone does not close the screen; the close comes on its release, which is also
  // kept from the game.
  EXPECT_TRUE(overlay.HandleEvent(KeyEvent(SDL_SCANCODE_ESCAPE, true), true, settings));
  EXPECT_TRUE(overlay.IsOpen());
  EXPECT_TRUE(overlay.HandleEvent(KeyEvent(SDL_SCANCODE_ESCAPE, false), true, settings));
  EXPECT_FALSE(overlay.IsOpen());
  EXPECT_EQ(kept, 0);  // nothing changed, nothing written
  // closed again: Escape goes to the game
  EXPECT_FALSE(overlay.HandleEvent(KeyEvent(SDL_SCANCODE_ESCAPE, true), true, settings));
}

TEST(OptionsOverlay, MayOpenOnTheTitleMenuOrAClosedPause) {
  Game game;
  TitleScene& t = game.titleScene;
  ResultScene& r = game.resultScene;
  game.sceneManager.type = SceneType::Title;
  t.phase = 1;
  t.menuOpen = 255;
  // itemAlpha[2] at 250 counts as the menu being shown, but 240 does not.
  t.itemAlpha[2] = 250;
  EXPECT_TRUE(OptionsMayOpen(game));
  t.itemAlpha[2] = 240;  // the menu still fading in
  EXPECT_FALSE(OptionsMayOpen(game));
  t.itemAlpha[2] = 250;
  t.menuOpen = 0;  // the start prompt
  EXPECT_FALSE(OptionsMayOpen(game));
  t.menuOpen = 255;
  t.phase = 0;  // the logo
  EXPECT_FALSE(OptionsMayOpen(game));

  game.sceneManager.type = SceneType::Game;
  r.paused = 0;
  EXPECT_FALSE(OptionsMayOpen(game));
  r.paused = 1;
  // Curtains at 190 are still closing, and 200 counts as closed.
  r.curtainLeft = r.curtainRight = 190;  // still closing
  EXPECT_FALSE(OptionsMayOpen(game));
  r.curtainLeft = r.curtainRight = 200;
  EXPECT_TRUE(OptionsMayOpen(game));
  // The select scene refuses, even though the pause fields above are still set.
  game.sceneManager.type = SceneType::Select;
  EXPECT_FALSE(OptionsMayOpen(game));
}

// ---- the screen as the player sees it ----

struct OptionsPictures : OffscreenFrame {
  // The folder for PNG copies, with a slash added. Left empty, no files are written.
  std::string shots;
  std::unique_ptr<Game> game;
  FakeSound sound;
  // The next frame to run, kept across RunTo calls so the clock only moves forward.
  int frame = 0;

  void SetUp() override {
    // A relative folder here is resolved against the game folder, because OffscreenFrame::SetUp
    // changes the working directory before any PNG is written.
    if (const char* dir = std::getenv("VORTELLA_OPTIONS_SHOTS")) shots = std::string(dir) + "/";
    OffscreenFrame::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so this stops the Game
    // from being built on a missing renderer. TearDown then finds `game` null.
    if (HasFatalFailure()) return;
    game = std::make_unique<Game>(textures.get());
    game->keySound.InitKeyboard(true);
    game->keySound.InitJoystick(1);
    game->keySound.InitSound(&sound);
    game->Load();
  }
  void TearDown() override {
    if (game) game->Release();
    game.reset();
    OffscreenFrame::TearDown();
  }

  // Runs the game up to `until`, pressing `key` on the frames listed.
  void RunTo(int until, std::set<int> pressAt = {}, uint8_t key = DIK_RETURN) {
    // Each frame clears the input, presses `key` only on the listed frames, and sets the clock to
    // 16 ms per frame: frame 400 is 6400 ms.
    for (; frame < until; ++frame) {
      Hold(*game, {});
      if (pressAt.count(frame)) game->input.keys[key] = 0x80;
      game->clockMs = static_cast<uint32_t>(16 * frame);
      game->RunFrame();
    }
  }

  // Draws the list; keeps it as `name`.png when asked to. Returns the pixels.
  std::vector<uint8_t> Render(const std::vector<DrawCmd>& draws, const std::string& name) {
    // RGB24 at 3 bytes a pixel gives 640 * 480 * 3 = 921600 bytes.
    std::vector<uint8_t> rgb =
        Capture<uint8_t>([&] { RenderDrawList(renderer, *textures, draws); }, SDL_PIXELFORMAT_RGB24, 3);
    if (!shots.empty()) {
      EXPECT_TRUE(WritePng(shots + name + ".png", 640, 480, rgb)) << name;
    }
    return rgb;
  }

  // The overlay draws onto a copy, so game->out.draws stays as the game made it for later
  // comparisons.
  std::vector<uint8_t> Shot(const OptionsOverlay& overlay, const std::string& name) {
    std::vector<DrawCmd> draws = game->out.draws;
    overlay.Draw(draws);
    return Render(draws, name);
  }
};

// Sends press and release, since Return and Escape act only on release.
void Press(OptionsOverlay& o, SDL_Scancode sc, const Settings& s) {
  o.HandleEvent(KeyEvent(sc, true), true, s);
  o.HandleEvent(KeyEvent(sc, false), true, s);
}

void Push(OptionsOverlay& o, SDL_GameControllerButton b, const Settings& s) {
  o.HandleEvent(ButtonEvent(b, true), true, s);
  o.HandleEvent(ButtonEvent(b, false), true, s);
}

TEST_F(OptionsPictures, EveryRowByKeyboardAndByController) {
  Settings settings;
  // Both callbacks copy into `settings`, so it always matches what the screen last applied or
  // saved.
  OptionsOverlay overlay([&](const Settings& s) { settings = s; }, [&](const Settings& s) { return settings = s, true; });
  overlay.Load(*textures);
  // Return goes down on frames 10 and 250: once past the logo, once past the start prompt.
  RunTo(400, {10, 250});  // past the logo, the start prompt: the title menu, open and waiting
  ASSERT_TRUE(OptionsMayOpen(*game));
  const std::vector<uint8_t> title = Render(game->out.draws, "title");

  // by keyboard
  ASSERT_TRUE(overlay.HandleEvent(KeyEvent(SDL_SCANCODE_O, true), OptionsMayOpen(*game), settings));
  std::vector<std::vector<uint8_t>> seen;
  seen.push_back(Shot(overlay, "keys-page1"));
  EXPECT_NE(seen.back(), title);
  Press(overlay, SDL_SCANCODE_DOWN, settings);
  Press(overlay, SDL_SCANCODE_DOWN, settings);
  Press(overlay, SDL_SCANCODE_DOWN, settings);
  Press(overlay, SDL_SCANCODE_DOWN, settings);  // shot
  Press(overlay, SDL_SCANCODE_RETURN, settings);
  ASSERT_TRUE(overlay.screen.Capturing());
  seen.push_back(Shot(overlay, "keys-capture"));
  Press(overlay, SDL_SCANCODE_O, settings);  // reserved
  seen.push_back(Shot(overlay, "keys-capture-reserved"));
  // X already belongs to detonate, so binding it to shot swaps them: detonate takes shot's old Z.
  Press(overlay, SDL_SCANCODE_X, settings);  // detonate's key: the two swap
  EXPECT_EQ(settings.keys[static_cast<int>(Action::Shot)][0], DIK_X);
  EXPECT_EQ(settings.keys[static_cast<int>(Action::Detonate)][0], DIK_Z);
  seen.push_back(Shot(overlay, "keys-swapped"));
  // Right moves to the second key column, so the next capture adds a key instead of replacing X.
  Press(overlay, SDL_SCANCODE_RIGHT, settings);
  Press(overlay, SDL_SCANCODE_RETURN, settings);
  Press(overlay, SDL_SCANCODE_LSHIFT, settings);  // a second key
  seen.push_back(Shot(overlay, "keys-second"));
  const char* others[] = {"music", "effects", "display", "scale", "pace", "flashing", "question", "defaults", "done"};
  // Six Downs take the cursor from row 4 to row 10. From there each row below 17 gets one Left and
  // a picture before moving on.
  for (int r = 4; r < 10; ++r) Press(overlay, SDL_SCANCODE_DOWN, settings);
  for (int r = 10; r < kOptionsRowCount; ++r) {
    ASSERT_EQ(overlay.screen.row(), r);
    if (r < 17) Press(overlay, SDL_SCANCODE_LEFT, settings);
    seen.push_back(Shot(overlay, std::string("keys-") + others[r - 10]));
    Press(overlay, SDL_SCANCODE_DOWN, settings);
  }
  // One Left each lowered both volumes a step from 10, turned the display to fullscreen and set
  // the scale to 0.
  EXPECT_EQ(settings.musicVolume, 9);
  EXPECT_EQ(settings.effectsVolume, 9);
  EXPECT_TRUE(settings.fullscreen);
  EXPECT_EQ(settings.windowScale, 0);
  Press(overlay, SDL_SCANCODE_ESCAPE, settings);
  EXPECT_FALSE(overlay.IsOpen());

  // the title's controls line with the keys as bound
  RunTo(701);
  std::vector<DrawCmd> draws = game->out.draws;
  // With the designed keys, ReplaceLegend must leave the draw list unchanged, checked by its size
  // and every texture.
  overlay.ReplaceLegend(draws, *game, Settings());  // the designed keys: the picture's own line stays
  ASSERT_EQ(draws.size(), game->out.draws.size());
  for (size_t i = 0; i < draws.size(); ++i) EXPECT_EQ(draws[i].texture, game->out.draws[i].texture) << i;
  overlay.ReplaceLegend(draws, *game, settings);
  const std::vector<uint8_t> legend = Render(draws, "title-legend-bound");
  // 428 rows of 640 pixels at 3 bytes each: everything above the controls line must match the
  // plain title.
  EXPECT_EQ(std::vector<uint8_t>(legend.begin(), legend.begin() + 428 * 640 * 3),
            std::vector<uint8_t>(title.begin(), title.begin() + 428 * 640 * 3))
      << "only the controls line changes";
  EXPECT_NE(legend, title);

  // by controller, over a paused stage
  StartStage(*game, 1);
  ++frame;
  RunTo(frame + 10);
  while (game->readyScene.active && frame < 3000) RunTo(frame + 1);  // the banner refuses the pause key
  RunTo(frame + 60);
  // Return goes down on the current frame to pause, then 30 frames let the curtains close.
  RunTo(frame + 30, {frame});  // pause, and let the curtains close
  ASSERT_TRUE(OptionsMayOpen(*game));
  ASSERT_TRUE(overlay.HandleEvent(ButtonEvent(SDL_CONTROLLER_BUTTON_BACK, true), OptionsMayOpen(*game), settings));
  // The release of Back is consumed as well, so the game does not see it.
  overlay.HandleEvent(ButtonEvent(SDL_CONTROLLER_BUTTON_BACK, false), true, settings);
  // The keyboard walk went Down past the last row, so the cursor wrapped back to row 0.
  ASSERT_EQ(overlay.screen.row(), 0);  // the walk above came round to the top
  for (int r = 0; r < 5; ++r) Push(overlay, SDL_CONTROLLER_BUTTON_DPAD_DOWN, settings);
  for (int c = 0; c < 3; ++c) Push(overlay, SDL_CONTROLLER_BUTTON_DPAD_LEFT, settings);
  Push(overlay, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, settings);
  Push(overlay, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, settings);  // slash's first button
  // Three Lefts and then two Rights must leave the cursor on column 2, which this checks.
  ASSERT_EQ(overlay.screen.column(), 2);
  seen.push_back(Shot(overlay, "pad-page1"));
  Push(overlay, SDL_CONTROLLER_BUTTON_A, settings);
  ASSERT_TRUE(overlay.screen.Capturing());
  seen.push_back(Shot(overlay, "pad-capture"));
  Push(overlay, SDL_CONTROLLER_BUTTON_Y, settings);
  EXPECT_EQ(settings.buttons[static_cast<int>(Action::Slash)][0], Pad::Y);
  seen.push_back(Shot(overlay, "pad-bound"));
  for (int r = 0; r < 5; ++r) Push(overlay, SDL_CONTROLLER_BUTTON_DPAD_DOWN, settings);
  // Five more Downs from the slash row reach the music volume row.
  ASSERT_EQ(overlay.screen.row(), static_cast<int>(OptionsRow::MusicVolume));
  Push(overlay, SDL_CONTROLLER_BUTTON_DPAD_LEFT, settings);
  seen.push_back(Shot(overlay, "pad-page2"));
  for (int r = 0; r < 7; ++r) Push(overlay, SDL_CONTROLLER_BUTTON_DPAD_DOWN, settings);
  // Seven Downs reach Defaults. A resets every setting to Settings() and hands it to the
  // callbacks.
  ASSERT_EQ(overlay.screen.row(), static_cast<int>(OptionsRow::Defaults));
  Push(overlay, SDL_CONTROLLER_BUTTON_A, settings);
  EXPECT_EQ(settings, Settings());
  seen.push_back(Shot(overlay, "pad-defaults"));
  Push(overlay, SDL_CONTROLLER_BUTTON_B, settings);
  EXPECT_FALSE(overlay.IsOpen());

  // Each picture must differ from the one before it, so each step must have visibly changed the
  // screen.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_TRUE(seen[i] != seen[i - 1]) << "shot " << i << " shows no change";
  // Frees the overlay's textures while the renderer still exists, before TearDown destroys it.
  overlay.Release(*textures);
}

}  // namespace
