/*
 * Keeps the roster of 45 enemy groups and 5 bosses as addresses into the Game, sorted by stage at
 * construction. Update and Draw touch only the current stage: its nine groups below screen 79, its
 * boss from then on, so the stage director's screen count picks which half runs. Load and Release
 * walk the whole roster whatever the stage. Each frame ends with the collider's detonation, after
 * everything has moved.
 */
#include "world/GameWorld.h"

#include "app/Game.h"

GameWorld::GameWorld(Game& game) : game_(game) {
  // Addresses only: the roster is built after this object.
  Game& g = game;
  groups_ = {&g.smallEnemy01,  &g.smallEnemy02,  &g.smallEnemy03,  &g.smallEnemy04,  &g.smallEnemy05,
             &g.smallEnemy06,  &g.smallEnemy07,  &g.smallEnemy08,  &g.smallEnemy09,  &g.smallEnemy10,
             &g.smallEnemy11,  &g.smallEnemy12,  &g.smallEnemy13,  &g.smallEnemy14,  &g.smallEnemy15,
             &g.smallEnemy16,  &g.smallEnemy17,  &g.smallEnemy18,  &g.smallEnemy19,  &g.smallEnemy20,
             &g.smallEnemy21,  &g.smallEnemy22,  &g.smallEnemy23,  &g.smallEnemy24,  &g.smallEnemy25,
             &g.mediumEnemy01, &g.mediumEnemy02, &g.mediumEnemy03, &g.mediumEnemy04, &g.mediumEnemy05,
             &g.mediumEnemy06, &g.mediumEnemy07, &g.mediumEnemy08, &g.mediumEnemy09, &g.mediumEnemy10,
             &g.mediumEnemy11, &g.mediumEnemy12, &g.mediumEnemy13, &g.mediumEnemy14, &g.mediumEnemy15,
             &g.largeEnemy01,  &g.largeEnemy02,  &g.largeEnemy03,  &g.largeEnemy04,  &g.largeEnemy05};
  bosses_ = {&g.boss1, &g.boss2, &g.boss3, &g.boss4, &g.boss5};
  // Each stage's nine types, in catalogue order: small, medium, large.
  std::array<int, 5> filled{};
  // filled[s] is the next free slot of stage s, so each stage's types keep catalogue order; a type
  // of catalogue stage 2 lands in stageTypes_[1] behind the stage-2 types met before it.
  for (int i = 0; i < 45; ++i) {
    const int s = kEnemyTypes[i].stage - 1;
    stageTypes_[s][filled[s]++] = groups_[i];
  }
}

// A stage outside 1..5, such as 0 or 6, falls back to index 0, so the lookups below stay inside
// their arrays.
int GameWorld::StageIndex(int stage) { return (stage >= 1 && stage <= 5) ? stage - 1 : 0; }

const std::array<EnemyGroup*, 9>& GameWorld::StageTypes(int stage) const { return stageTypes_[StageIndex(stage)]; }
Boss& GameWorld::StageBoss(int stage) const { return *bosses_[StageIndex(stage)]; }

void GameWorld::SpawnBoss(int stage) { StageBoss(stage).Spawn(); }
ActorRecord& GameWorld::BossBody(int stage) { return StageBoss(stage).body; }

// Screen counts 0..78 are the enemy phase; from 79 on the boss runs instead.
bool GameWorld::BossPhase() const { return game_.stageDirector.screenCount >= kBossScreen; }

void GameWorld::Load() {
  // The roster is made with the Game; a load after a game over re-initialises it without touching
  // the pictures (each group checks gameOver itself).
  game_.firePatterns.Reset();
  game_.player.Load();
  for (EnemyGroup* g : groups_) g->Load();
  for (Boss* b : bosses_) b->Load();
  killCount = 0;
}

void GameWorld::Release() {
  game_.player.Release();
  for (EnemyGroup* g : groups_) g->Release();
  for (Boss* b : bosses_) b->Release();
}

void GameWorld::Update() {
  // The player and its shots move before the enemies, and Detonate runs last, once every body of
  // the frame is in place.
  game_.player.Update();
  game_.player.UpdateShots();
  const int stage = game_.stageDirector.stage;
  if (!BossPhase()) {
    for (EnemyGroup* g : StageTypes(stage)) {
      g->Update();
      g->UpdateBullets();
    }
  } else {
    Boss& boss = StageBoss(stage);
    boss.Update();
    // A beaten boss's bullets stop moving, though its record stays.
    if (boss.body.alive) boss.UpdateBullets();
  }
  game_.collider.Detonate();
}

void GameWorld::Draw() {
  // Shots are queued before the ship, so the ship's draw comes after them in the frame.
  game_.player.DrawShots();
  game_.player.Draw();
  const int stage = game_.stageDirector.stage;
  if (!BossPhase()) {
    for (EnemyGroup* g : StageTypes(stage)) {
      g->Draw();
      g->DrawBullets();
    }
  } else {
    Boss& boss = StageBoss(stage);
    boss.Draw();
    if (boss.body.alive) boss.DrawBullets();
  }
}

int32_t GameWorld::EnemiesAlive() const {
  const int stage = game_.stageDirector.stage;
  // In the boss phase the count is 0 or 1, whatever the stage's groups still hold.
  if (BossPhase()) return StageBoss(stage).body.alive ? 1 : 0;
  int32_t n = 0;
  for (const EnemyGroup* g : StageTypes(stage)) n += g->AliveCount();
  return n;
}

int32_t GameWorld::EnemyBullets() const {
  const int stage = game_.stageDirector.stage;
  if (BossPhase()) {
    // Only bullets still drawn: a beaten boss's bullets stand frozen and unseen until the next spawn.
    const Boss& boss = StageBoss(stage);
    return boss.body.alive && !game_.burstEffects.bossDying ? boss.ActiveBullets() : 0;
  }
  int32_t n = 0;
  for (const EnemyGroup* g : StageTypes(stage)) n += g->ActiveBullets();
  return n;
}
