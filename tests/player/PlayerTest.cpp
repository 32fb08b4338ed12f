/*
 * Exercises the player ship through a fixture that loads a game, starts stage 1, clears the ready
 * banner and places the ship at (300, 200). StepWith then runs one Player::Update with chosen keys
 * held and returns how far the ship moved. The tests cover eight-way and conflicting key moves
 * with their jet rows at normal and doubled Trance speed, and joystick steering. They also cover
 * banking frames, the play-field clamp, Reset and the return to title after a lost game, the
 * stage-clear exit with its music fade, invulnerability blinking and the draw commands for ship,
 * jet and both options. Each test sets the Player fields it needs directly before stepping.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "TestFakes.h"
#include "app/Game.h"

namespace {

using Textures = FakeTextures;
using Sound = FakeSound;

// A stage in play with the banner gone, the ship in the middle of the field.
struct PlayerFixture : ::testing::Test {
  Textures textures;
  Sound sound;
  // Game is handed the fake textures by address, so textures must be declared before game and
  // outlive it; member declaration order gives both.
  Game game{&textures};
  // Bound once game is built; every test reads and writes the ship through this reference.
  Player& player = game.player;

  void SetUp() override {
    // Keyboard and sound are set up on the fakes before the game loads and stage 1 starts.
    // Clearing readyScene.active afterwards lets Update move the ship, since
    // ShipHoldsStillWhileTheBannerIsUp shows the banner freezes it.
    game.keySound.InitKeyboard(true);
    game.keySound.InitSound(&sound);
    game.Load();
    StartStage(game, 1);
    game.readyScene.active = 0;
    // A start at (300, 200) keeps a single step well away from the clamp edges tested in
    // ClampKeepsTheShipInThePlayField.
    player.body.pos = Vector2(300, 200);
  }
  void Hold(std::initializer_list<uint8_t> keys) { ::Hold(game, keys); }
  // One player update with these keys held; returns how far the ship moved.
  Vector2 StepWith(std::initializer_list<uint8_t> keys) {
    Hold(keys);
    // Hold only sets the fake key state; polling makes it this frame's input before Update reads
    // it.
    game.keySound.PollKeyboard();
    const Vector2 before = player.body.pos;
    player.Update();
    return Vector2(player.body.pos.x - before.x, player.body.pos.y - before.y);
  }
};

TEST_F(PlayerFixture, EachHeldCombinationMovesByItsStepAndPicksItsJetRow) {
  struct Case {
    std::initializer_list<uint8_t> keys;
    float dx, dy;
    int32_t jetRow;
  };
  // A straight key moves 4 and a diagonal 3 on each axis, and opposite keys cancel. The jet row
  // follows the keys pressed rather than the motion: right plus left gives the right row 284
  // although the ship stays still.
  const Case cases[] = {
      {{}, 0, 0, 220},
      {{DIK_RIGHT}, 4, 0, 284},
      {{DIK_RIGHT, DIK_DOWN}, 3, 3, 476},
      {{DIK_DOWN}, 0, 4, 412},
      {{DIK_LEFT, DIK_DOWN}, -3, 3, 540},
      {{DIK_LEFT}, -4, 0, 348},
      {{DIK_LEFT, DIK_UP}, -3, -3, 348},
      {{DIK_UP}, 0, -4, 220},
      {{DIK_RIGHT, DIK_UP}, 3, -3, 284},
      {{DIK_RIGHT, DIK_LEFT}, 0, 0, 284},
      {{DIK_UP, DIK_DOWN}, 0, 0, 412},
      {{DIK_RIGHT, DIK_LEFT, DIK_UP, DIK_DOWN}, 0, 0, 476},
      // Both sides with one vertical: each side's diagonal counts once, the vertical twice.
      {{DIK_RIGHT, DIK_LEFT, DIK_DOWN}, 0, 6, 476},
      {{DIK_RIGHT, DIK_LEFT, DIK_UP}, 0, -6, 284},
  };
  // The move table is recomputed after trance is set, so the Trance pass expects every step
  // doubled (right moves 8, right-down 6 and 6) while the jet rows stay the same.
  for (bool trance : {false, true}) {
    player.trance = trance;
    player.tranceTimer = 1000;
    player.ComputeMoveTable();
    const float f = trance ? 2.0f : 1.0f;
    for (const Case& c : cases) {
      // The position is reset for every case so no case drifts into an edge.
      player.body.pos = Vector2(300, 200);
      const Vector2 d = StepWith(c.keys);
      // (&c - cases) is the case's index in the array, printed to identify a failing case.
      EXPECT_EQ(d.x, c.dx * f) << "case " << (&c - cases) << " trance " << trance;
      EXPECT_EQ(d.y, c.dy * f) << "case " << (&c - cases) << " trance " << trance;
      EXPECT_EQ(player.jetRects[0].top, c.jetRow) << "case " << (&c - cases);
    }
  }
}

TEST_F(PlayerFixture, JoystickSteersLikeTheKeys) {
  // Joystick 1 is opened and its axes set before polling. lX 1000 and lY -1000 steer right and up,
  // giving the diagonal step of 3 on each axis.
  game.keySound.InitJoystick(1);
  game.input.joy.lX = 1000;
  game.input.joy.lY = -1000;
  game.keySound.PollJoystick();
  const Vector2 before = player.body.pos;
  player.Update();
  EXPECT_EQ(player.body.pos.x - before.x, 3);
  EXPECT_EQ(player.body.pos.y - before.y, -3);
}

TEST_F(PlayerFixture, BankingRightToLeftIsImmediateButLeftToRightLevelsOutFirst) {
  // Three frames holding right reach the right bank frame 128; one frame of left then shows frame
  // 0 at once.
  for (int i = 0; i < 3; ++i) StepWith({DIK_RIGHT});
  EXPECT_EQ(player.frameX, 128);
  StepWith({DIK_LEFT});
  EXPECT_EQ(player.frameX, 0) << "the left frame shows at once";
  StepWith({DIK_LEFT});
  // Back to the right: the level frame for 11 frames, then the right frame.
  for (int i = 1; i <= 11; ++i) {
    StepWith({DIK_RIGHT});
    EXPECT_EQ(player.frameX, 64) << "frame " << i;
  }
  // The 12th frame of holding right brings frame 128 back.
  StepWith({DIK_RIGHT});
  EXPECT_EQ(player.frameX, 128);
  // With no keys held the level frame 64 returns at once, drawn from source x 64.
  StepWith({});
  EXPECT_EQ(player.frameX, 64);
  EXPECT_EQ(player.sheet.bodyRect, MakeRect(64, 0, 128, 64));
  player.trance = 1;
  StepWith({DIK_RIGHT});
  EXPECT_EQ(player.sheet.bodyRect, MakeRect(320, 0, 384, 64)) << "the Trance frames sit 192 to the right";
}

TEST_F(PlayerFixture, ClampKeepsTheShipInThePlayField) {
  struct Case {
    Vector2 start;
    uint8_t key;
    Vector2 end;
  };
  // Each case starts within one 4-pixel step of an edge. The clamp keeps x within 120 to 465 and y
  // within 0 to 415; the last case starts outside on both axes and is pulled back on both in one
  // step.
  const Case cases[] = {
      {{122, 200}, DIK_LEFT, {120, 200}},  // not past the left edge
      {{463, 200}, DIK_RIGHT, {465, 200}},  // 9 pixels past the right edge, no more
      {{300, 2}, DIK_UP, {300, 0}},
      {{300, 413}, DIK_DOWN, {300, 415}},
      {{500, -50}, DIK_DOWN, {465, 0}},
  };
  for (const Case& c : cases) {
    player.body.pos = c.start;
    StepWith({c.key});
    EXPECT_EQ(player.body.pos.x, c.end.x) << "case " << (&c - cases);
    EXPECT_EQ(player.body.pos.y, c.end.y) << "case " << (&c - cases);
  }
}

TEST_F(PlayerFixture, ShipHoldsStillWhileTheBannerIsUp) {
  game.readyScene.active = 1;
  const Vector2 d = StepWith({DIK_RIGHT, DIK_DOWN});
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.y, 0);
  // The jet shows the no-key row 220, the same as the empty case in the movement table.
  EXPECT_EQ(player.jetRects[0].top, 220);
}

TEST_F(PlayerFixture, ResetAfterTheLastLifeGivesAFreshStock) {
  struct Case {
    uint8_t noLivesLeft, playStyle;
    int32_t lives, bombs, invuln;
  };
  // With no lives left, play style 1 gets 3 lives, 4 bombs and 100 frames of invulnerability, and
  // style 0 gets 3 bombs. When lives remain, lives and bombs keep their values and no
  // invulnerability is given. Every case clears burst frame, clear state and power and puts the
  // ship at (300, 400).
  const Case cases[] = {{1, 1, 3, 4, 100}, {1, 0, 3, 3, 100}, {0, 1, 1, 0, 0}};
  for (const Case& c : cases) {
    player.lives = 1;
    player.bombs = 0;
    player.playStyle = c.playStyle;
    player.noLivesLeft = c.noLivesLeft;
    // alive and exploding are set here only to show that Reset leaves them untouched.
    player.body.alive = 0;
    player.body.exploding = 1;
    player.body.burstFrame = 15;
    player.clearState = 2;
    player.power = 7;
    player.Reset();
    EXPECT_EQ(player.lives, c.lives);
    EXPECT_EQ(player.bombs, c.bombs);
    EXPECT_EQ(player.invulnTimer, c.invuln);
    EXPECT_EQ(player.noLivesLeft, 0);
    EXPECT_EQ(player.body.burstFrame, 0);
    EXPECT_EQ(player.body.alive, 0) << "Reset leaves alive and exploding alone";
    EXPECT_EQ(player.body.exploding, 1);
    EXPECT_EQ(player.clearState, 0);
    EXPECT_EQ(player.power, 0);
    EXPECT_EQ(player.body.pos.x, 300);
    EXPECT_EQ(player.body.pos.y, 400);
  }
}

TEST_F(PlayerFixture, AGameLostAtTheContinuePromptLeavesTheNextGameAWholeShip) {
  player.noLivesLeft = 1;
  player.body.alive = 0;
  player.body.exploding = 1;
  player.body.burstFrame = 15;
  // Unlike Reset alone, ResetToTitle after a game lost with no lives left brings the ship back
  // alive and unexploded with 3 lives.
  game.sceneManager.ResetToTitle();
  EXPECT_EQ(player.body.alive, 1);
  EXPECT_EQ(player.body.exploding, 0);
  EXPECT_EQ(player.body.burstFrame, 0);
  EXPECT_EQ(player.lives, 3);
}

TEST_F(PlayerFixture, StageClearSteersToTheExitThenFliesOffWhileTheMusicFades) {
  player.body.pos = Vector2(150, 400);
  player.clearState = 1;
  game.keySound.musicVolume = 100;
  int frames = 0;
  // The cap of 1000 frames ends a run that never reaches state 2.
  while (player.clearState == 1 && frames < 1000) {
    StepWith({DIK_LEFT, DIK_UP});  // the controls do nothing now
    ++frames;
  }
  ASSERT_EQ(player.clearState, 2);
  // x 150 -> 286 and y 400 -> 210 at 2 a frame: the longer leg decides; the climb starts that frame.
  EXPECT_EQ(frames, 95);
  EXPECT_EQ(player.body.pos.x, 286);
  EXPECT_EQ(player.body.pos.y, 204);
  const float y = player.body.pos.y;
  // From state 2 on, each frame climbs 6 with the level frame drawn, whatever keys are held.
  StepWith({});
  EXPECT_EQ(player.body.pos.y, y - 6);
  EXPECT_EQ(player.sheet.bodyRect, MakeRect(64, 0, 128, 64));
  for (int i = 0; i < 100; ++i) StepWith({});
  EXPECT_LT(player.body.pos.y, -200) << "no clamp during the exit";
  EXPECT_EQ(game.keySound.musicVolume, -3000) << "down by 20 a frame, stopping at -3000";
  // With the result tally active the fade is skipped, so a volume set back to 0 stays at 0.
  game.keySound.musicVolume = 0;
  game.resultScene.tallyActive = 1;
  StepWith({});
  EXPECT_EQ(game.keySound.musicVolume, 0) << "the tally has its own music";
}

TEST_F(PlayerFixture, SteeringToTheExitBanksTowardsIt) {
  struct Case {
    float x;
    float frameX;
  };
  // Right of the exit at x 400 the ship banks left (frame 0), left of it at 200 it banks right
  // (128), and at 290, near the exit x of 286, it stays level (64).
  for (const Case c : {Case{400, 0}, Case{290, 64}, Case{200, 128}}) {
    player.body.pos = Vector2(c.x, 300);
    player.clearState = 1;
    StepWith({});
    EXPECT_EQ(player.frameX, c.frameX) << "x " << c.x;
  }
}

TEST_F(PlayerFixture, InvulnerableShipBlinksForAHundredDrawnFrames) {
  player.invulnTimer = 100;
  game.out.draws.clear();
  int shown = 0, hidden = 0;
  for (int i = 0; i < 100; ++i) {
    game.out.draws.clear();
    player.Draw();
    ASSERT_EQ(game.out.draws.size(), 4u);  // ship, jet, left and right option
    (game.out.draws[0].color >> 24 ? shown : hidden) += 1;
    // The ship and the last draw, the right option, share one colour, so they blink together.
    EXPECT_EQ(game.out.draws[0].color, game.out.draws[3].color);
  }
  EXPECT_EQ(shown, 50);
  EXPECT_EQ(hidden, 50);
  // Each Draw counts invulnTimer down by one, so 100 draws end it and the next draw is plain
  // white.
  EXPECT_EQ(player.invulnTimer, 0);
  game.out.draws.clear();
  player.Draw();
  EXPECT_EQ(game.out.draws[0].color, kWhite);
}

TEST_F(PlayerFixture, DrawsShipJetAndBothOptionFrames) {
  struct Case {
    uint8_t shipType;
    Texture Player::*bits;
  };
  // shipType 1 draws the options from bitTexture and shipType 0 from bit2Texture.
  for (const Case c : {Case{1, &Player::bitTexture}, Case{0, &Player::bit2Texture}}) {
    player.shipType = c.shipType;
    player.leftBitFrame = 3;
    player.rightBitFrame = 12;
    player.jetFrame = 2;
    player.body.pos = Vector2(200, 300);
    game.out.draws.clear();
    player.Draw();
    ASSERT_EQ(game.out.draws.size(), 4u);
    const auto& d = game.out.draws;
    EXPECT_EQ(d[0].texture, player.sheet.texture.id);
    EXPECT_EQ(d[1].src, player.jetRects[2]);
    EXPECT_EQ(d[2].texture, (player.*c.bits).id);
    EXPECT_EQ(d[2].src, MakeRect(384, 0, 512, 128));
    EXPECT_EQ(d[3].src, MakeRect(640, 384, 768, 512));
    // The left option sits at the ship position (200, 300) moved by -32 in x and -64 in y.
    EXPECT_EQ(d[2].translation.x, 168);
    EXPECT_EQ(d[2].translation.y, 236);
  }
}

}  // namespace
