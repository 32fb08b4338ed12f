// Reduced flashing: the same fights played twice in step, once with the switch off and once on.
// The switch may only recolour draws: a hit warms a body instead of turning it pure red, the
// blink after a miss or a bomb fades slowly, the bomb's veil is dimmer. With it off the frames
// are drawn exactly as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "TestFakes.h"
#include "app/Game.h"
#include "harness/StateChecksum.h"

namespace {

constexpr uint32_t kPureRed = 0xFFFF0000u;
constexpr int kBossKey = 1000;  // frame of the jump to the boss; the waves run before it
constexpr int kBombKey = 1400;
constexpr int kFrames = 2200;

uint32_t Alpha(uint32_t color) { return color >> 24; }

struct Side {
  FakeTextures textures;
  FakeSound sound;
  Game game{&textures};
  explicit Side(bool reduced) {
    game.keySound.InitKeyboard(true);
    game.keySound.InitJoystick(1);
    game.keySound.InitSound(&sound);
    game.reducedFlashing = reduced;
    game.Load();
  }
};

// What one side drew, frame by frame, of the three things the switch touches.
struct Seen {
  std::vector<int> bossRed;                // per frame: 1 when the boss body was drawn pure red
  int bossFrames = 0;                      // frames with the boss body drawn
  int bossTinted = 0;                      // ... of them with a hit tint of any kind
  int enemyRed = 0, enemyTinted = 0;       // enemy body draws
  std::vector<std::pair<int, int>> blink;  // invulnTimer and the ship's alpha, every invulnerable frame
  uint32_t flashPeak = 0;                  // the bomb veil's highest alpha
  int flashFrames = 0;
};

bool IsBombVeil(const DrawCmd& d, const Player& p) {
  return d.texture == p.sheet.texture.id && d.src == MakeRect(20, 140, 120, 212);
}

// Plays stage n on both sides with the same keys: the waves, then the boss under steady fire
// from just below it, one bomb on the way. Checks on every frame that the two sides hold the
// same state and sounds and draw the same sprites, differing only in colour.
struct Fight {
  Side off{false}, on{true};
  Seen seenOff, seenOn;
  uint64_t offDrawHash = 0;

  void Play(int stage) {
    StateHasher hash;
    for (int f = 0; f < kFrames; ++f) {
      Keys(f, stage);
      off.game.clockMs = on.game.clockMs = static_cast<uint32_t>(16 * f);
      off.game.RunFrame();
      on.game.RunFrame();
      ASSERT_EQ(StateChecksum(off.game), StateChecksum(on.game)) << "stage " << stage << " frame " << f;
      ASSERT_EQ(off.game.out.sounds.size(), on.game.out.sounds.size()) << "frame " << f;
      for (size_t i = 0; i < off.game.out.sounds.size(); ++i) {
        ASSERT_EQ(off.game.out.sounds[i].op, on.game.out.sounds[i].op) << "frame " << f;
        ASSERT_EQ(off.game.out.sounds[i].sound, on.game.out.sounds[i].sound) << "frame " << f;
      }
      const auto& a = off.game.out.draws;
      const auto& b = on.game.out.draws;
      ASSERT_EQ(a.size(), b.size()) << "stage " << stage << " frame " << f;
      for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].texture, b[i].texture) << "frame " << f << " draw " << i;
        ASSERT_TRUE(a[i].src == b[i].src) << "frame " << f << " draw " << i;
        ASSERT_EQ(a[i].scale.x, b[i].scale.x);
        ASSERT_EQ(a[i].scale.y, b[i].scale.y);
        ASSERT_EQ(a[i].center.x, b[i].center.x);
        ASSERT_EQ(a[i].center.y, b[i].center.y);
        ASSERT_EQ(a[i].rotation, b[i].rotation);
        ASSERT_EQ(a[i].translation.x, b[i].translation.x) << "frame " << f << " draw " << i;
        ASSERT_EQ(a[i].translation.y, b[i].translation.y) << "frame " << f << " draw " << i;
        HashDraw(hash, a[i]);
      }
      Look(off.game, seenOff);
      Look(on.game, seenOn);
    }
    offDrawHash = hash.Value();
  }

  // Shot held; the ship follows the boss (or the screen's middle) a little below it.
  void Keys(int f, int stage) {
    Game& g = off.game;
    InputSnapshot in{};
    if (f == 0) {
      in.keys[DIK_LCONTROL] = in.keys[DIK_1 + stage - 1] = 0x80;
    } else if (f == kBossKey) {
      in.keys[DIK_LCONTROL] = in.keys[DIK_B] = 0x80;
    } else {
      in.keys[DIK_Z] = 0x80;
      if (f >= kBombKey && f < kBombKey + 3) in.keys[DIK_C] = 0x80;
      const Boss& boss = g.gameWorld.StageBoss(stage);
      const float targetX = boss.body.alive ? boss.body.pos.x : 200.0f;
      const float x = g.player.body.pos.x;
      if (x < targetX - 4) in.keys[DIK_RIGHT] = 0x80;
      if (x > targetX + 4) in.keys[DIK_LEFT] = 0x80;
    }
    off.game.input = on.game.input = in;
  }

  static void HashDraw(StateHasher& h, const DrawCmd& d) {
    h.I32(d.texture);
    h.I32(d.src.left), h.I32(d.src.top), h.I32(d.src.right), h.I32(d.src.bottom);
    h.F32(d.scale.x), h.F32(d.scale.y), h.F32(d.center.x), h.F32(d.center.y), h.F32(d.rotation);
    h.F32(d.translation.x), h.F32(d.translation.y), h.U32(d.color);
  }

  static void Look(const Game& g, Seen& s) {
    const Player& p = g.player;
    const Boss& boss = g.gameWorld.StageBoss(g.stageDirector.stage);
    const int32_t bossTexture = g.boss1.sheet.texture.id;
    int red = 0;
    for (const DrawCmd& d : g.out.draws) {
      const bool tinted = (d.color & 0xFFFFFF) != 0xFFFFFF;
      if (d.texture == bossTexture && d.src == boss.sheet.bodyRect && boss.body.alive) {
        ++s.bossFrames;
        s.bossTinted += tinted;
        red += d.color == kPureRed;
      } else if (d.texture != p.sheet.texture.id && d.texture != bossTexture && Alpha(d.color) == 255 && tinted) {
        // Opaque and coloured: only a hit body draws like that outside the player and boss pictures.
        ++s.enemyTinted;
        s.enemyRed += d.color == kPureRed;
      }
      if (IsBombVeil(d, p)) {
        ++s.flashFrames;
        s.flashPeak = std::max(s.flashPeak, Alpha(d.color));
      }
    }
    s.bossRed.push_back(red > 0);
    if (p.body.alive && p.invulnTimer > 0) {
      for (const DrawCmd& d : g.out.draws)
        if (d.texture == p.sheet.texture.id && d.src == p.sheet.bodyRect)
          s.blink.emplace_back(p.invulnTimer, static_cast<int>(Alpha(d.color)));
    }
  }
};

// Most pure-red frames in any eight consecutive frames.
int MostRedInEight(const std::vector<int>& red) {
  int most = 0;
  for (size_t i = 0; i + 8 <= red.size(); ++i)
    most = std::max(most, static_cast<int>(std::count(red.begin() + i, red.begin() + i + 8, 1)));
  return most;
}

// Of the pairs of consecutive invulnerable frames, how many there are and on how many the
// ship's alpha jumps by more than a quarter of its range.
struct Jumps {
  int pairs = 0, jumps = 0;
  explicit Jumps(const std::vector<std::pair<int, int>>& blink) {
    for (size_t i = 1; i < blink.size(); ++i) {
      if (blink[i].first != blink[i - 1].first - 1) continue;
      ++pairs;
      jumps += std::abs(blink[i].second - blink[i - 1].second) > 64;
    }
  }
};
int Lowest(const std::vector<std::pair<int, int>>& blink) {
  int low = 255;
  for (const auto& b : blink) low = std::min(low, b.second);
  return low;
}

// The draws of each stage's fight with the switch off, as this game has always drawn them.
// A change to any of these is a change to what the player sees with default settings.
struct Recorded {
  int stage;
  uint64_t drawHash;
};
constexpr Recorded kRecorded[] = {
    {1, 13088053447753284219ull}, {2, 1935861472234859693ull}, {3, 8453154271358168466ull},
    {4, 10390258502816021942ull}, {5, 4407028564690318554ull},
};

void PrintTo(const Recorded& r, std::ostream* os) { *os << "stage " << r.stage; }

class ReducedFlashing : public ::testing::TestWithParam<Recorded> {};

TEST_P(ReducedFlashing, OnlyTheHitTintBlinkAndBombVeilChange) {
  const int stage = GetParam().stage;
  Fight fight;
  fight.Play(stage);
  if (HasFatalFailure()) return;
  const Seen &off = fight.seenOff, &on = fight.seenOn;

  // Off: every frame after a hit the boss is pure red, as always.
  EXPECT_GT(off.bossFrames, 200) << "the boss never came under fire";
  EXPECT_EQ(off.bossTinted, std::count(off.bossRed.begin(), off.bossRed.end(), 1));
  EXPECT_GE(MostRedInEight(off.bossRed), 4);
  // On: still tinted on those frames, so a hit shows, but never pure red more than one frame in eight.
  EXPECT_EQ(on.bossFrames, off.bossFrames);
  EXPECT_EQ(on.bossTinted, off.bossTinted);
  EXPECT_LE(MostRedInEight(on.bossRed), 1);

  // Enemies likewise, during the waves.
  EXPECT_GT(off.enemyTinted, 0) << "no enemy was hit";
  EXPECT_EQ(off.enemyRed, off.enemyTinted);
  EXPECT_EQ(on.enemyTinted, off.enemyTinted);
  EXPECT_EQ(on.enemyRed, 0);

  // The blink after the bomb (and any miss): off it flips every frame; on it fades, never gone.
  ASSERT_EQ(on.blink.size(), off.blink.size());
  const Jumps offJumps(off.blink), onJumps(on.blink);
  ASSERT_GT(offJumps.pairs, 40);
  EXPECT_EQ(offJumps.jumps, offJumps.pairs);
  EXPECT_EQ(onJumps.jumps, 0);
  EXPECT_GT(Lowest(on.blink), 0);
  EXPECT_LT(Lowest(on.blink), 160) << "the blink no longer shows";

  // The bomb's veil: as long, half as bright at its peak.
  EXPECT_EQ(on.flashFrames, off.flashFrames);
  EXPECT_GT(off.flashFrames, 80);
  EXPECT_GE(off.flashPeak, 250u);
  EXPECT_LE(on.flashPeak, off.flashPeak / 2);
  EXPECT_GT(on.flashPeak, 0u);

  EXPECT_EQ(fight.offDrawHash, GetParam().drawHash)
      << "stage " << stage << ": the frames drawn with default settings changed";
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, ReducedFlashing, ::testing::ValuesIn(kRecorded),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

}  // namespace
