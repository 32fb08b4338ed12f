#pragma once
// A game with one boss in play, stepped the way the world steps it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "TestFakes.h"
#include "app/Game.h"

struct BossFixture : ::testing::Test {
  FakeTextures textures;
  FakeSound sound;
  Game game{&textures};
  Player& player = game.player;

  void SetUp() override {
    game.keySound.InitSound(&sound);
    game.Load();
    // The ship stays out of the way unless a test brings it in.
    player.body.alive = 0;
    player.body.pos = Vector2(288, 400);
  }

  // One frame of the boss: update, bullets while alive, draw, bullets' draw while alive.
  void Step(Boss& boss) {
    game.out.draws.clear();
    game.out.sounds.clear();
    boss.Update();
    if (boss.body.alive) boss.UpdateBullets();
    boss.Draw();
    if (boss.body.alive) boss.DrawBullets();
  }
  void Steps(Boss& boss, int n) {
    for (int i = 0; i < n; ++i) Step(boss);
  }
  // Spawned and already down on its rest line at (x, y), flags set by one schedule step.
  void Settle(Boss& boss, float x, float y) {
    boss.Spawn();
    boss.body.pos = Vector2(x, y);
  }
  // Runs n frames and lists, per frame, the pool indexes that were fired (free before, in flight after).
  std::vector<std::vector<int>> Fired(Boss& boss, int pool, int n) {
    std::vector<std::vector<int>> frames;
    std::vector<uint8_t> before;
    for (int f = 0; f < n; ++f) {
      before.clear();
      for (const BulletRecord& b : boss.pools[pool]) before.push_back(b.active);
      Step(boss);
      std::vector<int> fired;
      for (size_t i = 0; i < before.size(); ++i) {
        if (!before[i] && boss.pools[pool][i].active) fired.push_back(static_cast<int>(i));
      }
      frames.push_back(fired);
    }
    return frames;
  }
  // Gaps between the frames on which something of the pool was fired.
  static std::vector<int> Gaps(const std::vector<std::vector<int>>& frames) {
    std::vector<int> gaps;
    int last = -1;
    for (int f = 0; f < static_cast<int>(frames.size()); ++f) {
      if (frames[f].empty()) continue;
      if (last >= 0) gaps.push_back(f - last);
      last = f;
    }
    return gaps;
  }
  static int Active(const Boss& boss, int pool) {
    int n = 0;
    for (const BulletRecord& b : boss.pools[pool]) n += b.active ? 1 : 0;
    return n;
  }
  // A heading in whole degrees (0 up, clockwise) from a velocity.
  static int HeadingOf(const BulletRecord& b) {
    const double deg = std::atan2(b.vel.y, b.vel.x) / 0.017444445 + 90.0;
    int h = static_cast<int>(std::lround(deg));
    return ((h % 360) + 360) % 360;
  }
  static double SpeedOf(const BulletRecord& b) { return std::hypot(b.vel.x, b.vel.y); }
};
