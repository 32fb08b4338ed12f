// The state checksum a replay carries: it sees a change in any part of play, and taking it changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestFakes.h"
#include "app/Game.h"
#include "harness/StateChecksum.h"
#include "harness/Trace.h"

namespace {

// Stage 1 played for 400 frames, shooting and flying left.
void Play(Game& game, FakeSound& sound) {
  // Does the same loading, stage start, held keys and 400 frames on every game it is given.
  // SeesEveryPartOfPlay relies on two games played this way having equal checksums.
  game.keySound.InitSound(&sound);
  game.keySound.InitKeyboard(true);
  game.Load();
  StartStage(game, 1);
  Hold(game, {DIK_Z, DIK_LEFT});
  for (int i = 0; i < 400; ++i) game.RunFrame();
}

// SetUp asserts the game is still in the Game scene after its 400 frames, so every checksum here
// is taken during play.
struct ReplayChecksum : ::testing::Test {
  FakeTextures textures;
  FakeSound sound;
  Game game{&textures};
  void SetUp() override {
    Play(game, sound);
    ASSERT_EQ(game.sceneManager.type, SceneType::Game);
  }
};

// Two checksums in a row must agree, and the trace line and random state must be unchanged
// afterward, so taking a checksum alters nothing the game reads. One more frame must change the
// checksum.
TEST_F(ReplayChecksum, IsStableAndLeavesTheGameAsItWas) {
  const std::string before = TraceLine(game, 0);
  const uint32_t seed = game.random.State();
  const uint64_t a = StateChecksum(game), b = StateChecksum(game);
  EXPECT_EQ(a, b);
  EXPECT_EQ(TraceLine(game, 0), before);
  EXPECT_EQ(game.random.State(), seed);
  game.RunFrame();
  EXPECT_NE(StateChecksum(game), a) << "a frame of play changes the state";
}

TEST_F(ReplayChecksum, SeesEveryPartOfPlay) {
  const struct {
    const char* what;
    std::function<void(Game&)> change;
  } cases[] = {
      {"ship position", [](Game& g) { g.player.body.pos.x += 1; }},
      {"player shot", [](Game& g) { g.player.shotsA[0][0].active ^= 1; }},
      {"lives", [](Game& g) { g.player.lives += 1; }},
      {"enemy body", [](Game& g) { g.smallEnemy03.actors[2].hp += 1; }},
      {"enemy bullet", [](Game& g) { g.largeEnemy05.bullets[7].active ^= 1; }},
      {"boss body", [](Game& g) { g.boss2.body.pos.y += 0.5f; }},
      {"boss bullet", [](Game& g) { g.boss5.poolD[700].active ^= 1; }},
      {"boss counter", [](Game& g) { g.boss3.ringTurn += 1; }},
      {"boss phase", [](Game& g) { g.boss1.phaseTimer += 1; }},
      {"stage clock", [](Game& g) { g.stageDirector.screenCount += 1; }},
      {"wave done", [](Game& g) { g.stageDirector.waveDone[40] ^= 1; }},
      {"score", [](Game& g) { g.resultScene.score += 10; }},
      {"chain", [](Game& g) { g.sidePanel.chain += 1; }},
      {"kill count", [](Game& g) { g.gameWorld.killCount += 1; }},
      {"random generator", [](Game& g) { g.random.Next(); }},
      {"scene", [](Game& g) { g.sceneManager.type = SceneType::Ranking; }},
      {"ranking table", [](Game& g) { g.rankingScene.scores[4] += 1; }},
      {"music volume", [](Game& g) { g.keySound.musicVolume -= 5; }},
  };
  // For each case a fresh game is played the same way and must match `base` before one field is
  // changed. Because each game is new, no earlier change carries over. A different checksum then
  // shows that field feeds into it.
  const uint64_t base = StateChecksum(game);
  for (const auto& c : cases) {
    FakeTextures t;
    Game other{&t};
    Play(other, sound);
    ASSERT_EQ(StateChecksum(other), base) << "two games played alike agree";
    c.change(other);
    EXPECT_NE(StateChecksum(other), base) << c.what;
  }
}

}  // namespace
