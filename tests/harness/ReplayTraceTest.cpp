// What a replayed run's trace counts: a beaten boss's frozen bullets are no longer on screen.
#include <gtest/gtest.h>

#include <string>

#include "TestFakes.h"
#include "app/Game.h"
#include "harness/Trace.h"

namespace {

int EnemyBullets(const Game& g) {
  const std::string line = TraceLine(g, 0);
  const auto at = line.find("\"enemyBullets\":") + 15;
  return std::stoi(line.substr(at, line.find(',', at) - at));
}

TEST(ReplayTrace, CountsABossesBulletsOnlyWhileTheyAreDrawn) {
  FakeTextures textures;
  FakeSound sound;
  Game game{&textures};
  game.keySound.InitSound(&sound);
  game.keySound.InitKeyboard(true);
  game.Load();
  StartStage(game, 1);
  game.stageDirector.screenCount = GameWorld::kBossScreen;
  Boss1& boss = game.boss1;
  boss.Spawn();
  for (int i = 0; i < 5; ++i) boss.poolB[i].active = 1;
  EXPECT_EQ(EnemyBullets(game), 5);
  game.burstEffects.bossDying = 1;  // blowing up: the bullets stand frozen and unseen
  EXPECT_EQ(EnemyBullets(game), 0);
  game.burstEffects.bossDying = 0;
  boss.body.alive = 0;  // gone: its last bullets are left as they were, not drawn
  EXPECT_EQ(EnemyBullets(game), 0);
  game.stageDirector.screenCount = 10;  // before the boss the stage's enemies count as ever
  game.gameWorld.StageTypes(1)[0]->bullets[0].active = 1;
  EXPECT_EQ(EnemyBullets(game), 1);
}

}  // namespace
