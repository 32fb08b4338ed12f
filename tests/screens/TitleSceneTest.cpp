/*
 * Drives the title scene one frame at a time through a Game built on fake textures and sound, and
 * checks the scene's draw commands, sounds and state. Frame holds the given keys and controller
 * buttons, then runs a frame. OpenMenu walks through the logo skip, the line sweep, the flash, the
 * start press and the item fade-in, so later tests begin from an open, unlocked menu. Tests read
 * TitleScene fields such as phase, flashFade, menuOpen, inputLock, cursor and the bracket cuts.
 * Several tests write those fields directly to set up a case. DrawOf finds a picture by its
 * texture and its source rectangle on the sheet.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestFakes.h"
#include "app/Game.h"

namespace {

// Members are built in declaration order, so textures exists before game takes its address, and
// game exists before title is bound to its titleScene.
struct TitleFixture : ::testing::Test {
  FakeTextures textures;
  FakeSound sound;
  Game game{&textures};
  TitleScene& title = game.titleScene;

  // Keyboard, one controller and the fake sound are all set up before Load.
  void SetUp() override {
    game.keySound.InitKeyboard(true);
    game.keySound.InitJoystick(1);
    game.keySound.InitSound(&sound);
    game.Load();
  }
  // Runs one frame holding these keys (and controller buttons).
  void Frame(std::initializer_list<uint8_t> keys = {}, std::initializer_list<int> buttons = {}) {
    Hold(game, keys);
    // 0x80 is the pressed bit of a DirectInput button byte; this helper sets it but does not clear
    // it.
    for (int b : buttons) game.input.joy.rgbButtons[b] = 0x80;
    game.RunFrame();
  }
  void Frames(int n, std::initializer_list<uint8_t> keys = {}) {
    for (int i = 0; i < n; ++i) Frame(keys);
  }
  // Skips the logo, lets the line and the flash pass, presses start and waits until the
  // items have faded in and the cursor has opened.
  void OpenMenu() {
    Frame({DIK_RETURN});
    while (title.flashFade > 0) Frame();
    Frame({DIK_RETURN});
    ASSERT_EQ(title.menuOpen, 255);
    // 75 frames let the third item reach 250. The other 38 let both cursor cuts close from 190 to
    // 0 at 5 per frame.
    Frames(75 + 38);
    ASSERT_EQ(title.bracketLeftCut, 0.0f);
    ASSERT_LE(title.inputLock, 0);
  }
  // Returns the first draw in game.out.draws with this texture's id and exactly this source
  // rectangle, or nullptr if there is none, so a test can tell parts of one sheet apart by where
  // they are cut from.
  const DrawCmd* DrawOf(Texture t, const RECT& src) const {
    for (const DrawCmd& d : game.out.draws)
      if (d.texture == t.id && d.src == src) return &d;
    return nullptr;
  }
};

TEST_F(TitleFixture, LogoStripesFadeFromTheBottomUpAndTheTitleStartsInFrame492) {
  Frame();
  ASSERT_EQ(DrawsOf(game, title.logoTexture.id), 10);
  // Each stripe in its own place; the bottom one starts first.
  const DrawCmd* bottom = DrawOf(title.logoTexture, MakeRect(130, 290, 500, 300));
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(bottom->translation.x, 130);
  EXPECT_EQ(bottom->translation.y, 290);
  // The bottom stripe's alpha climbs 2 per frame from frame 1. The top stripe lags it by 180, so
  // it reads 0 here and 222 after 201 frames.
  EXPECT_EQ(bottom->color, Fade(2));
  EXPECT_EQ(DrawOf(title.logoTexture, MakeRect(130, 200, 500, 210))->color, Fade(0));
  Frames(200);  // bottom stripe past 255: opaque; top stripe at -180 + 402
  EXPECT_EQ(DrawOf(title.logoTexture, MakeRect(130, 290, 500, 300))->color, Fade(255));
  EXPECT_EQ(DrawOf(title.logoTexture, MakeRect(130, 200, 500, 210))->color, Fade(222));

  // frame counts the frames run so far; the cap of 1000 keeps a phase that never changes from
  // hanging the test.
  int frame = 201;
  while (title.phase == 0 && frame < 1000) {
    Frame();
    ++frame;
  }
  EXPECT_EQ(frame, 492);
  EXPECT_EQ(Plays(game, bTitle), 1);
  EXPECT_EQ(game.keySound.playing[MusicChannel], bTitle);
  EXPECT_EQ(DrawsOf(game, title.logoTexture.id), 10) << "the logo step still draws in its last frame";
  // One frame after the phase change, the logo is no longer drawn at all.
  Frame();
  EXPECT_EQ(DrawsOf(game, title.logoTexture.id), 0);
}

TEST_F(TitleFixture, ReturnSkipsTheLogoButNoControllerButtonDoes) {
  // Buttons 1 and 8 confirm an item in the open menu, but during the logo they are ignored.
  for (int button : {1, 8}) Frame({}, {button});
  EXPECT_EQ(title.phase, 0);
  Frame({DIK_RETURN});
  EXPECT_EQ(title.phase, 1);
  EXPECT_EQ(Plays(game, bTitle), 1);
  // The skip starts the title music once, sets a 10-frame input lock and leaves the menu closed.
  EXPECT_EQ(title.inputLock, 10);
  EXPECT_EQ(title.menuOpen, 0);
}

TEST_F(TitleFixture, LineSweepsForThe74FramesThenTheFlashOpensOverTheFadingInPicture) {
  Frame({DIK_RETURN});
  Frame();
  // The line is a one-pixel strip of the title sheet stretched by scale.x. On its first frame it
  // is 11 wide at x 629, so its right end sits at 640.
  const DrawCmd* line = DrawOf(title.titleTexture, MakeRect(0, 315, 1, 316));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->scale.x, 11.0f);
  EXPECT_EQ(line->translation.x, 629.0f);
  EXPECT_EQ(line->translation.y, 240.0f);
  EXPECT_EQ(DrawsOf(game, title.backTexture.id), 0);
  // Over 73 more frames it grows leftwards by 10 per frame: 11 + 730 = 741 wide, starting at 629 -
  // 730 = -101, and its right end stays at 640.
  Frames(73);
  line = DrawOf(title.titleTexture, MakeRect(0, 315, 1, 316));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->scale.x, 741.0f);  // spans the screen
  EXPECT_EQ(line->translation.x, -101.0f);

  Frame();  // first flash frame: the picture is still invisible under a 252-opaque band
  const DrawCmd* back = DrawOf(title.backTexture, MakeRect(0, 0, 640, 480));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->color, Fade(0));
  const DrawCmd* flash = DrawOf(title.titleTexture, MakeRect(0, 315, 5, 320));
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->color, Fade(252));
  EXPECT_EQ(flash->scale.x, 180.0f);
  EXPECT_EQ(flash->scale.y, 8.5f);
  EXPECT_FLOAT_EQ(flash->translation.y, 240.0f - 2.8f * 8.5f);
  // flashFade falls 3 per frame from 252, so 84 frames bring it to 0 (252 / 3 = 84).
  Frames(84);
  EXPECT_EQ(title.flashFade, 0);
  EXPECT_EQ(title.flashHeight, 151.0f);  // stops growing once past 150
  // The frame after the fade reaches 0 draws no band, and it draws the picture in full white.
  Frame();
  EXPECT_EQ(DrawOf(title.titleTexture, MakeRect(0, 315, 5, 320)), nullptr) << "the flash is over";
  EXPECT_EQ(DrawOf(title.backTexture, MakeRect(0, 0, 640, 480))->color, kWhite);
}

TEST_F(TitleFixture, StartIsRefusedUntilTheFlashHasFadedTo20) {
  Frame({DIK_RETURN});
  // Return is held every frame. The loop ends once the menu opens or the flash is gone.
  while (title.menuOpen == 0 && title.flashFade > 0) {
    const int fadeBefore = title.flashFade;
    Frame({DIK_RETURN});
    if (title.menuOpen) {
      EXPECT_EQ(fadeBefore, 21);  // this frame's flash step took it to 18
      EXPECT_EQ(Plays(game, T_Enter), 1);
    } else {
      EXPECT_GT(title.flashFade, 20);
    }
  }
  EXPECT_EQ(title.menuOpen, 255);
  // Start is taken in the same frame in which the fade step crosses 20. That frame's step runs
  // first, taking 21 to 18, and then 18 <= 20 lets the menu open.
  EXPECT_EQ(title.flashFade, 18);
}

TEST_F(TitleFixture, PromptBlinksThirtyOfEveryFiftyFrames) {
  Frame({DIK_RETURN});
  while (title.flashFade > 20) Frame();
  const RECT prompt = MakeRect(0, 210, 340, 230);
  std::string shown;
  // For each of 100 frames, records # when the prompt is drawn and . when it is not. When shown,
  // the prompt is always at (155, 350).
  for (int i = 0; i < 100; ++i) {
    Frame();
    const DrawCmd* d = DrawOf(title.titleTexture, prompt);
    if (d) {
      EXPECT_EQ(d->translation.x, 155);
      EXPECT_EQ(d->translation.y, 350);
    }
    shown += d ? '#' : '.';
  }
  // The blink counter started with the flash; from then on it runs 30 shown, 20 hidden.
  EXPECT_EQ(shown, std::string(22, '#') + std::string(20, '.') + std::string(30, '#') + std::string(20, '.') +
                       std::string(8, '#'));
}

TEST_F(TitleFixture, HoldingReturnThroughThePromptConfirmsOnlyOnceTheItemsAreIn) {
  Frame({DIK_RETURN});
  while (title.menuOpen == 0) Frame({DIK_RETURN});
  // Return stays held from the menu's first frame, yet the scene changes only once the third item
  // is fully in. The cap of 500 ends the loop if the scene never changes.
  int frames = 0;
  while (game.sceneManager.type == SceneType::Title && frames < 500) {
    Frame({DIK_RETURN});
    ++frames;
  }
  EXPECT_EQ(frames, 75);  // the third item reaches 250 in the 75th menu frame
  EXPECT_EQ(game.sceneManager.type, SceneType::Select);
  // Confirming item 0 plays the Menu sound once and switches the music to bSelect.
  EXPECT_EQ(Plays(game, Menu), 1);
  EXPECT_EQ(game.keySound.playing[MusicChannel], bSelect);
}

TEST_F(TitleFixture, ItemsFadeInOneAfterAnotherThenTheCursorOpensOutwards) {
  Frame({DIK_RETURN});
  while (title.flashFade > 0) Frame();
  Frame({DIK_RETURN});
  struct Check {
    int frames;  // menu frames so far
    int a0, a1, a2;
    float cut;
  };
  // Items fade in one after another at 10 per frame: item 0 reaches 250 at frame 25, item 1 starts
  // at frame 26, and item 2 is done at frame 75. The cuts hold at 190 until then, then close by 5
  // per frame from frame 76, reaching 0 at frame 113 (75 + 190 / 5).
  const Check checks[] = {{1, 10, 0, 0, 190}, {25, 250, 0, 0, 190}, {26, 250, 10, 0, 190},
                          {75, 250, 250, 250, 190}, {76, 250, 250, 250, 185}, {113, 250, 250, 250, 0}};
  int frames = 0;
  for (const Check& c : checks) {
    while (frames < c.frames) {
      Frame();
      ++frames;
    }
    EXPECT_EQ(title.itemAlpha[0], c.a0) << "frame " << frames;
    EXPECT_EQ(title.itemAlpha[1], c.a1) << "frame " << frames;
    EXPECT_EQ(title.itemAlpha[2], c.a2) << "frame " << frames;
    EXPECT_EQ(title.bracketLeftCut, c.cut) << "frame " << frames;
    EXPECT_EQ(title.bracketRightCut, c.cut) << "frame " << frames;
  }
  // Half open: each half keeps its inner end in place.
  title.bracketLeftCut = title.bracketRightCut = 100.0f;
  Frame();
  const DrawCmd* left = DrawOf(title.titleTexture, MakeRect(95, 230, 190, 250));
  const DrawCmd* right = DrawOf(title.titleTexture, MakeRect(190, 230, 285, 250));
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->translation.x, 80 + 95);  // right end at 270
  EXPECT_EQ(left->translation.y, 345);
  // The right half keeps its fully open place at 365; it loses width at its outer end, since its
  // source runs 190..285 instead of 190..380.
  EXPECT_EQ(right->translation.x, 365);
  // The item pictures themselves keep their places whatever the cursor's state.
  EXPECT_EQ(DrawOf(title.titleTexture, MakeRect(0, 250, 80, 270))->translation.x, 280);
  EXPECT_EQ(DrawOf(title.titleTexture, MakeRect(0, 270, 110, 290))->translation.x, 267);
  EXPECT_EQ(DrawOf(title.titleTexture, MakeRect(0, 290, 60, 310))->translation.x, 295);
}

TEST_F(TitleFixture, ControlsLegendShowsUnderTheMenuOnlyOnceItIsUp) {
  const RECT legend = MakeRect(0, 0, 640, 22);
  Frame({DIK_RETURN});
  while (title.flashFade > 0) {
    Frame();
    EXPECT_EQ(DrawOf(title.titleTexture, legend), nullptr);
  }
  Frames(60);  // the start prompt blinks without it
  EXPECT_EQ(DrawOf(title.titleTexture, legend), nullptr);
  // The Return that opens the menu still shows no legend.
  Frame({DIK_RETURN});
  EXPECT_EQ(DrawOf(title.titleTexture, legend), nullptr);
  Frame();  // the first menu frame
  const DrawCmd* d = DrawOf(title.titleTexture, legend);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->color, Fade(10));  // fading in with the first item
  EXPECT_EQ(d->translation.x, 0);
  EXPECT_EQ(d->translation.y, 428);
  // drawn last: the menu's own draws keep their order
  EXPECT_EQ(&game.out.draws.back(), d);
  // 24 more frames at 10 per frame bring the legend to 250, together with item 0.
  Frames(24);
  EXPECT_EQ(DrawOf(title.titleTexture, legend)->color, Fade(250));
}

TEST_F(TitleFixture, CursorWrapsAndEachMoveReopensIt) {
  OpenMenu();
  struct Case {
    int from;
    std::initializer_list<uint8_t> keys;
    int to, sounds;
  };
  const Case cases[] = {
      {0, {DIK_UP}, 2, 1}, {2, {DIK_DOWN}, 0, 1}, {0, {DIK_DOWN}, 1, 1}, {1, {DIK_UP}, 0, 1},
      {1, {DIK_UP, DIK_DOWN}, 1, 2},  // up, then back down in the same frame
  };
  for (const Case& c : cases) {
    // Each case forces an open, unlocked menu by writing the cursor, lock and cuts directly, so no
    // case depends on the one before it.
    title.cursor = c.from;
    title.inputLock = 0;
    title.bracketLeftCut = title.bracketRightCut = 0.0f;
    Frame(c.keys);
    EXPECT_EQ(title.cursor, c.to) << "from " << c.from;
    EXPECT_EQ(Plays(game, T_Kirikae), c.sounds) << "from " << c.from;
    // Every move resets both cuts to 190 so the cursor opens again, even a move that is undone in
    // the same frame.
    EXPECT_EQ(title.bracketLeftCut, 190.0f);
    EXPECT_EQ(title.bracketRightCut, 190.0f);
    EXPECT_EQ(game.sceneManager.type, SceneType::Title);
  }
  // The cursor's place for each item, once open.
  const float places[3][3] = {{80, 345, 365}, {60, 375, 385}, {90, 405, 355}};
  for (int item = 0; item < 3; ++item) {
    title.cursor = item;
    title.bracketLeftCut = title.bracketRightCut = 0.0f;
    // With no keys held and a lock of 100 the cursor stays put, so only its drawing is checked;
    // each full half is 190 wide.
    title.inputLock = 100;
    Frame();
    const DrawCmd* left = DrawOf(title.titleTexture, MakeRect(0, 230, 190, 250));
    const DrawCmd* right = DrawOf(title.titleTexture, MakeRect(190, 230, 380, 250));
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->translation.x, places[item][0]);
    EXPECT_EQ(left->translation.y, places[item][1]);
    EXPECT_EQ(right->translation.x, places[item][2]);
    EXPECT_EQ(right->translation.y, places[item][1]);
  }
}

TEST_F(TitleFixture, HeldDirectionMovesTheCursorEveryEighthFrame) {
  OpenMenu();
  std::string moves;
  for (int i = 0; i < 24; ++i) {
    Frame({DIK_DOWN});
    // A move sets the lock to 15. Frames 2 to 8 bring it down to 1 and frame 9 takes it to -1, so
    // the next move comes at frame 9. Three moves wrap the cursor 0, 1, 2 and back to 0.
    moves += Plays(game, T_Kirikae) ? '#' : '.';
  }
  // The lock of 15 runs down by 2 per frame in the open menu.
  EXPECT_EQ(moves, "#.......#.......#.......");
  EXPECT_EQ(title.cursor, 0);
}

TEST_F(TitleFixture, ConfirmLeadsToEachItemsScene) {
  OpenMenu();
  struct Case {
    int cursor;
    std::initializer_list<uint8_t> keys;
    std::initializer_list<int> buttons;
    SceneType scene;
    SoundId music;
    bool quit;
  };
  const Case cases[] = {
      {0, {DIK_RETURN}, {}, SceneType::Select, bSelect, false},
      {0, {DIK_Z}, {}, SceneType::Select, bSelect, false},
      {1, {}, {8}, SceneType::Ranking, bRanking, false},
      {1, {}, {1}, SceneType::Ranking, bRanking, false},
      {2, {DIK_RETURN}, {}, SceneType::Title, bTitle, true},
  };
  for (const Case& c : cases) {
    // The previous case left another scene and other music, so each case puts the title and its
    // music back first.
    game.sceneManager.type = SceneType::Title;
    game.keySound.PlayMusic(bTitle);
    title.cursor = c.cursor;
    title.inputLock = 0;
    Frame(c.keys, c.buttons);
    EXPECT_EQ(game.sceneManager.type, c.scene) << "item " << c.cursor;
    EXPECT_EQ(game.keySound.playing[MusicChannel], c.music) << "item " << c.cursor;
    EXPECT_EQ(Plays(game, Menu), 1);
    // Item 2 quits: the scene and the music stay on the title, and out.quit is set.
    EXPECT_EQ(game.out.quit, c.quit);
    EXPECT_EQ(title.inputLock, 10);
  }
}

TEST_F(TitleFixture, BackOnTheTitleTheMenuIsOpenOnItem0AndInputWaitsForTheLock) {
  OpenMenu();
  title.cursor = 1;
  Frame({DIK_RETURN});
  ASSERT_EQ(game.sceneManager.type, SceneType::Ranking);
  // ResetToTitle brings back the open menu with the cursor on item 0; the frames == 1 check shows
  // there is no logo and item 0 is already at 250.
  game.sceneManager.ResetToTitle();
  EXPECT_EQ(title.cursor, 0);
  int frames = 0;
  while (game.sceneManager.type == SceneType::Title && frames < 100) {
    Frame({DIK_RETURN});
    ++frames;
    if (frames == 1) {
      EXPECT_EQ(DrawsOf(game, title.logoTexture.id), 0) << "no second opening";
      EXPECT_EQ(DrawOf(title.titleTexture, MakeRect(0, 250, 80, 270))->color, Fade(250));
    }
  }
  EXPECT_EQ(frames, 8);  // 15 frames of lock run down by 2 per frame
  EXPECT_EQ(game.sceneManager.type, SceneType::Select);
}

}  // namespace
