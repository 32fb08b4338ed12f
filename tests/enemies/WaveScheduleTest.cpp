// The five wave schedules, run through StageDirector::RunWaves.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TestFakes.h"
#include "app/Game.h"

namespace {

// The schedule, by screen count: stages 1 to 5 ("" for no wave).
const std::map<int, std::vector<std::string>> kTable = {
    {0, {"S01", "S02", "S03", "S04", "S08"}},   {2, {"S05", "S06", "S07", "S10", "S09"}},
    {4, {"M01", "M04", "M07", "M10", "M13"}},   {6, {"S21", "S14", "S15", "S11", "S12"}},
    {8, {"M02", "S22", "S23", "S24", "S25"}},   {10, {"S01", "S02", "S03", "S04", "S08"}},
    {12, {"S20", "S19", "S16", "S17", "S18"}},  {14, {"M03", "M06", "M09", "M12", "M15"}},
    {16, {"S13", "S14", "S15", "S11", "S12"}},  {18, {"M01", "M04", "M07", "M10", "M13"}},
    {20, {"M02", "M05", "M08", "M11", "M14"}},  {22, {"S20", "S19", "S16", "S17", "S18"}},
    {24, {"S01", "S02", "S23", "S04", "S08"}},  {26, {"S21", "S06", "S07", "S10", "S25"}},
    {28, {"M01", "M04", "M07", "S24", "M13"}},  {30, {"S13", "S14", "S15", "S11", "S12"}},
    {32, {"M02", "M05", "M08", "M11", "M14"}},  {34, {"S01", "S02", "S03", "S04", "S08"}},
    {36, {"S20", "S22", "S16", "S17", "S18"}},  {38, {"S21", "M06", "M09", "M12", "M15"}},
    {40, {"S13", "S14", "S23", "S11", "S12"}},  {42, {"M01", "M04", "M07", "M10", "M13"}},
    {43, {"L01", "L02", "L03", "L04", "L05"}},  {44, {"M02", "M05", "M08", "M11", "M14"}},
    {46, {"S20", "S19", "S16", "S24", "S25"}},  {48, {"S01", "S02", "S03", "S04", "S08"}},
    {50, {"S05", "S06", "S07", "S10", "S09"}},  {52, {"M01", "M04", "M07", "M10", "M13"}},
    {54, {"S13", "S14", "S15", "S11", "S12"}},  {56, {"S01", "M05", "S16", "S04", "S08"}},
    {58, {"M02", "S22", "S23", "S10", "S09"}},  {60, {"S21", "S19", "M08", "M10", "M13"}},
    {62, {"M01", "M06", "S03", "S11", "S12"}},  {64, {"S13", "S14", "S15", "M11", "M14"}},
    {66, {"M02", "M04", "S07", "S24", "S25"}},  {68, {"S01", "L02", "M07", "S17", "S18"}},
    {70, {"S20", "M05", "S16", "M12", "M15"}},  {72, {"M03", "S19", "M09", "S11", "S12"}},
    {74, {"S21", "", "", "", ""}},
};

// Turns a table code into the group name the game reports. The first letter picks the family: S is
// small, M is medium, and any other letter is large. The rest of the code is kept, so "M04" gives
// "MediumEnemy04". An empty code gives an empty name, which the test reads as "no wave expected".
std::string FullName(const std::string& s) {
  if (s.empty()) return "";
  const std::string family = s[0] == 'S' ? "SmallEnemy" : s[0] == 'M' ? "MediumEnemy" : "LargeEnemy";
  return family + s.substr(1);
}

// Each test gets its own game, loaded with fake textures and sound. `director` is a reference into
// that game, so setting its fields drives the game's own wave logic.
struct WaveFixture : ::testing::Test {
  FakeTextures textures;
  FakeSound sound;
  Game game{&textures};
  StageDirector& director = game.stageDirector;
  void SetUp() override {
    game.keySound.InitKeyboard(true);
    game.keySound.InitSound(&sound);
    game.Load();
    director.Reset();
  }
  // Marks every actor of every enemy group dead, so a following Spawned call sees only what the
  // next RunWaves call brings in.
  void KillAll() {
    for (EnemyGroup* g : game.gameWorld.AllTypes())
      for (ActorRecord& a : g->actors) a.alive = 0;
  }
  // The types that came into play.
  std::vector<std::string> Spawned() {
    // Lists each group that has at least one live actor. Called right after KillAll and one
    // RunWaves, it holds exactly the types that call started.
    std::vector<std::string> names;
    for (EnemyGroup* g : game.gameWorld.AllTypes())
      if (g->AliveCount() > 0) names.push_back(g->info.name);
    return names;
  }
};

// For each stage and each screen count from 0 to 79, sets the count directly and runs the waves
// twice. The first call must mark the count done and start only the table's type, or nothing for a
// count with no row. The second call must start nothing.
TEST_F(WaveFixture, EachScreenCountStartsItsScheduledTypeOnce) {
  int waves[5] = {};
  for (int stage = 1; stage <= 5; ++stage) {
    director.Reset();
    director.stage = stage;
    // Going to 80 passes the last row, 74, so odd counts and counts 75 to 79 with no row are
    // checked too.
    for (int count = 0; count < 80; ++count) {
      SCOPED_TRACE("stage " + std::to_string(stage) + " count " + std::to_string(count));
      director.screenCount = count;
      KillAll();
      director.RunWaves();
      EXPECT_EQ(director.waveDone[count], 1);
      const auto row = kTable.find(count);
      // Stages are numbered from 1 but the table's columns from 0. For example, stage 3 at count 8
      // expects "S23", which becomes "SmallEnemy23".
      const std::string expected = row == kTable.end() ? "" : FullName(row->second[stage - 1]);
      const auto spawned = Spawned();
      if (expected.empty()) {
        EXPECT_TRUE(spawned.empty());
      } else {
        ASSERT_EQ(spawned.size(), 1u);
        EXPECT_EQ(spawned[0], expected);
        ++waves[stage - 1];
      }
      // The same count again starts nothing.
      KillAll();
      director.RunWaves();
      EXPECT_TRUE(Spawned().empty());
    }
  }
  // The table has 39 rows, and only stage 1 has a non-empty code in row 74. So stage 1 gets 39
  // waves and stages 2 to 5 get 38 each.
  EXPECT_EQ(waves[0], 39);
  for (int s = 1; s < 5; ++s) EXPECT_EQ(waves[s], 38);
}

// Starts stage 1's count-0 wave, SmallEnemy01, and runs it for 100 frames until its first actor
// has moved and fired. Count 10 then schedules the same type again, which must put that actor back
// at y -50 with no bullets and all 20 actors alive.
TEST_F(WaveFixture, ALaterWaveOfTheSameTypeRestartsTheFormation) {
  director.stage = 1;
  director.screenCount = 0;
  director.RunWaves();
  SmallEnemy01& g = game.smallEnemy01;
  for (int f = 0; f < 100; ++f) {
    g.Update();
    g.UpdateBullets();
  }
  ASSERT_GT(g.actors[0].pos.y, 0.0f);
  ASSERT_GT(g.ActiveBullets(), 0);
  director.screenCount = 10;
  director.RunWaves();
  EXPECT_EQ(g.actors[0].pos.y, -50.0f);
  EXPECT_EQ(g.ActiveBullets(), 0);
  EXPECT_EQ(g.AliveCount(), 20);
}

// The ready banner is up after StartStage, and no wave may start while it shows. The 1000-frame
// cap ends the loop if the banner never goes away. One frame after it is gone, wave 0 must have
// run.
TEST_F(WaveFixture, NoWaveWhileTheReadyBannerShowsAndTheFirstWaveComesRightAfter) {
  StartStage(game, 1);
  ASSERT_TRUE(game.readyScene.active);
  int frames = 0;
  while (game.readyScene.active && frames < 1000) {
    EXPECT_EQ(game.smallEnemy01.AliveCount(), 0);
    EXPECT_EQ(director.waveDone[0], 0);
    game.RunFrame();
    ++frames;
  }
  ASSERT_FALSE(game.readyScene.active);
  game.RunFrame();
  EXPECT_EQ(director.waveDone[0], 1);
  EXPECT_EQ(game.smallEnemy01.AliveCount(), 20);
}

// Plays stage 1 frame by frame until the screen count reaches 79 or 6000 frames pass, noting the
// count at which each stage-1 type first has live actors. The first sightings must match stage 1's
// column of the table. That column names 9 distinct types, with LargeEnemy01 appearing only in row
// 43.
TEST_F(WaveFixture, AStageRunsItsWavesOnTheScreenClock) {
  StartStage(game, 1);
  game.player.invulnTimer = 1 << 20;  // the ship survives the stage
  std::map<std::string, int> firstSeen;
  int peakAlive = 0, peakBullets = 0;
  for (int f = 0; f < 6000 && director.screenCount < 79; ++f) {
    game.player.invulnTimer = 1 << 20;
    game.RunFrame();
    for (EnemyGroup* g : game.gameWorld.StageTypes(1))
      if (g->AliveCount() > 0 && !firstSeen.count(g->info.name)) firstSeen[g->info.name] = director.screenCount;
    peakAlive = std::max(peakAlive, game.gameWorld.EnemiesAlive());
    peakBullets = std::max(peakBullets, game.gameWorld.EnemyBullets());
  }
  EXPECT_GE(director.screenCount, 79);
  EXPECT_EQ(firstSeen["SmallEnemy01"], 0);
  EXPECT_EQ(firstSeen["SmallEnemy05"], 2);
  EXPECT_EQ(firstSeen["MediumEnemy01"], 4);
  EXPECT_EQ(firstSeen["LargeEnemy01"], 43);
  EXPECT_EQ(firstSeen.size(), 9u);
  EXPECT_GT(peakAlive, 20);
  EXPECT_GT(peakBullets, 40);
  // By the end, every count up to 74 must be marked done, including the odd counts that start no
  // wave.
  for (int c = 0; c <= 74; ++c) EXPECT_EQ(director.waveDone[c], 1) << c;
}

}  // namespace
