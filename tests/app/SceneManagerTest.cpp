/*
 * Drives a whole Game through RunFrame, with fake textures and sound, to check scene switching,
 * shortcut keys, pause and continue, reset to title, sprite drawing, the random generator and the
 * frame pacer. SceneFixture sets up the keyboard and sound before Game::Load. Each test sets scene
 * and stage fields directly, holds keys through Hold, runs one or more frames, and then reads game
 * state, the recorded draws or the texture load log.
 */
#include <gtest/gtest.h>


#include "TestFakes.h"
#include "app/FramePace.h"
#include "app/Game.h"

namespace {

struct SceneFixture : ::testing::Test {
  FakeTextures textures;
  FakeSound sound;
  Game game{&textures};
  void SetUp() override {
    game.keySound.InitKeyboard(true);
    game.keySound.InitSound(&sound);
    game.Load();
  }
  // Forwards to the free Hold helper with this fixture's game.
  void Hold(std::initializer_list<uint8_t> keys) { ::Hold(game, keys); }
  // True when the recorded draws include at least one draw of the texture's id.
  bool DrewTexture(Texture t) const { return DrawsOf(game, t.id) > 0; }
};

// Shortcuts need the left Control key and act on every frame they are held. Digits are tested in
// ascending order, so holding 2 and 4 together ends on stage 4. Right Control, or no Control,
// leaves the title at stage 1.
TEST_F(SceneFixture, ShortcutKeysActOnEveryFrameTheyAreHeld) {
  struct Case {
    std::initializer_list<uint8_t> keys;
    SceneType scene;
    int stage;
  };
  const Case cases[] = {
      {{DIK_LCONTROL, DIK_S}, SceneType::Select, 1},
      {{DIK_LCONTROL, DIK_F}, SceneType::Game, 1},
      {{DIK_LCONTROL, DIK_3}, SceneType::Game, 3},
      {{DIK_LCONTROL, DIK_5}, SceneType::Game, 5},
      {{DIK_LCONTROL, DIK_2, DIK_4}, SceneType::Game, 4},  // digits are tested in order: the last one wins
      {{DIK_S}, SceneType::Title, 1},                      // no Control: nothing
      {{DIK_RCONTROL, DIK_2}, SceneType::Title, 1},        // only the left Control counts
  };
  for (const Case& c : cases) {
    // The fixture's game is reused across cases, so each case starts again from the title at stage
    // 1.
    game.sceneManager.type = SceneType::Title;
    game.stageDirector.stage = 1;
    Hold(c.keys);
    game.RunFrame();
    EXPECT_EQ(game.sceneManager.type, c.scene);
    EXPECT_EQ(game.stageDirector.stage, c.stage);
  }
}

TEST_F(SceneFixture, HeldStageShortcutRestartsTheStageEachFrame) {
  // Holding Ctrl+2 restarts stage 2 on every frame: both of its background layers load again in
  // order, and screenCount drops back to 0 each time.
  Hold({DIK_LCONTROL, DIK_2});
  for (int i = 0; i < 3; ++i) {
    // Clearing the log on each frame isolates what that single frame loaded.
    textures.loaded.clear();
    game.RunFrame();
    ASSERT_EQ(textures.loaded.size(), 2u) << "frame " << i;
    EXPECT_EQ(textures.loaded[0], "Gra/haikei2_1.bmp");
    EXPECT_EQ(textures.loaded[1], "Gra/haikei2_2.bmp");
    EXPECT_EQ(game.stageDirector.screenCount, 0);
  }
}

TEST_F(SceneFixture, BossShortcutJumpsToScreen74) {
  // Ctrl+B enters the game scene, and the check accepts screen 74 or any later one.
  Hold({DIK_LCONTROL, DIK_B});
  game.RunFrame();
  EXPECT_EQ(game.sceneManager.type, SceneType::Game);
  EXPECT_GE(game.stageDirector.screenCount, 74);
}

TEST_F(SceneFixture, UnusedSceneThreeDrawsNothing) {
  // A scene value of 3 has no handling. The frame draws nothing, leaves shownScore at 0 even
  // though score is 500, and keeps the scene unchanged.
  game.sceneManager.type = static_cast<SceneType>(3);
  game.resultScene.score = 500;
  game.RunFrame();
  EXPECT_TRUE(game.out.draws.empty());
  EXPECT_EQ(game.resultScene.shownScore, 0);
  EXPECT_EQ(game.sceneManager.type, static_cast<SceneType>(3));
}

// Pause stops updates but keeps the background drawn. The continue prompt stops both. Game over
// still updates and draws. A rise in shownScore toward score is the sign that the world stepped.
TEST_F(SceneFixture, GameStepsHonourPauseAndContinue) {
  struct Case {
    bool paused, continueShown, gameOver;
    bool updates, background;
  };
  const Case cases[] = {
      {false, false, false, true, true},
      {true, false, false, false, true},   // paused: the world stands still but stays drawn
      {false, true, false, false, false},  // continue prompt instead of the play field
      {false, false, true, true, true},
  };
  for (const Case& c : cases) {
    game.sceneManager.type = SceneType::Game;
    game.resultScene.score = 1000;
    game.resultScene.shownScore = 0;
    game.resultScene.paused = c.paused;
    game.stageDirector.continueShown = c.continueShown;
    game.stageDirector.gameOver = c.gameOver;
    Hold({});
    game.RunFrame();
    EXPECT_EQ(game.resultScene.shownScore > 0, c.updates) << c.paused << c.continueShown << c.gameOver;
    EXPECT_EQ(DrewTexture(game.stageDirector.layerTextures[0]), c.background) << c.paused << c.continueShown;
  }
}

TEST_F(SceneFixture, ResetToTitleRestoresStartingStateAndLocksTheTitle) {
  game.sceneManager.type = SceneType::Ranking;
  game.stageDirector.stage = 4;
  game.resultScene.score = 12345;
  game.titleScene.cursor = 2;
  game.gameWorld.killCount = 7;
  game.sidePanel.chainTotal = 9;
  textures.loaded.clear();
  // ResetToTitle clears score before the result reset, so shownScore ends at 0. It sets inputLock
  // to 15 after the title's own reset. The stage set-up loads last, so stage 1's two layers are
  // the final loads.
  game.sceneManager.ResetToTitle();
  EXPECT_EQ(game.sceneManager.type, SceneType::Title);
  EXPECT_EQ(game.stageDirector.stage, 1);
  EXPECT_EQ(game.resultScene.score, 0);
  EXPECT_EQ(game.resultScene.shownScore, 0);  // the result reset runs after the score is cleared
  EXPECT_EQ(game.titleScene.cursor, 0);
  EXPECT_EQ(game.titleScene.inputLock, 15);  // set after the title's own reset
  EXPECT_EQ(game.gameWorld.killCount, 0);
  EXPECT_EQ(game.sidePanel.chainTotal, 0);
  EXPECT_TRUE(game.readyScene.active);
  // The stage set-up comes last among the loads and puts stage 1's background in place.
  ASSERT_GE(textures.loaded.size(), 2u);
  EXPECT_EQ(textures.loaded[textures.loaded.size() - 2], "Gra/haikei1_1.bmp");
  EXPECT_EQ(textures.loaded.back(), "Gra/haikei1_2.bmp");
}

TEST_F(SceneFixture, TitleInputLockCountsDownAfterReset) {
  game.sceneManager.ResetToTitle();
  // The logo phase holds the lock, so phase 1 is set; after 15 idle frames the lock is at 0 or
  // below.
  game.titleScene.phase = 1;  // past the logo, which holds the lock
  Hold({});
  for (int i = 0; i < 15; ++i) game.RunFrame();
  EXPECT_LE(game.titleScene.inputLock, 0);
}

// DrawSprite skips a cell with zero width or height, and skips an unloaded Texture. A drawn sprite
// carries the fade colour, with alpha in the top byte over white, and a scale of 1.
TEST(Drawing, EmptyTextureOrCellDrawsNothing) {
  FakeTextures textures;
  Game game{&textures};
  game.Load();
  Texture t;
  LoadSpriteTexture(game, "Gra/x.bmp", t);
  DrawSprite(game, t, MakeRect(0, 0, 0, 10), Vector2(0, 0));     // no width
  DrawSprite(game, t, MakeRect(0, 5, 10, 5), Vector2(0, 0));     // no height
  DrawSprite(game, Texture{}, MakeRect(0, 0, 8, 8), Vector2(0, 0));  // nothing loaded
  EXPECT_TRUE(game.out.draws.empty());
  DrawSprite(game, t, MakeRect(0, 0, 8, 8), Vector2(3, 4), Fade(0x80));
  ASSERT_EQ(game.out.draws.size(), 1u);
  EXPECT_EQ(game.out.draws[0].color, 0x80FFFFFFu);
  EXPECT_EQ(game.out.draws[0].scale.x, 1.0f);
}

// Fade puts its argument in the alpha byte over white, and FadeOut puts 255 minus it. ARGB packs
// alpha, red, green and blue from the high byte down.
TEST(Drawing, FadeColours) {
  EXPECT_EQ(Fade(255), 0xFFFFFFFFu);
  EXPECT_EQ(Fade(0), 0x00FFFFFFu);
  EXPECT_EQ(FadeOut(0), 0xFFFFFFFFu);
  EXPECT_EQ(FadeOut(255), 0x00FFFFFFu);
  EXPECT_EQ(ARGB(255, 255, 0, 0), 0xFFFF0000u);
}

// A picture the texture source lists as missing leaves only that Texture false; the other loads
// still happen.
TEST(Drawing, MissingPictureLeavesTheTextureEmpty) {
  FakeTextures textures;
  textures.missing = {"Gra/Title.bmp"};
  Game game{&textures};
  game.Load();
  EXPECT_FALSE(game.titleScene.titleTexture);
  EXPECT_TRUE(game.titleScene.logoTexture);
}

TEST(RandomNumbers, FollowTheClassicGenerator) {
  // Seed 1 yields 41, 18467, 6334 in turn, and Seed(1) restarts that sequence.
  Random r;
  // The first values from seed 1, as every run of the game sees them.
  EXPECT_EQ(r.Next(), 41);
  EXPECT_EQ(r.Next(), 18467);
  EXPECT_EQ(r.Next(), 6334);
  r.Seed(1);
  EXPECT_EQ(r.Next(), 41);
}

}  // namespace

namespace {

// Starting at clock 1000, a frame comes only after more than 15 ms, so 1015 gives none and 1016
// gives one. After a stall to 1500 there is one frame, and counting restarts from 1500 with no
// catch-up frames, so the next frame is at 1516.
TEST(FramePaceTest, AFrameAfterMoreThan15WholeMillisecondsAndNoCatchUp) {
  FramePace pace(1000);
  const struct {
    float clock;
    bool frame;
  } passes[] = {
      {1000, false}, {1015, false},  // 15 ms is not enough
      {1016, true},  {1017, false}, {1031, false}, {1032, true},
      {1500, true},                  // after a stall: one frame,
      {1501, false}, {1515, false},  // then the pace starts again from it
      {1516, true},
  };
  for (const auto& p : passes) EXPECT_EQ(pace.Pass(p.clock), p.frame) << p.clock;
}

}  // namespace
