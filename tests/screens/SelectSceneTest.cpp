/*
 * Drives the ship and style select scene with keyboard and controller input. It checks the opening
 * fade and sweep, the panel wipes that hold input back, option changes and their sounds, and the
 * demonstration panel with its yes or no question. It also checks the fade into stage 1, the
 * Control shortcuts back into this scene, and backing out to the title. Frame holds the given
 * keys, presses the given controller buttons and runs one game frame. DrawOf searches that frame's
 * draws by texture and source cell.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "TestFakes.h"
#include "app/Game.h"

namespace {

using XY = std::pair<float, float>;
// Turns a vector into a pair, so a single EXPECT_EQ compares both coordinates.
XY At(const Vector2& v) { return {v.x, v.y}; }

struct SelectFixture : ::testing::Test {
  FakeTextures textures;
  FakeSound sound;
  Game game{&textures};
  SelectScene& select = game.selectScene;
  Player& player = game.player;

  void SetUp() override {
    game.keySound.InitKeyboard(true);
    game.keySound.InitJoystick(1);
    game.keySound.InitSound(&sound);
    game.Load();
    game.sceneManager.type = SceneType::Select;  // as the title menu leaves it
  }
  void Frame(std::initializer_list<uint8_t> keys = {}, std::initializer_list<int> buttons = {}) {
    Hold(game, keys);
    // 0x80 is the pressed bit of a DirectInput button byte.
    for (int b : buttons) game.input.joy.rgbButtons[b] = 0x80;
    game.RunFrame();
  }
  void Frames(int n, std::initializer_list<uint8_t> keys = {}) {
    for (int i = 0; i < n; ++i) Frame(keys);
  }
  // The opening sweep (119 frames) and the panels' first wipe (24 frames, the last one in frame 142).
  void WaitForChoices() { Frames(142); }
  // Confirms the choices and waits until the demonstration panel is fully open.
  void OpenDemo() {
    Frame({DIK_RETURN});
    ASSERT_EQ(select.demoFire, 1);
    // The panel opens one pixel per frame, so 32 frames reach its full width of 32.
    Frames(32);
    ASSERT_EQ(select.demoWidth, 32.0f);
  }
  const DrawCmd* DrawOf(Texture t, const RECT& src) const {
    for (const DrawCmd& d : game.out.draws)
      if (d.texture == t.id && d.src == src) return &d;
    return nullptr;
  }
};

// The fade reaches 255 in 51 frames (5 per frame), the sweep ends at frame 119, and the bottom
// panel's wipe ends at 142. So the held Right first takes effect at frame 143, with a single
// switch sound.
TEST_F(SelectFixture, InputWaitsForTheFadeTheSweepAndTheBottomPanel) {
  int frame = 0;
  while (player.shipType == 1 && frame < 500) {
    Frame({DIK_RIGHT});
    ++frame;
    if (frame == 51) { EXPECT_EQ(select.fade, 255); }
    if (frame == 118) { EXPECT_EQ(select.intro, 1); }
    if (frame == 119) { EXPECT_EQ(select.intro, 0); }
  }
  EXPECT_EQ(frame, 143);
  EXPECT_EQ(Plays(game, LRKirikae), 1);
}

TEST_F(SelectFixture, FirstWipeOpensThePanelsSixPixelsWiderThanLaterOnes) {
  WaitForChoices();
  // The bottom panel opens to 330..566, 236 wide. A later wipe stops at 560, which is 230 wide.
  EXPECT_EQ(select.topPanelRect, MakeRect(85, 160, 326, 335));
  EXPECT_EQ(select.bottomPanelRect, MakeRect(330, 0, 566, 175));
  EXPECT_EQ(DrawOf(select.sheetTexture, select.topPanelRect)->translation.y, 60);
  EXPECT_EQ(DrawOf(select.sheetTexture, select.bottomPanelRect)->translation.y, 290);
  // A change wipes the new panel in from 100 to 320 in 23 frames; input waits for the bottom one.
  Frame({DIK_DOWN});
  Frame({DIK_RIGHT});
  ASSERT_EQ(player.playStyle, 0);
  Frame();
  // The new bottom panel starts at 10 wide on the frame after the change.
  EXPECT_EQ(select.bottomPanelRect, MakeRect(330, 180, 340, 352));
  Frames(21, {DIK_UP});
  EXPECT_EQ(select.row, 0) << "no input during the wipe";
  // The wipe reaches 560 on this frame, yet input is still ignored. The next Up moves from the
  // bottom row (0) to the top (1).
  Frame({DIK_UP});
  EXPECT_EQ(select.bottomPanelRect, MakeRect(330, 180, 560, 352));
  EXPECT_EQ(select.row, 0);
  Frame({DIK_UP});
  EXPECT_EQ(select.row, 1);
}

TEST_F(SelectFixture, SidewaysMovesChangeTheOptionOnceAndRestoreIt) {
  WaitForChoices();
  struct Step {
    std::initializer_list<uint8_t> keys;
    int frames;
    uint8_t shipType, playStyle, row;
    int lr, ud;  // sounds in the last frame
  };
  // Each step holds its keys for its frame count. The lr and ud columns are the switch sounds
  // played in the step's last frame. A held key neither repeats nor sounds again. Down on the
  // bottom row stays put and stays silent.
  const Step steps[] = {
      {{DIK_RIGHT}, 1, 0, 1, 1, 1, 0},
      {{DIK_RIGHT}, 5, 0, 1, 1, 0, 0},  // held: no more sounds, no repeat
      {{DIK_LEFT}, 1, 1, 1, 1, 1, 0},
      {{DIK_DOWN}, 1, 1, 1, 0, 0, 1},
      {{DIK_DOWN}, 1, 1, 1, 0, 0, 0},
      {{DIK_RIGHT}, 1, 1, 0, 0, 1, 0},
      {{}, 23, 1, 0, 0, 0, 0},  // the bottom panel wipes in
      {{DIK_UP}, 1, 1, 0, 1, 0, 1},
  };
  for (const Step& s : steps) {
    Frames(s.frames, s.keys);
    EXPECT_EQ(player.shipType, s.shipType);
    EXPECT_EQ(player.playStyle, s.playStyle);
    EXPECT_EQ(select.row, s.row);
    EXPECT_EQ(Plays(game, LRKirikae), s.lr);
    EXPECT_EQ(Plays(game, UDKirikae), s.ud);
  }
  EXPECT_EQ(select.framePos.y, 20);
  // The second ship on top, the second style below: each row shows its second option.
  Frame({DIK_RIGHT});
  EXPECT_EQ(player.frameY, 70.0f);
  EXPECT_EQ(select.topWipe, -230.0f);  // wiped in from the next frame
  const Texture sheet = select.sheetTexture;
  EXPECT_NE(DrawOf(sheet, MakeRect(85, 40, 320, 75)), nullptr);    // ship title
  EXPECT_NE(DrawOf(sheet, MakeRect(85, 120, 320, 155)), nullptr);  // style title
  EXPECT_NE(DrawOf(sheet, MakeRect(600, 230, 780, 440)), nullptr);
  EXPECT_NE(DrawOf(sheet, MakeRect(800, 230, 980, 440)), nullptr);
  const DrawCmd* arrow = DrawOf(sheet, MakeRect(0, 510, 24, 540));
  ASSERT_NE(arrow, nullptr);
  // With both rows on their second option, both arrows use the left-pointing cell, and the top one
  // is at x 326.
  EXPECT_EQ(arrow->translation.x, 326);
  EXPECT_EQ(DrawOf(sheet, MakeRect(24, 510, 48, 540)), nullptr) << "both rows point left";
  Frame({DIK_LEFT});
  EXPECT_EQ(player.frameY, 0.0f);
  // Left restores the first ship, so the top row's arrow becomes the right-pointing cell at 530,
  // 110.
  EXPECT_EQ(At(DrawOf(sheet, MakeRect(24, 510, 48, 540))->translation), XY(530, 110));
}

TEST_F(SelectFixture, ConfirmAndADirectionInOneFrameBothAct) {
  WaitForChoices();
  // A confirm and a direction in the same frame both take effect, each with its own sound.
  Frame({DIK_Z, DIK_RIGHT});
  EXPECT_EQ(select.demoFire, 1);
  EXPECT_EQ(player.shipType, 0);
  EXPECT_EQ(Plays(game, T_Enter), 1);
  EXPECT_EQ(Plays(game, LRKirikae), 1);
}

TEST_F(SelectFixture, DemonstrationShowsTheChosenShipFiring) {
  // Indexed by ship type: type 1 is the default, and type 0 is reached with one Right.
  const RECT shipCells[2] = {MakeRect(64, 70, 128, 134), MakeRect(64, 0, 128, 64)};
  for (int type : {1, 0}) {
    SCOPED_TRACE("ship type " + std::to_string(type));
    game.sceneManager.type = SceneType::Select;
    WaitForChoices();
    if (type == 0) Frame({DIK_RIGHT});
    // Controller button 1 confirms.
    Frame({}, {1});  // controller confirm
    EXPECT_EQ(select.demoFire, 1);
    EXPECT_EQ(select.demoOpen, 1);
    EXPECT_EQ(At(player.body.pos), XY(130, 250));
    Frames(31);
    EXPECT_EQ(select.demoWidth, 31.0f);
    // The ship is placed at once, but it is not drawn until the panel reaches its full width of
    // 32.
    EXPECT_EQ(DrawsOf(game, player.sheet.texture.id), 0) << "no ship until the panel is open";
    Frame();
    const DrawCmd* panel = DrawOf(select.sheetTexture, MakeRect(0, 550, 10, 560));
    ASSERT_NE(panel, nullptr);
    // The opened panel is the 10x10 cell scaled 32 by 48.
    EXPECT_EQ(At(panel->scale), XY(32, 48));
    EXPECT_EQ(panel->color, kWhite);
    const DrawCmd* ship = DrawOf(player.sheet.texture, shipCells[type]);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(At(ship->translation), XY(130, 250));
    EXPECT_NE(DrawOf(player.sheet.texture, player.jetRects[player.jetFrame]), nullptr);
    Frames(20);
    EXPECT_GT(player.ShotsInFlight(), 0) << "fires without the shot button";
    EXPECT_NE(DrawOf(player.sheet.texture, MakeRect(0, 140, 18, 171)), nullptr);
    // The question, with yes picked.
    EXPECT_EQ(At(DrawOf(select.sheetTexture, MakeRect(520, 450, 565, 470))->translation), XY(140, 350));
    EXPECT_EQ(DrawOf(select.sheetTexture, MakeRect(520, 470, 565, 490))->color, kWhite);
    // The selected answer is drawn white and the other grey (100, 100, 100).
    EXPECT_EQ(DrawOf(select.sheetTexture, MakeRect(585, 470, 620, 490))->color, ARGB(255, 100, 100, 100));
    // The stripes stand still behind the demonstration.
    const float y = select.stripeLeftPos[0].y;
    Frame();
    EXPECT_EQ(select.stripeLeftPos[0].y, y);
    // Back out of the question, then out of the screen, for the next round.
    Frame({DIK_X});
    EXPECT_EQ(Plays(game, Canncel), 1);
    // X closes the question with the cancel sound. After the 32-frame close, a second X leaves for
    // the title, and the loop sets the scene back to Select for the second ship.
    Frames(32);
    EXPECT_EQ(select.demoFire, 0);
    Frame({DIK_X});
    ASSERT_EQ(game.sceneManager.type, SceneType::Title);
  }
}

TEST_F(SelectFixture, AnsweringNoClosesThePanelAndResetsTheAnswer) {
  WaitForChoices();
  OpenDemo();
  // Right moves the answer to no.
  Frame({DIK_RIGHT});
  EXPECT_EQ(select.answerYes, 0);
  EXPECT_EQ(Plays(game, LRKirikae), 1);
  EXPECT_EQ(DrawOf(select.sheetTexture, MakeRect(520, 470, 565, 490))->color, ARGB(255, 100, 100, 100));
  EXPECT_EQ(DrawOf(select.sheetTexture, MakeRect(585, 470, 620, 490))->color, kWhite);
  // Confirming no plays the cancel sound, resets the player to 300, 400 with no shots, and starts
  // closing the panel.
  Frame({DIK_RETURN});
  EXPECT_EQ(Plays(game, Canncel), 1);
  EXPECT_EQ(select.demoOpen, 0);
  EXPECT_EQ(player.ShotsInFlight(), 0) << "the player was reset";
  EXPECT_EQ(At(player.body.pos), XY(300, 400));
  Frames(31);  // the panel closes in 32 frames
  // demoFire stays set through the 31 closing frames and clears on the 32nd, when answerYes goes
  // back to yes.
  EXPECT_EQ(select.demoFire, 1);
  Frame();
  EXPECT_EQ(select.demoWidth, 0.0f);
  EXPECT_EQ(select.demoFire, 0);
  EXPECT_EQ(select.answerYes, 1);
  EXPECT_EQ(select.leaving, 0);
  // Back to the choices.
  Frame({DIK_DOWN});
  EXPECT_EQ(select.row, 0);
}

TEST_F(SelectFixture, YesFadesOutIntoStageOneWithItsMusicAndTheStyleBombs) {
  for (int style : {1, 0}) {
    SCOPED_TRACE("play style " + std::to_string(style));
    game.sceneManager.type = SceneType::Select;
    game.keySound.PlayMusic(bSelect);
    player.bombs = 4;
    WaitForChoices();
    // Style 0 needs Down, Right and 23 frames for the bottom panel's wipe before the demonstration
    // can open.
    if (style == 0) {
      Frame({DIK_DOWN});
      Frame({DIK_RIGHT});
      Frames(23);
    }
    OpenDemo();
    EXPECT_EQ(player.bombs, 4) << "set only when the game is confirmed";
    Frame({DIK_RETURN});
    EXPECT_EQ(select.leaving, 1);
    EXPECT_EQ(select.demoFire, 0);
    EXPECT_EQ(Plays(game, Beam), 1);
    EXPECT_EQ(Plays(game, T_Enter), 1);
    // Only style 0 changes the bomb count, from 4 to 3.
    EXPECT_EQ(player.bombs, style == 1 ? 4 : 3);
    int frames = 0;
    while (game.sceneManager.type == SceneType::Select && frames < 200) {
      Frame();
      ++frames;
      if (game.sceneManager.type == SceneType::Select) {
        // While leaving, the full-screen backdrop is tinted by the current fade value every frame.
        EXPECT_EQ(DrawOf(select.backTexture, MakeRect(0, 0, 640, 480))->color, Fade(select.fade));
      }
    }
    // The fade-out takes 51 frames (255 / 5) before the scene becomes the game, with stage 1's
    // music.
    EXPECT_EQ(frames, 51);
    EXPECT_EQ(game.sceneManager.type, SceneType::Game);
    EXPECT_EQ(game.keySound.playing[MusicChannel], b01);
    EXPECT_EQ(game.stageDirector.stage, 1);
    EXPECT_EQ(player.playStyle, style);
    select.Reset();  // as the way back to the title does
  }
}

TEST_F(SelectFixture, ControlSAfterAConfirmedGameOpensTheSelectScreenAgain) {
  WaitForChoices();
  OpenDemo();
  Frame({DIK_RETURN});
  while (game.sceneManager.type == SceneType::Select) Frame();
  Frames(30);
  for (int held : {1, 40}) {
    SCOPED_TRACE(std::to_string(held) + " frames of left Control + S");
    Frames(held, {DIK_LCONTROL, DIK_S});
    int b01Starts = Plays(game, b01);
    for (int i = 0; i < 60; ++i) {
      Frame();
      b01Starts += Plays(game, b01);
      ASSERT_EQ(game.sceneManager.type, SceneType::Select) << "frame " << i;
    }
    EXPECT_EQ(b01Starts, 0) << "stage 1's music is not started again";
    EXPECT_EQ(select.leaving, 0);
    // The fade counts up 5 per frame from the first frame Control + S is held. Held 1 frame gives
    // 5 * 61 = 305, clamped to 255.
    EXPECT_EQ(select.fade, std::min(255, 5 * (held + 60)));
    // Back into the game for the next round.
    Frames(1, {DIK_LCONTROL, DIK_F});
  }
}

// The stage shortcut during the fade-out reaches the game too; Control + S still opens the select screen.
TEST_F(SelectFixture, ControlSAfterAStageShortcutDuringTheFadeOutOpensTheSelectScreen) {
  WaitForChoices();
  OpenDemo();
  Frame({DIK_RETURN});
  Frames(10);
  // Pressed on the 11th frame of the fade-out, the stage shortcut switches to the game before the
  // fade finishes.
  Frame({DIK_LCONTROL, DIK_1});
  ASSERT_EQ(game.sceneManager.type, SceneType::Game);
  Frames(5);
  Frame({DIK_LCONTROL, DIK_S});
  Frames(100);
  EXPECT_EQ(game.sceneManager.type, SceneType::Select);
  EXPECT_EQ(select.fade, 255);
}

TEST_F(SelectFixture, BackingOutReturnsToTheTitleWithTheFirstOptions) {
  game.keySound.PlayMusic(bSelect);
  WaitForChoices();
  Frame({DIK_RIGHT});
  Frame({DIK_DOWN});
  Frame({DIK_RIGHT});
  Frames(23);
  ASSERT_EQ(player.shipType, 0);
  ASSERT_EQ(player.playStyle, 0);
  // Controller button 2 backs out to the title, with the title music and the cancel sound.
  Frame({}, {2});  // controller back
  EXPECT_EQ(game.sceneManager.type, SceneType::Title);
  EXPECT_EQ(game.keySound.playing[MusicChannel], bTitle);
  EXPECT_EQ(Plays(game, Canncel), 1);
  // Backing out puts both options back to 1, clears the frame offset and restarts the intro.
  // topWipe starts at -234, against -230 for a later change.
  EXPECT_EQ(player.shipType, 1);
  EXPECT_EQ(player.playStyle, 1);
  EXPECT_EQ(player.frameY, 0.0f);
  EXPECT_EQ(select.intro, 1);
  EXPECT_EQ(select.fade, 0);
  EXPECT_EQ(select.row, 1);
  EXPECT_EQ(select.topWipe, -234.0f);
  EXPECT_EQ(At(select.arrowPos[1]), XY(530, 340));
}

TEST_F(SelectFixture, OpeningSweepUncoversTheScreenFromTheTopLeft) {
  Frame();
  const DrawCmd* cover = DrawOf(select.sheetTexture, MakeRect(0, 550, 10, 560));
  ASSERT_NE(cover, nullptr);
  // On the first frame, the 10x10 cover cell is scaled 66 by 50 and placed at (-41.5, -43).
  EXPECT_EQ(At(cover->scale), XY(66, 50));
  EXPECT_EQ(At(cover->translation), XY(-50 + 6.5f + 2, -50 + 5 + 2));
  EXPECT_EQ(cover->color, kWhite);
  EXPECT_EQ(game.out.draws.back().src, MakeRect(0, 550, 10, 560)) << "the cover comes last";
  // Five lines each way, the first at full strength.
  int across = 0, down = 0;
  for (const DrawCmd& d : game.out.draws) {
    // Grid lines are the 1x1 cell scaled to 640x1 across or 1x480 down.
    if (!(d.src == MakeRect(0, 600, 1, 601))) continue;
    if (At(d.scale) == XY(640, 1)) ++across;
    if (At(d.scale) == XY(1, 480)) ++down;
  }
  EXPECT_EQ(across, 5);
  EXPECT_EQ(down, 5);
  // The backdrop fades in under it.
  EXPECT_EQ(game.out.draws.front().color, Fade(5));
  Frames(118);
  EXPECT_EQ(select.intro, 0);
  EXPECT_EQ(DrawOf(select.sheetTexture, MakeRect(0, 550, 10, 560)), nullptr);
  // Then the slow scan line with its four fainter copies; it comes round again past 580.
  std::vector<uint32_t> scan;
  for (const DrawCmd& d : game.out.draws)
    if (d.src == MakeRect(0, 600, 1, 601)) scan.push_back(d.color);
  // After the sweep, the scan line is drawn at 185 with four copies, each 30 fainter.
  EXPECT_EQ(scan, (std::vector<uint32_t>{Fade(185), Fade(155), Fade(125), Fade(95), Fade(65)}));
  // Starting the line at 578 shows it wrapping to 0 in the next frame.
  select.lineY = 578.0f;
  Frame();
  EXPECT_EQ(select.lineY, 0.0f);
}

TEST_F(SelectFixture, SideStripesScrollWithoutAGap) {
  Frames(160);
  // The first left copy passed -480 and went to the bottom; the right ones move the other way.
  EXPECT_EQ(select.stripeLeftPos[0].y, 480.0f);
  EXPECT_EQ(select.stripeLeftPos[1].y, 0.0f);
  EXPECT_EQ(select.stripeRightPos[0].y, -480.0f);
  EXPECT_EQ(select.stripeRightPos[1].y, 0.0f);
  Frame();
  // Left stripes move up 3 per frame and right ones down 3. The left stripe is drawn at x 20 and
  // the right one at x 580.
  EXPECT_EQ(select.stripeLeftPos[1].y, -3.0f);
  EXPECT_EQ(select.stripeRightPos[1].y, 3.0f);
  EXPECT_EQ(DrawOf(select.sheetTexture, MakeRect(0, 0, 40, 480))->translation.x, 20);
  EXPECT_EQ(DrawOf(select.sheetTexture, MakeRect(40, 0, 80, 480))->translation.x, 580);
}

}  // namespace
