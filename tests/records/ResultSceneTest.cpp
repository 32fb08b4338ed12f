#include <gtest/gtest.h>

#include "RecordsTestSupport.h"

namespace {

struct ResultFixture : RecordsFixtureBase, ::testing::Test {
  ResultScene& result = game.resultScene;
  Player& player = game.player;
  StageDirector& director = game.stageDirector;

  void SetUp() override {
    LoadGame();
    StartStage(1);
  }
  void StartStage(int n) {
    ::StartStage(game, n);
    game.readyScene.active = 0;
  }
  // The boss is down and the ship is about to leave the top of the screen: the next frame starts
  // the tally.
  void LeaveStage(int bombs, int lives, int chainTotal, int score) {
    player.bombs = bombs;
    player.lives = lives;
    game.sidePanel.chainTotal = chainTotal;
    result.score = result.shownScore = score;
    player.clearState = 2;
    player.body.pos.y = -198;
  }
  // Runs until the tally ends (at most `limit` frames); returns the frames it took.
  int RunTallyOut(int limit = 2000) {
    int frames = 0;
    do {
      game.RunFrame();
      ++frames;
    } while (result.tallyActive && frames < limit);
    return frames;
  }
  // The digits drawn from `texture` with cells of width w at row `top`, left to right, as a number.
  std::string DigitsAt(const Texture& texture, int32_t top, int32_t w, float y) const {
    std::string s;
    for (const DrawCmd& d : game.out.draws)
      if (d.texture == texture.id && d.src.top == top && d.translation.y == y && d.src.right - d.src.left == w)
        s += static_cast<char>('0' + d.src.left / w);
    return s;
  }
};

TEST_F(ResultFixture, TallyCountsEachBonusIntoTheScoreThenLeadsIntoTheNextStage) {
  struct Case {
    int stage, bombs, lives, chainTotal;
    int32_t bombBonus, lifeBonus, chainBonus;
    SoundId nextMusic;
  };
  const Case cases[] = {
      {1, 2, 1, 7, 30000, 15000, 1400, b02},
      {2, 0, 3, 0, 0, 45000, 0, b03},  // no bombs: straight from the bomb label to the lives
      {3, 1, 0, 1, 10000, 0, 200, b04},
      {4, 5, 2, 250, 90000, 30000, 50000, b05},
  };
  for (const Case& c : cases) {
    StartStage(c.stage);
    const int32_t base = 123450;
    LeaveStage(c.bombs, c.lives, c.chainTotal, base);
    game.RunFrame();
    // The first frame: the result music, at full volume, and the strips start sliding.
    ASSERT_TRUE(result.tallyActive) << "stage " << c.stage;
    EXPECT_EQ(result.bombBonus, c.bombBonus);
    EXPECT_EQ(result.lifeBonus, c.lifeBonus);
    EXPECT_EQ(result.chainBonus, c.chainBonus);
    EXPECT_EQ(result.baseScore, base);
    EXPECT_EQ(game.keySound.musicVolume, 100);
    EXPECT_EQ(game.keySound.playing[MusicChannel], bResult);
    EXPECT_EQ(result.stripLeftX, -275);

    int changes = 0, counts = 0, frames = 1;
    while (result.tallyActive && frames < 2000) {
      game.RunFrame();
      ++frames;
      changes += Plays(ResultChange);
      counts += Plays(ScorePlus);
      if (frames == 80) {
        EXPECT_EQ(result.stripLeftX, 120);
      }
    }
    const int countSteps = c.bombBonus / 1000 + c.lifeBonus / 1000 + c.chainBonus / 200;
    // Slide 80, four fades of 51, the counting, hold 100, fade-out 85.
    EXPECT_EQ(frames, 80 + 4 * 51 + countSteps + 100 + 85) << "stage " << c.stage;
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(counts, (countSteps + 3) / 4) << "every fourth count step sounds";
    EXPECT_EQ(result.score, base + c.bombBonus + c.lifeBonus + c.chainBonus);
    EXPECT_EQ(result.shownScore, result.score);
    EXPECT_EQ(director.stage, c.stage + 1);
    EXPECT_EQ(game.keySound.playing[MusicChannel], c.nextMusic);
    EXPECT_TRUE(game.readyScene.active) << "the next stage opens with its banner";
    EXPECT_EQ(player.clearState, 0);
    EXPECT_EQ(game.sceneManager.type, SceneType::Game);
  }
}

TEST_F(ResultFixture, EachBonusIsCommittedWhenTheNextRowAppears) {
  LeaveStage(2, 1, 7, 1000);
  int frames = 0;
  auto runTo = [&](int frame) {
    while (frames < frame) {
      game.RunFrame();
      ++frames;
    }
  };
  runTo(80 + 51 + 51);  // slid in, title and bomb row faded in
  EXPECT_EQ(result.alphaTitle, 255);
  EXPECT_EQ(result.alphaBomb, 255);
  EXPECT_EQ(result.shownScore, 1000);
  runTo(80 + 102 + 30);  // the bomb bonus counted
  EXPECT_EQ(result.shownScore, 31000);
  EXPECT_EQ(result.score, 1000) << "not yet committed";
  runTo(80 + 102 + 30 + 1);
  EXPECT_EQ(Plays(ResultChange), 1);
  EXPECT_TRUE(result.bombDone);
  EXPECT_EQ(result.score, 31000);
  EXPECT_EQ(result.alphaLife, 5);
}

TEST_F(ResultFixture, SkipWorksOnlyBetweenTheSlideAndTheFadeOut) {
  // Held while the strips slide: nothing changes but the strips.
  LeaveStage(3, 2, 10, 5000);
  game.RunFrame();
  Frames(70, {DIK_Z});
  EXPECT_EQ(result.stripLeftX, 75);
  EXPECT_EQ(result.alphaTitle, 0);
  EXPECT_EQ(result.score, 5000);

  // Once the strips are in, a press ends the counting at once with the final score.
  Frames(9);
  ASSERT_EQ(result.stripLeftX, 120);
  Frames(40);  // part way through the title's fade
  Frames(1, {DIK_Z});
  const int32_t final = 5000 + 50000 + 30000 + 2000;
  EXPECT_EQ(result.score, final);
  EXPECT_EQ(result.shownScore, final);
  EXPECT_EQ(result.alphaChain, 255);
  EXPECT_TRUE(result.bombDone && result.lifeDone && result.chainDone);
  // The total is drawn at once, in large digits 35 apart from x 175.
  EXPECT_EQ(DigitsAt(result.resultTexture, 370, 40, 400), "00087000");
  // Then the hold and the fade-out, with no further sound.
  int frames = 0, changes = 0;
  while (result.tallyActive && frames < 1000) {
    game.RunFrame();
    ++frames;
    changes += Plays(ResultChange) + Plays(ScorePlus);
  }
  EXPECT_EQ(frames, 100 + 85);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(result.score, final);

  // Held once the fade-out has begun: no effect.
  StartStage(1);
  LeaveStage(1, 1, 0, 0);
  while (!result.chainDone) game.RunFrame();
  const int32_t alpha = result.alphaTitle;
  Frames(1, {DIK_Z});
  EXPECT_EQ(result.alphaTitle, alpha - 3);
  EXPECT_EQ(result.score, 25000);
}

TEST_F(ResultFixture, TallyDrawsItsRowsWithTheirOwnFades) {
  player.shipType = 0;
  LeaveStage(4, 2, 123, 0);
  game.RunFrame();
  Frames(80);
  Frames(1, {DIK_Z});
  const Texture side = game.sidePanel.sideTexture;
  EXPECT_EQ(Draws(result.resultTexture, result.stripRect).size(), 16u);
  ASSERT_EQ(Draws(result.resultTexture, result.titleRect).size(), 1u);
  EXPECT_EQ(Draws(result.resultTexture, result.titleRect)[0].translation.x, 110);
  // Bomb row: the count from the side panel's small digits, the bonus in eight small digits.
  const auto bombCount = Draws(side, MakeRect(80, 190, 100, 220));  // also the side panel's own
  ASSERT_EQ(bombCount.size(), 2u);
  EXPECT_EQ(bombCount[0].translation.x, 200);
  EXPECT_EQ(bombCount[0].translation.y, 100);
  EXPECT_EQ(DigitsAt(result.resultTexture, 400, 20, 115), "00070000");
  EXPECT_EQ(DigitsAt(result.resultTexture, 400, 20, 185), "00030000");
  EXPECT_EQ(DigitsAt(result.resultTexture, 400, 20, 255), "00024600");
  // Life row: the ship icon of ship type 0 over the row's corner.
  const auto icon = Draws(side, MakeRect(230, 100, 260, 135));
  ASSERT_EQ(icon.size(), 2u);
  EXPECT_EQ(icon[0].translation.x, 145);
  EXPECT_EQ(icon[0].translation.y, 170);
  // Chain row: the chain total with the panel's number digits from x 200.
  std::vector<float> xs;
  for (const DrawCmd& d : game.out.draws)
    if (d.texture == side.id && d.src.top == 240 && d.translation.y == 250) xs.push_back(d.translation.x);
  EXPECT_EQ(xs, (std::vector<float>{200, 220, 240}));

  // Half-way through the fade-out every row has the same fade.
  while (!result.chainDone || result.alphaTitle > 128) game.RunFrame();
  const uint32_t fade = ARGB(static_cast<uint32_t>(result.alphaTitle), 255, 255, 255);
  EXPECT_EQ(Draws(result.resultTexture, result.bombLabelRect)[0].color, fade);
  EXPECT_EQ(Draws(result.resultTexture, result.totalFrameRect)[0].color, fade);
  EXPECT_EQ(Draws(result.resultTexture, result.stripRect)[0].color, kWhite);
}

TEST_F(ResultFixture, AfterTheLastStageTheScoreGoesToTheRanking) {
  StartStage(5);
  LeaveStage(0, 0, 0, 777);
  RunTallyOut();
  EXPECT_TRUE(game.rankingScene.allClear);
  EXPECT_EQ(game.sceneManager.type, SceneType::NameEntry) << "an empty table takes any score";
  EXPECT_EQ(director.stage, 5);
  EXPECT_EQ(result.score, 777);
}

TEST_F(ResultFixture, ScorePanelShowsTheCatchingUpScoreInEightDigits) {
  result.score = 1234;
  result.shownScore = 1000;
  game.RunFrame();
  EXPECT_EQ(result.shownScore, 1050);
  EXPECT_EQ(DigitsAt(result.scoreTexture, 50, 16, 11), "00001050");
  std::vector<float> xs;
  for (const DrawCmd& d : game.out.draws)
    if (d.texture == result.scoreTexture.id && d.src.top == 50) xs.push_back(d.translation.x);
  EXPECT_EQ(xs, (std::vector<float>{410, 420, 430, 440, 450, 460, 470, 480}));
  Frames(4);
  EXPECT_EQ(result.shownScore, 1250) << "steps of 50 may pass the score";
  Frames(1);
  EXPECT_EQ(result.shownScore, 1250);
}

TEST_F(ResultFixture, HoldingReturnTogglesThePauseOncePer21Frames) {
  std::string pattern;
  for (int i = 0; i < 64; ++i) {
    Frames(1, {DIK_RETURN});
    pattern += result.paused ? 'P' : '-';
  }
  EXPECT_EQ(pattern, std::string(21, 'P') + std::string(21, '-') + std::string(21, 'P') + "-");
}

TEST_F(ResultFixture, PauseFreezesThePlayFieldBehindTwoCurtains) {
  Frames(30);
  result.score = result.shownScore + 500;
  Frames(1, {DIK_RETURN});
  ASSERT_TRUE(result.paused);
  const int32_t count = director.screenCount, timer = director.scrollTimer;
  const float layerY = director.layer1Pos.y, shipX = player.body.pos.x;
  const int32_t shown = result.shownScore;
  Frames(40, {DIK_LEFT, DIK_Z});  // nothing moves, not even the ship
  EXPECT_EQ(director.screenCount, count);
  EXPECT_EQ(director.scrollTimer, timer);
  EXPECT_EQ(director.layer1Pos.y, layerY);
  EXPECT_EQ(player.body.pos.x, shipX);
  EXPECT_EQ(result.shownScore, shown);
  // The curtains have closed: 200 wide each, from x 120 and from x 320, at opacity 200.
  const RECT pixel = MakeRect(0, 160, 1, 161);
  const auto curtains = Draws(result.scoreTexture, pixel);
  ASSERT_EQ(curtains.size(), 2u);
  EXPECT_EQ(curtains[0].translation.x, 120);
  EXPECT_EQ(curtains[0].scale.x, 200);
  EXPECT_EQ(curtains[0].scale.y, 480);
  EXPECT_EQ(curtains[1].translation.x, 320);
  EXPECT_EQ(curtains[0].color, 0xC8FFFFFFu);
  EXPECT_EQ(Draws(result.scoreTexture, MakeRect(0, 140, 90, 156)).size(), 1u);
  const auto hint = Draws(result.scoreTexture, MakeRect(0, 168, 200, 186));  // how to resume, under PAUSE
  ASSERT_EQ(hint.size(), 1u);
  EXPECT_EQ(hint[0].translation.x, 220);
  EXPECT_EQ(hint[0].translation.y, 252);
  EXPECT_GT(DrawsOf(game, director.layerTextures[0].id), 0) << "the frozen picture stays on screen";
  EXPECT_GT(DrawsOf(game, game.sidePanel.frameTexture.id), 0);

  Frames(1, {DIK_RETURN});
  EXPECT_FALSE(result.paused);
  EXPECT_EQ(result.curtainLeft, 0);
  EXPECT_TRUE(Draws(result.scoreTexture, pixel).empty());
  EXPECT_TRUE(Draws(result.scoreTexture, MakeRect(0, 168, 200, 186)).empty());
  Frames(1);
  EXPECT_EQ(result.shownScore, shown + 50) << "play goes on";
}

TEST_F(ResultFixture, PauseIsRefusedUnderTheBannerAndDuringTheTally) {
  game.readyScene.Reset();
  Frames(30, {DIK_RETURN});
  EXPECT_FALSE(result.paused);
  game.readyScene.active = 0;
  LeaveStage(1, 1, 0, 0);
  Frames(1);
  ASSERT_TRUE(result.tallyActive);
  Frames(30, {DIK_RETURN});
  EXPECT_FALSE(result.paused);
}

TEST_F(ResultFixture, OneReturnInTheFrameTheTallyStartsDoesNotFreezeTheNextStage) {
  LeaveStage(1, 1, 0, 0);
  Frames(1, {DIK_RETURN});
  ASSERT_TRUE(result.tallyActive);
  ASSERT_TRUE(result.paused) << "the pause key is read before the tally takes over";
  RunTallyOut();
  ASSERT_FALSE(result.tallyActive);
  EXPECT_EQ(director.stage, 2);
  const int32_t count = director.screenCount;
  Frames(400);
  EXPECT_FALSE(result.paused);
  EXPECT_FALSE(game.readyScene.active) << "the banner runs its course";
  EXPECT_GT(director.screenCount, count) << "the stage scrolls";
}

TEST_F(ResultFixture, AStageStartedWhilePausedStartsUnpaused) {
  Frames(1, {DIK_RETURN});
  ASSERT_TRUE(result.paused);
  ::StartStage(game, 2);  // the shortcut runs even while paused
  EXPECT_FALSE(result.paused);
  EXPECT_EQ(result.curtainLeft, 0);
  Frames(400);
  EXPECT_FALSE(game.readyScene.active) << "the banner runs its course";
}

}  // namespace
