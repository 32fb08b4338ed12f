/*
 * Checks the blast ring, the lock marker, the chain gauge, power levels, Trance, charging and the
 * HUD, all on the shared WeaponsFixture. The fixture exposes the game, player, panel, score and
 * kills. Each test sets fields directly and calls one step method, or runs whole frames through
 * Frame and Press. Table-driven tests call SetUp again before each case, so state left by one case
 * cannot leak into the next. Results are read back from the recorded draw commands, the played
 * sounds and the player's fields.
 */
#include <gtest/gtest.h>

#include "WeaponsFixture.h"

namespace {

using RingTest = WeaponsFixture;

// Alpha drops from 255 to 215 after 10 updates, 4 per update, so the ring draws 64 times. Scale
// grows 0.01 per update. The position moves up-left 0.64 per update, half of 128 * 0.01, which
// keeps the ring's centre fixed.
TEST_F(RingTest, ARingGrowsAroundItsCentreAndFadesOutInSixtyFourFrames) {
  ActorRecord r{};
  game.actorCommon.InitActor(r, 1, 1, 1.0f, 64, 0, 1, 1, 0);  // A and B: picture 3
  r.blasting = 1;
  r.blastPos = Vector2(200, 100);
  int drawn = 0;
  for (int f = 0; f < 80; ++f) {
    game.out.draws.clear();
    game.blastRing.Draw(r);
    drawn += static_cast<int>(game.out.draws.size());
    // Only the first frame's command is checked in detail; the rest are only counted.
    if (f == 0) {
      ASSERT_EQ(game.out.draws.size(), 1u);
      const DrawCmd& d = game.out.draws[0];
      EXPECT_EQ(d.texture, game.blastRing.texture.id);
      // MakeRect takes left, top, right, bottom, so this is the 128x128 picture in the lower row.
      EXPECT_EQ(d.src, MakeRect(0, 128, 128, 256));
      EXPECT_EQ(d.scale.x, 0.5f);
      EXPECT_EQ(d.translation.x, 200.0f);
      EXPECT_EQ(d.color, kWhite);
    }
    game.blastRing.Update(r);
    if (f == 9) {
      EXPECT_EQ(r.blastAlpha, 215);
      EXPECT_NEAR(r.blastScale.x, 0.6f, 1e-5);
      EXPECT_NEAR(r.blastPos.x, 193.6f, 1e-4);
      EXPECT_NEAR(r.blastPos.y, 93.6f, 1e-4);
    }
  }
  EXPECT_EQ(drawn, 64);
  EXPECT_EQ(r.blasting, 0);
  EXPECT_EQ(r.blastScale.x, 0.5f) << "back to the size's scale for the next life";

  // The six pictures sit in a 3 by 2 grid.
  EXPECT_EQ(game.blastRing.frames[2], MakeRect(256, 0, 384, 128));
  EXPECT_EQ(game.blastRing.frames[5], MakeRect(256, 128, 384, 256));
}

TEST_F(RingTest, TheLockMarkerCoversTheLockedActorsBox) {
  struct Case {
    int32_t size;
    int32_t lockFrame;
    float scale;
    RECT src;
  };
  // Scale is size / 64 for 32, 64 and 128, so 32 gives 0.5. lockFrame 1 selects the next 64-pixel
  // cell to the right.
  const Case cases[] = {{32, 0, 0.5f, MakeRect(0, 0, 64, 64)},
                        {64, 1, 1.0f, MakeRect(64, 0, 128, 64)},
                        {128, 0, 2.0f, MakeRect(0, 0, 64, 64)},
                        {300, 0, 2.0f, MakeRect(0, 0, 64, 64)}};  // keeps the last scale
  for (const Case& c : cases) {
    ActorRecord r{};
    game.actorCommon.InitActor(r, 1, 1, 1.0f, c.size, 1, 0, 0, 0);
    r.pos = Vector2(150, 60);
    game.out.draws.clear();
    game.lockMarker.Draw(r);
    // An actor that is not locked draws nothing.
    EXPECT_TRUE(game.out.draws.empty()) << "not locked";
    r.locked = 1;
    r.lockFrame = c.lockFrame;
    game.lockMarker.Draw(r);
    ASSERT_EQ(game.out.draws.size(), 1u);
    const DrawCmd& d = game.out.draws[0];
    EXPECT_EQ(d.texture, game.lockMarker.texture.id);
    EXPECT_EQ(d.src, c.src);
    EXPECT_EQ(d.scale.x, c.scale) << c.size;
    EXPECT_EQ(d.scale.y, c.scale) << c.size;
    EXPECT_EQ(d.translation.x, 150.0f);
    EXPECT_EQ(d.rotation, 0.0f);
    EXPECT_EQ(d.color, kWhite);
  }
}

// ---- the chain gauge, power, Trance and charge

using GaugeTest = WeaponsFixture;

TEST_F(GaugeTest, AChainIsCashedTheFrameAfterTheGaugeRunsDry) {
  player.chainGauge = 101;
  panel.chain = 5;
  panel.bestChain = 7;
  panel.chainTotal = 10;
  int frames = 0;
  // The chain is not cashed while the gauge drains; panel.chain must stay 5 on every step.
  while (player.chainGauge > 0) {
    player.ChainGaugeStep();
    ++frames;
    EXPECT_EQ(panel.chain, 5);
  }
  EXPECT_EQ(frames, 113);
  player.ChainGaugeStep();
  // The cashed score is chain squared times 50: 5 * 5 * 50 = 1250. chainTotal grows by the chain,
  // 10 + 5 = 15.
  EXPECT_EQ(score, 1250);
  EXPECT_EQ(panel.chain, 0);
  EXPECT_EQ(panel.bestChain, 7);
  EXPECT_EQ(panel.chainTotal, 15);
  EXPECT_EQ(player.chainGauge, 0.0f);
  // Cashing again with no chain adds nothing; a longer chain is the new best.
  player.ChainGaugeStep();
  EXPECT_EQ(score, 1250);
  panel.chain = 9;
  player.ChainGaugeStep();
  // A chain of 9 adds 81 * 50 and raises chainTotal to 24.
  EXPECT_EQ(score, 1250 + 81 * 50);
  EXPECT_EQ(panel.bestChain, 9);
  EXPECT_EQ(panel.chainTotal, 24);
}

TEST_F(GaugeTest, EveryTenKillsMakeOnePowerLevel) {
  struct Case {
    int32_t kills, power;
    uint8_t trance;
    int32_t killsAfter, powerAfter;
  };
  // Ten or more kills clear the kill count and add exactly one level, so 25 kills still give one
  // level. At 10 the power stays capped while the kills are still cleared. In Trance nothing
  // changes.
  const Case cases[] = {{9, 3, 0, 9, 3}, {10, 3, 0, 0, 4}, {25, 3, 0, 0, 4}, {10, 10, 0, 0, 10}, {12, 8, 1, 12, 8}};
  for (const Case& c : cases) {
    // Resets the fixture so each case starts from the same state.
    SetUp();
    kills = c.kills;
    player.power = c.power;
    player.trance = c.trance;
    player.tranceTimer = 30;
    player.PowerStep();
    EXPECT_EQ(kills, c.killsAfter) << c.kills << " " << c.power;
    EXPECT_EQ(player.power, c.powerAfter) << c.kills << " " << c.power;
  }
}

TEST_F(GaugeTest, TranceBurnsOnePowerLevelPerStepAndEndsWithEmptySwords) {
  struct Case {
    uint8_t style;
    int frames;
  };
  // From full power, style 0 takes 880 frames, 88 per level, and style 1 takes 550, 55 per level.
  // The count includes the step that started Trance.
  const Case cases[] = {{0, 880}, {1, 550}};
  for (const Case& c : cases) {
    SetUp();
    player.playStyle = c.style;
    player.power = 10;
    Press({DIK_C});
    player.PowerStep();
    EXPECT_EQ(player.trance, 1);
    EXPECT_EQ(Plays(game, Trance), 1);
    EXPECT_EQ(player.gaugeRects[3], MakeRect(20, 75, 35, 90));
    EXPECT_EQ(player.moveTable[Player::Right], 8.0f);
    int frames = 1;
    Press({});
    // The 2000-frame cap ends the loop if Trance never stops.
    while (player.trance && frames < 2000) {
      kills = 15;  // kills do not raise the power in Trance
      player.PowerStep();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << "style " << +c.style;
    EXPECT_EQ(player.power, 0);
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(player.slashEnergy, 0.0f);
    EXPECT_EQ(player.gaugeRects[3], MakeRect(0, 75, 15, 90));
    EXPECT_EQ(player.moveTable[Player::Right], 4.0f);
  }
  // Not below full power, and not while the ship is down.
  SetUp();
  player.power = 9;
  Press({DIK_C});
  player.PowerStep();
  EXPECT_EQ(player.trance, 0);
  player.power = 10;
  player.body.alive = 0;
  player.PowerStep();
  EXPECT_EQ(player.trance, 0);
}

TEST_F(GaugeTest, TheSharedButtonAtFullPowerDropsAFreeBombAndStartsTrance) {
  player.power = 10;
  player.bombs = 2;
  // Frame runs the whole player update, so the bomb and Trance both start from one press.
  Frame({DIK_C});
  EXPECT_EQ(player.bulletCancel, 1);
  // The bomb count is unchanged, so this bomb is free.
  EXPECT_EQ(player.bombs, 2);
  EXPECT_EQ(player.trance, 1);
  EXPECT_EQ(Plays(game, Bom), 1);
  EXPECT_EQ(Plays(game, Trance), 1);
}

TEST_F(GaugeTest, ChargingTurnsFullSwordsIntoFourPowerLevels) {
  player.power = 2;
  Frame({DIK_A});
  EXPECT_EQ(player.charging, 1);
  int frames = 1;
  while (player.charging) {
    Frame({DIK_V});  // the swords stay sheathed while charging
    EXPECT_EQ(player.leftBitFrame + player.rightBitFrame, 0);
    ++frames;
  }
  EXPECT_EQ(frames, 41) << "40 frames of 3 energy, then one to notice it is gone";
  EXPECT_EQ(player.power, 6);
  EXPECT_EQ(player.slashEnergy, 0.0f);
  // Charging needs full swords, room for power, and no Trance.
  struct Case {
    float energy;
    int32_t power;
    uint8_t trance;
  };
  // Each case breaks one condition: energy just under 120, power already at 10, or Trance on.
  const Case refused[] = {{119.5f, 2, 0}, {120, 10, 0}, {120, 5, 1}};
  for (const Case& c : refused) {
    SetUp();
    player.slashEnergy = c.energy;
    player.power = c.power;
    player.trance = c.trance;
    player.tranceTimer = 30;
    Press({DIK_A});
    player.ChargeStep();
    EXPECT_EQ(player.charging, 0) << c.energy << " " << c.power << " " << +c.trance;
  }
}

TEST_F(GaugeTest, TheHudDrawsThePowerChainAndSwordGauges) {
  player.power = 3;
  player.chainGauge = 57.8f;
  player.slashEnergy = 100.6f;
  for (uint8_t ship : {0, 1}) {
    player.shipType = ship;
    game.out.draws.clear();
    player.DrawHud();
    const auto& d = game.out.draws;
    // 13 draws: gauge backings, 3 power pips, the score-texture digit, 4 bar parts and the side
    // panel, in a fixed order.
    ASSERT_EQ(d.size(), 3u + 3u + 4u + 3u);
    const int32_t gauge = player.gaugeTexture.id, side = panel.sideTexture.id;
    EXPECT_EQ(d[0].src, MakeRect(0, 25, 180, 50));
    EXPECT_EQ(d[0].color, Fade(150));
    EXPECT_EQ(d[1].color, Fade(100));
    EXPECT_EQ(d[2].src, MakeRect(0, 0, 180, 25));
    EXPECT_EQ(d[2].translation.x, 330.0f);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(d[3 + k].src, MakeRect(0, 75, 15, 90));
      // Pips step 9 pixels apart from x 365, one per power level.
      EXPECT_EQ(d[3 + k].translation.x, 365.0f + 9 * k);
    }
    EXPECT_EQ(d[6].texture, game.resultScene.scoreTexture.id);
    // The bar widths, 101 and 57, come from the fractional values 100.6 and 57.8.
    EXPECT_EQ(d[7].src, MakeRect(0, 100, 101, 110));
    EXPECT_EQ(d[8].src, MakeRect(0, 110, 57, 120));
    EXPECT_EQ(d[8].color, Fade(100));
    EXPECT_EQ(d[9].src, MakeRect(0, 90, 57, 100));
    EXPECT_EQ(d[9].translation.y, 15.0f);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d[i].texture, i == 6 ? game.resultScene.scoreTexture.id : gauge);
    EXPECT_EQ(d[10].texture, side);
    EXPECT_EQ(d[10].color, Fade(55));
    EXPECT_EQ(d[11].src, MakeRect(0, 100, 190, 130));
    // The last panel row depends on the ship type: row 160 for ship 0 and 130 for ship 1.
    const int32_t t = ship == 0 ? 160 : 130;
    EXPECT_EQ(d[12].src, MakeRect(0, t, 152, t + 30));
    EXPECT_EQ(d[12].translation.y, 454.0f);
  }
}

// ---- the whole frame

TEST_F(GaugeTest, InPlayTheShipShootsAndCutsAndTheHudIsOnScreen) {
  // Frames run until the ready scene ends, so the held keys reach the ship.
  while (game.readyScene.active) {
    Hold(game, {});
    game.RunFrame();
  }
  player.body.pos = Vector2(300, 400);
  Hold(game, {DIK_Z, DIK_V});
  game.RunFrame();
  EXPECT_EQ(player.ShotsInFlight(), 5);
  EXPECT_EQ(Plays(game, Beam), 1);
  EXPECT_EQ(Plays(game, Slash), 1);
  // The shots go under the ship; the gauges over everything in the field.
  int shots = 0;
  // Shots are counted by matching their source rectangle against the bullet picture.
  for (const DrawCmd& d : game.out.draws) shots += d.src == player.sheet.bulletRect;
  EXPECT_EQ(shots, 5);
  EXPECT_GE(DrawsOf(game, player.gaugeTexture.id), 4);
}

}  // namespace
