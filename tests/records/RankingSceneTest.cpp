#include <gtest/gtest.h>

#include <filesystem>

#include "RecordsTestSupport.h"

namespace {

const Entry kTable[5] = {
    {{7, 4, 11}, 500000, 120, 30, 1, 0}, {{1, 1, 1}, 400000, 90, 20, 0, 1}, {{2, 2, 2}, 300000, 60, 10, 0, 0},
    {{3, 3, 3}, 200000, 30, 5, 1, 1},    {{4, 4, 4}, 100000, 0, 0, 0, 0},
};

struct RankingFixture : RecordsFixtureBase, ::testing::Test {
  RankingScene& ranking = game.rankingScene;

  void SetUp() override { LoadGame(); }
  void SaveTable(const Entry (&table)[5]) {
    WriteBytes(savePath, TableBytes(table));
    ranking.LoadRanking();
  }
  // A finished game with this score, chain record and choices goes to the ranking.
  void FinishGame(int32_t score, int32_t chainTotal = 0, int32_t bestChain = 0) {
    game.resultScene.score = score;
    game.sidePanel.chainTotal = chainTotal;
    game.sidePanel.bestChain = bestChain;
    ranking.EnterRanking();
  }
  // Runs the name entry's fade-in: input is taken from the next frame on.
  void FadeIn() {
    int frames = 0;
    while (ranking.fadeAlpha <= 249 && frames < 200) {
      Frames(1);
      ++frames;
    }
    Frames(3);  // the entry's input delay runs out
  }
  // Runs frames until the scene changes (at most `limit`); returns how many it took.
  int RunWhile(SceneType scene, std::initializer_list<uint8_t> keys = {}, int limit = 1000) {
    int frames = 0;
    while (game.sceneManager.type == scene && frames < limit) {
      Frames(1, keys);
      ++frames;
    }
    return frames;
  }
};

TEST_F(RankingFixture, ScoreFindsItsRankOrMissesTheTable) {
  SaveTable(kTable);
  struct Case {
    int32_t score;
    SceneType scene;
    int32_t rank;
  };
  const Case cases[] = {
      {500000, SceneType::NameEntry, 0},  // a tie ranks above
      {500001, SceneType::NameEntry, 0}, {499999, SceneType::NameEntry, 1}, {100000, SceneType::NameEntry, 4},
      {99999, SceneType::Ranking, -1},
  };
  for (const Case& c : cases) {
    game.out.sounds.clear();
    game.sceneManager.type = SceneType::Game;
    FinishGame(c.score);
    EXPECT_EQ(game.sceneManager.type, c.scene) << c.score;
    if (c.rank >= 0) {
      EXPECT_EQ(ranking.entryRank, c.rank) << c.score;
    }
    EXPECT_EQ(Plays(bRanking), c.rank < 0 ? 1 : 0) << "the table opens with its music";
  }
}

TEST_F(RankingFixture, EnteredNameGoesIntoTheTableAndTheFile) {
  SaveTable(kTable);
  game.player.playStyle = 0;
  game.player.shipType = 1;
  FinishGame(500000, 77, 12);
  ASSERT_EQ(game.sceneManager.type, SceneType::NameEntry);
  FadeIn();
  // Up turns glyph 0 into 35; right moves to the next column; down turns 0 into 1.
  Frames(1, {DIK_UP});
  EXPECT_EQ(Plays(UDKirikae), 1);
  Frames(11);
  Frames(1, {DIK_RIGHT});
  EXPECT_EQ(Plays(LRKirikae), 1);
  Frames(11);
  Frames(1, {DIK_DOWN});
  Frames(11);
  EXPECT_EQ(ranking.entryName[0], 35);
  EXPECT_EQ(ranking.entryName[1], 1);
  EXPECT_EQ(ranking.entryName[2], 0);
  Frames(1, {DIK_Z});
  EXPECT_TRUE(ranking.entryDone);
  EXPECT_EQ(game.keySound.playing[SystemChannel], LRKirikae) << "the second sound replaces the first";
  EXPECT_EQ(game.keySound.playing[MusicChannel], bRanking);
  // Nothing is taken once the name is confirmed.
  Frames(20, {DIK_UP});
  EXPECT_EQ(ranking.entryName[0], 35);
  // The bars close (64 frames), the screen fades out (85), then the entry is saved.
  EXPECT_EQ(ReadBytes(savePath), TableBytes(kTable));
  const int frames = RunWhile(SceneType::NameEntry);
  EXPECT_EQ(frames + 20, 64 + 85 + 1);
  EXPECT_EQ(game.sceneManager.type, SceneType::Ranking);

  const Entry expected[5] = {{{35, 1, 0}, 500000, 77, 12, 1, 0}, kTable[0], kTable[1], kTable[2], kTable[3]};
  EXPECT_EQ(ReadBytes(savePath), TableBytes(expected)) << "the tie goes above; the fifth entry drops out";
  EXPECT_EQ(ranking.scores[0], 500000);
  EXPECT_EQ(ranking.names[0][0], 35);
  EXPECT_EQ(ranking.scores[4], 200000);
  EXPECT_FALSE(ranking.saveFailed);
}

TEST_F(RankingFixture, NameEntryWaitsForItsFadeAndRepeatsEvery11Frames) {
  FinishGame(10);
  ASSERT_EQ(game.sceneManager.type, SceneType::NameEntry);
  // Held from the start: nothing moves until the fade-in is complete (85 frames), then the
  // character turns every 11 frames.
  std::vector<int> turns;
  uint8_t last = ranking.entryName[0];
  for (int frame = 1; frame <= 130; ++frame) {
    Frames(1, {DIK_UP});
    if (ranking.entryName[0] != last) turns.push_back(frame);
    last = ranking.entryName[0];
  }
  EXPECT_EQ(turns, (std::vector<int>{84, 95, 106, 117, 128}));
  EXPECT_EQ(ranking.entryName[0], 31);
  // Down wraps 35 back to 0.
  ranking.entryName[0] = 35;
  ranking.inputDelay = 0;
  Frames(1, {DIK_DOWN});
  EXPECT_EQ(ranking.entryName[0], 0);
  // A turn and a move in one frame: the character turns in the old column, the delay doubles.
  ranking.inputDelay = 0;
  Frames(1, {DIK_LEFT, DIK_UP});
  EXPECT_EQ(ranking.entryName[0], 35);
  EXPECT_EQ(ranking.cursorColumn, 2) << "left wraps from the first column to the last";
  EXPECT_EQ(ranking.inputDelay, 20);
  ranking.inputDelay = 0;
  Frames(1, {DIK_RIGHT});
  EXPECT_EQ(ranking.cursorColumn, 0);
}

TEST_F(RankingFixture, NameEntryScreenDrawsRankGlyphsAndCursors) {
  SaveTable(kTable);
  FinishGame(250000);
  ASSERT_EQ(ranking.entryRank, 3);
  Frames(1);
  const auto back = Draws(ranking.entryBackTexture, MakeRect(0, 0, 640, 480));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].color, 0x00FFFFFFu) << "drawn with the fade before it grows";
  EXPECT_EQ(Draws(ranking.rankingTexture, ranking.rankLabelRects[3]).size(), 1u);
  EXPECT_TRUE(Draws(ranking.rankingTexture, ranking.cursorRect).empty()) << "no cursors while fading in";
  FadeIn();
  const auto glyphs = Draws(ranking.rankingTexture, ranking.glyphRects[0]);
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs[2].translation.x, 435);
  const auto cursors = Draws(ranking.rankingTexture, ranking.cursorRect);
  ASSERT_EQ(cursors.size(), 3u);
  EXPECT_EQ(cursors[0].color, 0xFFFFFFFFu);
  EXPECT_EQ(cursors[1].color, 0x64FFFFFFu);
  EXPECT_EQ(cursors[2].translation.x, 415);
}

TEST_F(RankingFixture, TableShowsEveryRowWithItsScoreNameAndChains) {
  Entry table[5] = {kTable[0], kTable[1], kTable[2], kTable[3], kTable[4]};
  table[1].name[1] = 36;  // not a glyph: skipped, and the next glyph takes its place
  table[2].name[0] = -1;
  SaveTable(table);
  game.sceneManager.type = SceneType::Ranking;
  Frames(60);
  ASSERT_EQ(ranking.fadeAlpha, 255);
  // Scores in the result sheet's large digits, 28 apart from x 130.
  std::vector<std::string> scores(5);
  for (const DrawCmd& d : game.out.draws)
    if (d.texture == game.resultScene.resultTexture.id && d.src.top == 370) {
      const int row = static_cast<int>((d.translation.y - 55) / 80);
      EXPECT_EQ(d.translation.x, 130 + 28 * static_cast<float>(scores[row].size()));
      scores[row] += static_cast<char>('0' + d.src.left / 40);
    }
  EXPECT_EQ(scores, (std::vector<std::string>{"00500000", "00400000", "00300000", "00200000", "00100000"}));
  // Names: the x moves on only when a glyph was drawn.
  auto nameXs = [&](int row) {
    std::vector<float> xs;
    for (const DrawCmd& d : game.out.draws)
      if (d.texture == ranking.rankingTexture.id && d.src.bottom - d.src.top == 30 && d.src.top < 90 &&
          d.translation.y == 55 + 80 * row)
        xs.push_back(d.translation.x);
    return xs;
  };
  EXPECT_EQ(nameXs(0), (std::vector<float>{360, 390, 420}));
  EXPECT_EQ(nameXs(1), (std::vector<float>{360, 390}));
  EXPECT_EQ(nameXs(2), (std::vector<float>{360, 390}));
  // Best chain and chain total with the side panel's digits.
  std::vector<float> chainXs;
  for (const DrawCmd& d : game.out.draws)
    if (d.texture == game.sidePanel.sideTexture.id && d.translation.y == 86) chainXs.push_back(d.translation.x);
  EXPECT_EQ(chainXs, (std::vector<float>{243, 263, 263, 373, 393, 413}));  // 30 and 120
  // Row 0 is selected: its style flag 1 shows the left picture, ship flag 0 the first ship label.
  EXPECT_EQ(Draws(ranking.charaTexture, ranking.charaLeftRect).size(), 1u);
  EXPECT_EQ(Draws(ranking.rankingTexture, ranking.styleFlag1Rect).size(), 1u);
  EXPECT_EQ(Draws(ranking.rankingTexture, ranking.shipFlag0Rect).size(), 1u);
  EXPECT_EQ(Draws(ranking.rankingTexture, ranking.selectMarkRect)[0].translation.y, 74);
}

TEST_F(RankingFixture, EmptyTableShowsZeroScoresAndGlyphZeroNames) {
  game.sceneManager.type = SceneType::Ranking;
  Frames(51);
  EXPECT_EQ(Draws(ranking.rankingTexture, ranking.glyphRects[0]).size(), 15u);
  EXPECT_EQ(Draws(game.resultScene.resultTexture, MakeRect(0, 370, 40, 400)).size(), 40u);
  EXPECT_EQ(Draws(ranking.charaTexture, ranking.charaRightRect).size(), 1u);
}

TEST_F(RankingFixture, HoldingUpInTheTableMovesTheRowEvery10FramesAndWraps) {
  game.sceneManager.type = SceneType::Ranking;
  std::vector<std::pair<int, int>> moves;
  int last = ranking.selectedRow;
  for (int frame = 1; frame <= 32; ++frame) {
    Frames(1, {DIK_UP});
    if (ranking.selectedRow != last) moves.push_back({frame, ranking.selectedRow});
    last = ranking.selectedRow;
  }
  // The delay left from the reset runs out first.
  EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{3, 4}, {13, 3}, {23, 2}}));
  EXPECT_EQ(Draws(ranking.rankingTexture, ranking.selectMarkRect)[0].translation.y, 234);
}

TEST_F(RankingFixture, ConfirmingTheTableReturnsToTitleOrRollsTheCredits) {
  for (const bool cleared : {false, true}) {
    game.sceneManager.type = SceneType::Game;
    game.resultScene.score = 5;
    ranking.allClear = cleared;
    ranking.EnterRanking();
    ASSERT_EQ(game.sceneManager.type, SceneType::NameEntry);
    FadeIn();
    Frames(1, {DIK_RETURN});
    RunWhile(SceneType::NameEntry);
    ASSERT_EQ(game.sceneManager.type, SceneType::Ranking);
    // Back works as well as confirm, once the table has faded in.
    EXPECT_EQ(RunWhile(SceneType::Ranking, {DIK_X}), 50);
    if (!cleared) {
      EXPECT_EQ(game.sceneManager.type, SceneType::Title);
      EXPECT_EQ(game.stageDirector.stage, 1);
      EXPECT_EQ(game.resultScene.score, 0);
      EXPECT_EQ(game.titleScene.inputLock, 15);
    } else {
      EXPECT_EQ(game.sceneManager.type, SceneType::StaffRoll);
      EXPECT_EQ(game.keySound.playing[MusicChannel], bClear);
    }
  }
}

TEST_F(RankingFixture, LeavingTheTablePlaysTheTitlePieceAndTheCancelSound) {
  game.sceneManager.type = SceneType::Ranking;
  Frames(50, {});
  game.keySound.PlayMusic(bTitle);  // the title once looped its piece
  Frames(1, {DIK_Z});
  ASSERT_EQ(game.sceneManager.type, SceneType::Title);
  EXPECT_EQ(Plays(Canncel), 1);
  bool titleLooped = false;
  for (const SoundCommand& c : game.out.sounds)
    if (c.op == SoundCommand::Play && c.sound == bTitle) titleLooped = c.loop;
  EXPECT_TRUE(titleLooped);
}

TEST_F(RankingFixture, AFailedSaveKeepsTheOldFileAndTheGameGoesOn) {
  SaveTable(kTable);
  const std::vector<uint8_t> before = ReadBytes(savePath);
  // No file may grow: the new table cannot be written.
  const NoFileGrows noFileGrows;
  std::vector<std::string> shown;
  ranking.showSaveFailure = [&](const char* text, const char* caption) {
    shown.push_back(std::string(caption) + " " + text);
  };
  FinishGame(450000);
  FadeIn();
  Frames(1, {DIK_Z});
  RunWhile(SceneType::NameEntry);
  ASSERT_EQ(game.sceneManager.type, SceneType::Ranking);
  EXPECT_TRUE(ranking.saveFailed);
  EXPECT_EQ(shown, (std::vector<std::string>{"Error!! ファイルの書き込みに失敗しました"}));
  EXPECT_EQ(ReadBytes(savePath), before);
  EXPECT_EQ(ranking.scores[1], 450000) << "the table on screen still has the new entry";
  Frames(60);
  EXPECT_EQ(game.sceneManager.type, SceneType::Ranking);
}

TEST_F(RankingFixture, ACutShortFileKeepsWhatItHoldsAndIsKeptAsideOnTheNextSave) {
  // Only rank 0 and half of rank 1 survived.
  std::vector<uint8_t> cut = TableBytes(kTable);
  cut.resize(46);
  WriteBytes(savePath, cut);
  ranking.Reset();
  EXPECT_EQ(ranking.lastRead, SaveFile::ReadResult::Damaged);
  EXPECT_EQ(ranking.scores[0], 500000);
  EXPECT_EQ(ranking.names[1][0], 1);
  EXPECT_EQ(ranking.names[1][2], 1);
  EXPECT_EQ(ranking.scores[1], 0) << "the cut field keeps its value";
  EXPECT_EQ(ReadBytes(savePath), cut) << "reading never writes";

  FinishGame(1000);
  ASSERT_EQ(ranking.entryRank, 1);
  FadeIn();
  Frames(1, {DIK_RETURN});
  RunWhile(SceneType::NameEntry);
  EXPECT_EQ(ReadBytes(savePath + ".bak"), cut);
  const std::vector<uint8_t> saved = ReadBytes(savePath);
  ASSERT_EQ(saved.size(), 160u);
  EXPECT_TRUE(std::equal(cut.begin(), cut.begin() + 32, saved.begin())) << "rank 0 kept";
  EXPECT_EQ(ranking.scores[1], 1000);
}

}  // namespace
