#include <gtest/gtest.h>

#include <map>
#include <string>

#include "TestFakes.h"
#include "app/Game.h"

namespace {

// Hands out ids and remembers how often each picture was loaded.
struct Textures : TextureLoader {
  int32_t next = 0;
  std::map<std::string, int> loads;
  int32_t Load(const std::string& path, TextureKind) override {
    ++loads[path];
    return ++next;
  }
  void Release(int32_t) override {}
};

struct FrameFixture : ::testing::Test {
  Textures textures;
  Game game{&textures};
  GameWorld& world = game.gameWorld;

  void SetUp() override {
    game.Load();
    game.player.body.alive = 0;  // no hit tests against the ship
    game.stageDirector.stage = 1;
  }
  // One body in play (moved by its type's movement routine) and one bullet in flight, moving down a
  // pixel per frame; the body holds its fire.
  void Stir(EnemyGroup& g) {
    g.Spawn();
    for (ActorRecord& a : g.actors) a.alive = 0;
    ActorRecord& a = g.actors[0];
    a.alive = 1;
    a.pos = Vector2(300, 100);
    a.vel = Vector2(0, 1);
    a.fireCooldown = 1 << 20;
    BulletRecord& b = g.bullets[0];
    b = BulletRecord{Vector2(300, 200), Vector2(0, 1), 3, 0, 1, 0, 0};
  }
  // The boss still coming down above the top edge (half its speed, a pixel per frame; its patterns
  // hold their fire up there) with one bullet in flight.
  void StirBoss(Boss& boss) {
    boss.Spawn();
    boss.body.pos = Vector2(170, -10);
    boss.body.vel = Vector2(0, 1);
    boss.pools[2][0] = BulletRecord{Vector2(300, 200), Vector2(0, 1), 3, 0, 1, 0, 0};
  }
  int DrawsOf(int32_t texture) const { return ::DrawsOf(game, texture); }
};

TEST_F(FrameFixture, TheBossTakesOverInTheFrameTheCountReaches79) {
  SmallEnemy01& small = game.smallEnemy01;
  Stir(small);
  StirBoss(game.boss1);
  const int32_t enemyTexture = small.sheet.texture.id, bossTexture = game.boss1.sheet.texture.id;

  game.stageDirector.screenCount = 78;
  game.out.draws.clear();
  world.Update();
  world.Draw();
  EXPECT_EQ(small.actors[0].pos.y, 103.0f);  // MoveDown at SmallEnemy01's speed 3
  EXPECT_EQ(small.bullets[0].pos.y, 201.0f);
  EXPECT_EQ(game.boss1.body.pos.y, -10.0f);
  EXPECT_EQ(DrawsOf(enemyTexture), 2);
  EXPECT_EQ(DrawsOf(bossTexture), 0);
  EXPECT_EQ(world.EnemiesAlive(), 1);
  EXPECT_EQ(world.EnemyBullets(), 1);

  game.stageDirector.screenCount = 79;
  game.out.draws.clear();
  world.Update();
  world.Draw();
  // The stage's enemies freeze and vanish from view, untouched.
  EXPECT_EQ(small.actors[0].pos.y, 103.0f);
  EXPECT_EQ(small.bullets[0].pos.y, 201.0f);
  EXPECT_EQ(small.actors[0].alive, 1);
  EXPECT_EQ(DrawsOf(enemyTexture), 0);
  EXPECT_EQ(game.boss1.body.pos.y, -9.0f);
  EXPECT_EQ(game.boss1.pools[2][0].pos.y, 201.0f);
  EXPECT_EQ(DrawsOf(bossTexture), 2);  // body and bullet
  EXPECT_EQ(world.EnemiesAlive(), 1);
  EXPECT_EQ(world.EnemyBullets(), 1);
}

TEST_F(FrameFixture, OnlyTheCurrentStageRunsInTableOrder) {
  game.stageDirector.stage = 2;
  for (EnemyGroup* g : world.AllTypes()) Stir(*g);
  game.out.draws.clear();
  world.Update();
  world.Draw();
  // Each of the stage's nine types: its body, then its bullet, in table order; the others stay still.
  const auto& types = world.StageTypes(2);
  ASSERT_EQ(game.out.draws.size(), 18u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(game.out.draws[2 * i].src, types[i]->sheet.bodyRect) << types[i]->info.name;
    EXPECT_EQ(game.out.draws[2 * i + 1].src, types[i]->sheet.bulletRect) << types[i]->info.name;
    const Vector2 p = types[i]->actors[0].pos;
    EXPECT_TRUE(p.x != 300.0f || p.y != 100.0f) << types[i]->info.name << " moved";
  }
  EXPECT_EQ(game.smallEnemy01.actors[0].pos.y, 100.0f);
  EXPECT_EQ(game.largeEnemy05.bullets[0].pos.y, 200.0f);
  EXPECT_EQ(world.EnemiesAlive(), 9);
  EXPECT_EQ(world.EnemyBullets(), 9);
}

TEST_F(FrameFixture, ABossNotAliveStillUpdatesAndDrawsButItsBulletsStop) {
  game.stageDirector.stage = 3;
  game.stageDirector.screenCount = 80;
  Boss& boss = game.boss3;
  StirBoss(boss);
  // Blowing up: the body is gone but the death sequence still plays through Update and Draw.
  boss.body.alive = 0;
  boss.body.tint = 0;
  game.burstEffects.bossDying = 1;
  game.out.draws.clear();
  world.Update();
  world.Draw();
  EXPECT_EQ(boss.body.tint, 255u);                   // Update ran
  EXPECT_EQ(boss.pools[2][0].pos.y, 200.0f);         // UpdateBullets did not
  EXPECT_EQ(DrawsOf(game.player.gaugeTexture.id), 2);  // Draw ran: the emptied gauge
  EXPECT_EQ(DrawsOf(game.boss1.sheet.texture.id), 0);  // DrawBullets did not
  EXPECT_EQ(world.EnemiesAlive(), 0);
}

TEST_F(FrameFixture, ReloadAfterGameOverResetsRecordsButNotPictures) {
  const int32_t small = game.smallEnemy01.sheet.texture.id, boss = game.boss1.sheet.texture.id;
  ASSERT_NE(small, 0);
  ASSERT_NE(boss, 0);
  Stir(game.mediumEnemy07);
  StirBoss(game.boss2);
  game.mediumEnemy07.actors[3].blasting = 1;
  world.killCount = 12;

  game.stageDirector.gameOver = 1;
  world.Load();
  for (const char* file : {"Gra/SEnemy1.bmp", "Gra/MEnemy1.bmp", "Gra/LEnemy1.bmp", "Gra/Boss1.bmp"}) {
    EXPECT_EQ(textures.loads[file], 1) << file;
  }
  EXPECT_EQ(game.smallEnemy01.sheet.texture.id, small);
  EXPECT_EQ(game.boss1.sheet.texture.id, boss);
  EXPECT_EQ(game.mediumEnemy07.AliveCount(), 0);
  EXPECT_EQ(game.mediumEnemy07.ActiveBullets(), 0);
  EXPECT_EQ(game.mediumEnemy07.actors[3].blasting, 0);
  EXPECT_EQ(game.boss2.body.alive, 0);
  EXPECT_EQ(game.boss2.ActiveBullets(), 0);
  EXPECT_EQ(world.killCount, 0);
}

}  // namespace
