/*
 * Checks the ship's shots, swords and bomb through WeaponsFixture, whose Frame runs Player::Update
 * and then UpdateShots with the given keys held. Shot tests watch shotSlot and sideShotSlot to
 * spot new volleys and read them back from shotsA and shotsB. Sword tests follow the option
 * picture counters, comboStep, slashEnergy and the overheat timer. Bomb tests call BombStep
 * directly after Press and read bulletCancel, invulnTimer, flashAlpha and the drawn veil. Tests
 * looping over cases call SetUp again so each case starts from a freshly loaded stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WeaponsFixture.h"

namespace {

using ShotsTest = WeaponsFixture;

TEST_F(ShotsTest, HoldingTheShotButtonFiresVolleysAtTheirPace) {
  struct Case {
    uint8_t trance;
    int frontEvery, sideEvery;
    float speed;
  };
  // Normal fire sends a front volley every 6 frames and a side volley every 11 at speed 10; Trance
  // shortens these to 3 and 5 frames and raises the speed to 25.
  const Case cases[] = {{0, 6, 11, 10.0f}, {1, 3, 5, 25.0f}};
  for (const Case& c : cases) {
    SetUp();
    player.shipType = 1;
    player.trance = c.trance;
    player.tranceTimer = 1000;
    player.body.fireCooldown = 0;  // a reset leaves the last game's cooldown
    std::vector<int> front, side;
    for (int f = 0; f < 40; ++f) {
      // A volley is detected by its slot counter moving on, so the slot read before the frame
      // names the volley just fired.
      const int32_t slot = player.body.shotSlot, sideSlot = fire.sideShotSlot;
      Frame({DIK_Z});
      if (player.body.shotSlot != slot) {
        front.push_back(f);
        // The volley just fired sits at the nose and beside it, straight up.
        const BulletRecord* v = player.shotsA[slot];
        const Vector2 p = player.body.pos;
        EXPECT_EQ(v[0].pos.x, p.x + 22);
        EXPECT_EQ(v[0].pos.y, p.y);
        EXPECT_EQ(v[1].pos.x, p.x + 6);
        EXPECT_EQ(v[2].pos.y, p.y + 10);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(v[k].vel.y, -c.speed);
        EXPECT_EQ(Plays(game, Beam), 1);
      } else {
        EXPECT_EQ(Plays(game, Beam), 0);
      }
      if (fire.sideShotSlot != sideSlot) {
        side.push_back(f);
        const BulletRecord* v = player.shotsB[sideSlot];
        EXPECT_EQ(v[0].pos.x, player.body.pos.x - 12);
        EXPECT_EQ(v[1].pos.x, player.body.pos.x + 57);
        EXPECT_NEAR(v[1].vel.y, -c.speed, 1e-4);
      }
    }
    ASSERT_GE(front.size(), 3u);
    ASSERT_GE(side.size(), 3u);
    // Both streams fire on the very first held frame because the cooldown starts at zero.
    EXPECT_EQ(front[0], 0);
    EXPECT_EQ(side[0], 0);
    for (size_t i = 1; i < front.size(); ++i)
      EXPECT_EQ(front[i] - front[i - 1], c.frontEvery) << "trance " << +c.trance;
    for (size_t i = 1; i < side.size(); ++i) EXPECT_EQ(side[i] - side[i - 1], c.sideEvery) << "trance " << +c.trance;
    // Slots count down from 9 and wrap.
    EXPECT_EQ(player.shotsA[9][0].active, 1);
  }
}

TEST_F(ShotsTest, TheSpreadFansOutTenDegreesEachSide) {
  player.shipType = 0;
  Frame({DIK_Z});
  const BulletRecord* v = player.shotsA[9];
  // k times 10 is the ten-degree turn in the test's name, applied either side of straight up.
  const float k = 0.017444445f;
  EXPECT_EQ(v[0].angle, 0.0f);
  EXPECT_EQ(v[1].angle, 10 * k);
  EXPECT_EQ(v[2].angle, -10 * k);
  // Shot 1 travels at an angle of -100 k, so its x speed is cos(-100 k) times 10, which is
  // negative (to the left); shot 2 mirrors it to the right.
  EXPECT_FLOAT_EQ(v[1].vel.x, static_cast<float>(std::cos(-100 * k) * 10));
  EXPECT_LT(v[1].vel.x, 0.0f);
  EXPECT_GT(v[2].vel.x, 0.0f);
  EXPECT_LT(v[0].vel.y, -9.99f);
}

TEST_F(ShotsTest, AShotStillInFlightHoldsUpTheFrontStream) {
  player.shipType = 1;
  player.body.fireCooldown = 0;
  // Shot 2 of slot 9 is parked in the field with no speed, so slot 9 stays busy and the next front
  // volley cannot use it.
  player.shotsA[9][2].active = 1;
  player.shotsA[9][2].pos = Vector2(300, 100);
  player.shotsA[9][2].vel = Vector2(0, 0);
  for (int f = 0; f < 3; ++f) {
    Frame({DIK_Z});
    EXPECT_EQ(player.body.shotSlot, 9);
    EXPECT_EQ(player.body.fireCooldown, -1 - f) << "the cooldown runs on while the slot waits";
  }
  EXPECT_EQ(player.shotsA[9][0].active, 1);
  EXPECT_EQ(player.shotsA[9][1].active, 1);
  player.shotsA[9][2].active = 0;
  Frame({DIK_Z});
  EXPECT_EQ(player.shotsA[9][2].active, 1);
  EXPECT_EQ(player.body.shotSlot, 8);
  // Once slot 9 is free, the waiting volley goes out on that frame even though the cooldown had
  // run below zero.
  EXPECT_EQ(player.body.fireCooldown, 5);
}

TEST_F(ShotsTest, NoNewShotsWhileTheShipCannotFireButThoseInFlightFlyOn) {
  struct Case {
    const char* what;
    uint8_t ready, alive;
    int32_t clear;
  };
  const Case cases[] = {{"ready banner", 1, 1, 0}, {"ship dead", 0, 0, 0}, {"stage clear", 0, 1, 2}};
  for (const Case& c : cases) {
    SetUp();
    BulletRecord& old = player.shotsB[3][0];
    // A side shot moving up 10 a frame is planted in slot 3 before each case sets the state that
    // refuses firing.
    old = BulletRecord{Vector2(200, 200), Vector2(0, -10), 10, 0, 1, 0, 0};
    game.readyScene.active = c.ready;
    player.body.alive = c.alive;
    player.clearState = c.clear;
    Press({DIK_Z});
    player.UpdateShots();
    // Only the planted shot is in flight and it moved from 200 to 190, so UpdateShots keeps moving
    // shots while new fire is refused.
    EXPECT_EQ(player.ShotsInFlight(), 1) << c.what;
    EXPECT_EQ(old.pos.y, 190.0f) << c.what;
  }
}

TEST_F(ShotsTest, ShotsLeavingTheFieldStop) {
  player.body.alive = 0;
  // The two front shots, 10 apart, sit either side of the top cut-off; the side shot moving right
  // 6 from 535 leaves past the right edge.
  player.shotsA[0][0] = BulletRecord{Vector2(200, -95), Vector2(0, -10), 10, 0, 1, 0, 0};
  player.shotsA[0][1] = BulletRecord{Vector2(200, -85), Vector2(0, -10), 10, 0, 1, 0, 0};
  player.shotsB[0][1] = BulletRecord{Vector2(535, 100), Vector2(6, 0), 10, 0, 1, 0, 0};
  player.UpdateShots();
  EXPECT_EQ(player.shotsA[0][0].active, 0);
  EXPECT_EQ(player.shotsA[0][1].active, 1);
  EXPECT_EQ(player.shotsB[0][1].active, 0);
}

TEST_F(ShotsTest, EachShotInFlightIsDrawnTurnedAboutItsCentre) {
  player.shotsA[2][1] = BulletRecord{Vector2(200, 100), Vector2(0, -10), 10, 0.5f, 1, 0, 0};
  player.shotsB[7][0] = BulletRecord{Vector2(250, 150), Vector2(0, -10), 10, 0, 1, 0, 0};
  game.out.draws.clear();
  player.DrawShots();
  ASSERT_EQ(game.out.draws.size(), 2u);
  const DrawCmd& d = game.out.draws[0];
  EXPECT_EQ(d.texture, player.sheet.texture.id);
  EXPECT_EQ(d.src, MakeRect(0, 140, 18, 171));
  // The centre (9, 16) is about half the 18 by 31 source rectangle, so the shot turns about its
  // middle.
  EXPECT_EQ(d.center.x, 9.0f);
  EXPECT_EQ(d.center.y, 16.0f);
  EXPECT_EQ(d.rotation, 0.5f);
  EXPECT_EQ(d.translation.x, 200.0f);
  EXPECT_EQ(d.color, kWhite);
  // shotsA is drawn before shotsB: the rotated shot from slot 2 comes first, the slot-7 side shot
  // second.
  EXPECT_EQ(game.out.draws[1].translation.x, 250.0f);
}

TEST_F(ShotsTest, TheDemonstrationFiresTheFrontShotsOnly) {
  game.selectScene.demoFire = 1;
  player.shipType = 1;
  // With demoFire set and no keys held, one front volley of 3 goes out (slot 9 to 8) and no side
  // volley.
  Frame({});
  EXPECT_EQ(player.body.shotSlot, 8);
  EXPECT_EQ(player.ShotsInFlight(), 3);
}

// ---- the swords

using SlashTest = WeaponsFixture;

TEST_F(SlashTest, OneCutRunsElevenPicturesAtThePaceOfTheRightOption) {
  // The right option's picture sets every animation step's length, even while it rests: a cut led
  // by the right option lingers on its pictures 1, 5 and 10; one led by the left option does not.
  struct Case {
    uint8_t side;
    int cutting, biting;
  };
  // A cut led by the right option (side 0) shows pictures for 25 frames, 13 of them past picture
  // 5; one led by the left option shows them for 23 frames, 12 past 5.
  const Case cases[] = {{0, 25, 13}, {1, 23, 12}};
  for (const Case& c : cases) {
    SetUp();
    player.slashSide = c.side;
    // The first press starts the leading option at picture 1, takes energy from 120 to 100, sets a
    // cooldown of 8 and moves to combo step 1.
    Frame({DIK_V});
    int32_t& lead = c.side == 0 ? player.rightBitFrame : player.leftBitFrame;
    const int32_t& other = c.side == 0 ? player.leftBitFrame : player.rightBitFrame;
    EXPECT_EQ(lead, 1);
    EXPECT_EQ(player.comboStep, 1);
    EXPECT_EQ(player.slashEnergy, 100.0f);
    EXPECT_EQ(player.slashCooldown, 8);
    EXPECT_EQ(Plays(game, Slash), 1);
    int cutting = 1, biting = 0, highest = 1;
    for (int f = 0; f < 40; ++f) {
      Frame({});
      // During a single cut the other option stays at rest throughout.
      EXPECT_EQ(other, 0);
      cutting += lead != 0;
      biting += lead > 5;
      if (lead > highest) highest = lead;
    }
    EXPECT_EQ(highest, 11);
    EXPECT_EQ(cutting, c.cutting) << "side " << +c.side;
    EXPECT_EQ(biting, c.biting) << "side " << +c.side;
    EXPECT_EQ(player.comboStep, 0);
  }
}

TEST_F(SlashTest, AComboAlternatesSidesThenCutsWithBothAndRests) {
  // Each counted press costs 20.
  auto Cut = [&] {
    const float before = player.slashEnergy;
    Frame({DIK_V});
    EXPECT_FLOAT_EQ(player.slashEnergy, before - 20);
    EXPECT_EQ(Plays(game, Slash), 1);
  };
  player.slashSide = 0;
  Cut();  // the right option leads
  // Nine idle frames pass while the first cut is still running before the second press.
  for (int f = 0; f < 9; ++f) Frame({});
  Cut();  // queues the left one
  EXPECT_EQ(player.leftQueued, 1);
  while (player.rightBitFrame != 0) Frame({});
  EXPECT_EQ(player.leftBitFrame, 1);
  EXPECT_EQ(player.comboStep, 2);
  for (int f = 0; f < 9; ++f) Frame({});
  Cut();  // queues both and locks the button
  EXPECT_EQ(player.leftQueued + player.rightQueued, 2);
  EXPECT_EQ(player.comboStep, 0);
  // The third press returns comboStep to 0 and sets a 50-frame cooldown, during which pressing V
  // plays nothing.
  EXPECT_EQ(player.slashCooldown, 50);
  while (player.leftBitFrame != 1 || player.rightBitFrame == 0) {
    Frame({DIK_V});
    EXPECT_EQ(Plays(game, Slash), 0) << "the button is locked";
  }
  // The right option takes over and steps on in the same frame; the left one starts again too.
  EXPECT_EQ(player.rightBitFrame, 2);
  EXPECT_EQ(player.comboStep, 1);
  EXPECT_EQ(player.leftQueued + player.rightQueued, 0);
}

TEST_F(SlashTest, APressWhileTheFirstCutIsStillOnHoldsNothingBack) {
  // Step 0 needs both options at rest.
  player.leftBitFrame = 3;
  // With slashDelay 5 and the left option mid-cut, the press neither starts the right option nor
  // costs energy, which stays at 120.
  player.slashSide = 0;
  player.slashDelay = 5;
  Frame({DIK_V});
  EXPECT_EQ(player.rightBitFrame, 0);
  EXPECT_EQ(player.slashEnergy, 120.0f);
}

TEST_F(SlashTest, EmptySwordsOverheatUntilTheEnergyHasBeenBackForAWhile) {
  for (uint8_t ship : {0, 1}) {
    SetUp();
    player.shipType = ship;
    // From 10 energy one press still cuts, leaving -10 and setting exhausted.
    player.slashEnergy = 10;
    Frame({DIK_V});
    EXPECT_EQ(player.slashEnergy, -10.0f) << "one more cut on the last ten";
    int positiveAt = -1, clearedAt = -1;
    for (int f = 0; f < 400 && clearedAt < 0; ++f) {
      Frame({DIK_V});  // held: refused while exhausted
      if (player.slashEnergy <= 0) {
        EXPECT_EQ(player.exhausted, 1);
        // While energy is at or below zero the timer is held at 99 for ship 0 and 199 for ship 1.
        // It counts down only once energy is back above zero, as the gap checked below shows.
        EXPECT_EQ(player.exhaustTimer, ship == 0 ? 99 : 199);
      } else if (positiveAt < 0) {
        positiveAt = f;
      }
      if (!player.exhausted) clearedAt = f;
    }
    EXPECT_EQ(clearedAt - positiveAt, ship == 0 ? 99 : 199) << "ship " << +ship;
    // V held throughout never cut while exhausted, so both options end at rest.
    EXPECT_EQ(player.rightBitFrame + player.leftBitFrame, 0);
  }
}

TEST_F(SlashTest, EnergyComesBackSlowerWhileShooting) {
  struct Case {
    uint8_t ship, trance;
    bool shooting;
    float gain;
  };
  // Ship 0 regains 0.3 a frame and ship 1 regains 0.4; shooting halves the gain, except in Trance
  // where the full rate holds.
  const Case cases[] = {{0, 0, false, 0.3f}, {0, 0, true, 0.15f}, {1, 0, false, 0.4f},
                        {1, 0, true, 0.2f},  {1, 1, true, 0.4f},  {0, 1, true, 0.3f}};
  for (const Case& c : cases) {
    SetUp();
    player.shipType = c.ship;
    player.trance = c.trance;
    player.tranceTimer = 100;
    player.slashEnergy = 50;
    if (c.shooting)
      Frame({DIK_Z});
    else
      Frame({});
    EXPECT_FLOAT_EQ(player.slashEnergy, 50 + c.gain) << +c.ship << " " << +c.trance << " " << c.shooting;
  }
  // Regain stops at the 120 ceiling rather than passing it.
  SetUp();
  player.slashEnergy = 119.9f;
  Frame({});
  EXPECT_EQ(player.slashEnergy, 120.0f);
}

// ---- the bomb

using BombTest = WeaponsFixture;

TEST_F(BombTest, ABombNeedsStockOrFullPowerOutsideTrance) {
  struct Case {
    const char* what;
    int32_t bombs, power;
    uint8_t trance;
    bool fires;
    int32_t bombsAfter;
  };
  // Outside Trance, power 10 makes the bomb free and leaves stock untouched, while below 10 it
  // takes one from stock. In Trance a bomb with no stock is refused even at power 10, but with
  // stock, power 10 still makes it free.
  const Case cases[] = {
      {"from stock", 2, 3, 0, true, 1},
      {"nothing to drop", 0, 9, 0, false, 0},
      {"free at full power", 0, 10, 0, true, 0},
      {"free at full power with stock", 3, 10, 0, true, 3},
      {"Trance needs stock", 0, 10, 1, false, 0},
      {"Trance at power 10 with stock: still free", 2, 10, 1, true, 2},
      {"Trance below power 10 with stock", 2, 6, 1, true, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    player.bombs = c.bombs;
    player.power = c.power;
    player.trance = c.trance;
    player.tranceTimer = 40;
    Press({DIK_C});
    player.BombStep();
    SCOPED_TRACE(c.what);
    // A dropped bomb shows as bulletCancel set, 50 frames of invulnerability and one Bom sound.
    EXPECT_EQ(player.bulletCancel, c.fires ? 1 : 0);
    EXPECT_EQ(player.invulnTimer, c.fires ? 50 : 0);
    EXPECT_EQ(Plays(game, Bom), c.fires ? 1 : 0);
    EXPECT_EQ(player.bombs, c.bombsAfter);
  }
}

TEST_F(BombTest, TheFlashFadesForEightyFiveFramesAndHoldingDoesNotDropAnother) {
  player.bombs = 3;
  int frames = 0;
  // C is held for all 85 frames; the flash counts while bulletCancel stays on, 84 frames in all.
  for (int f = 0; f < 85; ++f) {
    Press({DIK_C});
    player.BombStep();
    frames += player.bulletCancel;
    if (f == 0) {
      // flashAlpha is 252 on the first frame and 255 once the flash has ended.
      EXPECT_EQ(player.flashAlpha, 252);
      player.Draw();
      const DrawCmd& veil = game.out.draws.back();
      // The veil is a 100 by 72 picture scaled 4 by 8, covering 400 by 576, placed at x 120.
      EXPECT_EQ(veil.src, MakeRect(20, 140, 120, 212));
      EXPECT_EQ(veil.scale.x, 4.0f);
      EXPECT_EQ(veil.scale.y, 8.0f);
      EXPECT_EQ(veil.translation.x, 120.0f);
      EXPECT_EQ(veil.color, ARGB(252, 255, 255, 255));
    }
  }
  EXPECT_EQ(frames, 84);
  EXPECT_EQ(player.bulletCancel, 0) << "over in its 85th frame";
  EXPECT_EQ(player.flashAlpha, 255);
  // Only one bomb was used although C stayed held the whole time.
  EXPECT_EQ(player.bombs, 2);
  Press({DIK_C});
  player.BombStep();
  EXPECT_EQ(player.bombs, 1) << "held on, the next one drops at once";
}

}  // namespace
