// Keeping games as replays: when a game starts and ends, the files' names, and which files stay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "harness/Replay.h"
#include "harness/ReplayKeeper.h"

namespace fs = std::filesystem;

namespace {

// Builds a std::tm with a fixed year and month, so only the day and the time of day vary. As
// std::tm requires, tm_year counts from 1900 and tm_mon counts from zero.
std::tm When(int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

// A name joins the date, the six-digit time, the stage and the score, with "_ranked" added for
// ranked games. ReplayFolder puts "replays" beside the save file, or returns just "replays" when
// the path has no folder.
TEST(ReplayKeeper, NamesTellDateStageScoreAndRank) {
  EXPECT_EQ(KeptReplayName(When(3, 7, 5, 9), 3, 1234560, false), "2026-12-03_070509_stage3_1234560.replay");
  EXPECT_EQ(KeptReplayName(When(13, 23, 59, 0), 5, 0, true), "2026-12-13_235900_stage5_0_ranked.replay");
  EXPECT_EQ(ReplayFolder("Save.sav"), "replays");
  EXPECT_EQ(ReplayFolder("/home/p/.local/share/vortella/Save.sav"), "/home/p/.local/share/vortella/replays");
}

using S = SceneType;

// One frame of input to the watch: the scene showing, the score, and whether the game was cleared.
struct Step {
  S scene;
  int32_t score;
  bool allClear = false;
};

// Runs the watch over the scenes, one a frame; returns the frames where it reported each event.
std::vector<std::pair<int64_t, GameWatch::Event>> Watch(GameWatch& w, const std::vector<Step>& steps) {
  std::vector<std::pair<int64_t, GameWatch::Event>> events;
  for (size_t f = 0; f < steps.size(); ++f) {
    GameWatch::Moment m;
    m.scene = steps[f].scene;
    m.score = steps[f].score;
    m.allClear = steps[f].allClear;
    // Stage is fixed at 2 on every frame so the tests can check the watch kept it.
    m.stage = 2;
    const GameWatch::Event e = w.Step(static_cast<int64_t>(f), m);
    if (e != GameWatch::Event::None) events.emplace_back(f, e);
  }
  return events;
}

// Each case must report exactly one take-off and then an end at the expected frame. The end comes
// with the ranking, the title, or the staff roll after an all-clear. Passing through name entry
// marks the game ranked. Leaving for the title keeps the score from play, 300, rather than the
// title's 0.
TEST(ReplayKeeper, AGameRunsFromTakeOffToItsEnd) {
  using E = GameWatch::Event;
  const struct {
    const char* what;
    std::vector<Step> steps;
    int64_t end;
    int64_t score;
    bool ranked;
  } cases[] = {
      {"game over, no rank",
       {{S::Title, 0}, {S::Select, 0}, {S::Game, 0}, {S::Game, 500}, {S::Ranking, 500}, {S::Ranking, 500}},
       4, 500, false},
      {"game over into the ranking",
       {{S::Select, 0}, {S::Game, 0}, {S::Game, 900}, {S::NameEntry, 900}, {S::NameEntry, 900}, {S::Ranking, 900}},
       5, 900, true},
      {"all clear ends with the staff roll",
       {{S::Select, 0}, {S::Game, 10}, {S::NameEntry, 70, true}, {S::Ranking, 70, true}, {S::StaffRoll, 70, true}},
       4, 70, true},
      {"left for the title: the score before it",
       {{S::Title, 0}, {S::Game, 0}, {S::Game, 300}, {S::Title, 0}}, 3, 300, false},
  };
  for (const auto& c : cases) {
    GameWatch w;
    const auto events = Watch(w, c.steps);
    ASSERT_EQ(events.size(), 2u) << c.what;
    EXPECT_EQ(events[0].second, E::TookOff) << c.what;
    EXPECT_EQ(events[1], std::make_pair(c.end, E::Ended)) << c.what;
    EXPECT_EQ(w.score, c.score) << c.what;
    EXPECT_EQ(w.ranked, c.ranked) << c.what;
    EXPECT_EQ(w.stage, 2) << c.what;
    EXPECT_FALSE(w.inGame) << c.what;
  }
  // Two games in one run: each is its own, the second starts at its own take-off.
  GameWatch w;
  const auto events = Watch(w, {{S::Game, 0}, {S::Ranking, 5}, {S::Title, 0}, {S::Select, 0}, {S::Game, 0},
                                {S::Game, 7}});
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2], std::make_pair(int64_t{4}, E::TookOff));
  EXPECT_TRUE(w.inGame);
  EXPECT_EQ(w.start, 4);
  EXPECT_FALSE(w.ranked);
}

// `dir` lies in a scratch folder of the test's own, and does not exist yet.
struct ReplayFolderTest : ::testing::Test {
  const ScratchDir scratch;
  const fs::path dir = scratch / "kept";
  void SetUp() override { ASSERT_FALSE(fs::exists(dir)); }
  // Returns the file names now in `dir`, without their folder.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
  }
};

// Sixty replays are made, with later ones newer. Those where i is 0, 20 or 40 are ranked. The 57
// unranked ones are cut to the newest 50, so i = 1 to 7 go and 7 files are removed. All ranked
// replays stay, and the three other files are left alone.
TEST_F(ReplayFolderTest, KeepsTheNewestFiftyAndEveryRankedGame) {
  fs::create_directories(dir);
  std::set<std::string> expected;
  for (int i = 0; i < 60; ++i) {
    const std::string name = KeptReplayName(When(1 + i / 24, i % 24, 0, 0), 1, i, i % 20 == 0);
    std::ofstream(dir / name) << "x";
    if (i % 20 == 0 || i >= 8) expected.insert(name);  // 3 ranked, and the newest 50 of the 57 others
  }
  for (const char* other : {"notes.txt", "mine.replay", "2026-11-01_000000_stage1_5_ranked-2.replay"}) {
    std::ofstream(dir / other) << "x";
    expected.insert(other);
  }
  const auto removed = PruneReplays(dir.string());
  EXPECT_EQ(removed.size(), 7u);
  EXPECT_EQ(Names(), expected);
}

// Keeping the same game twice at the same time gives the second file "-2" before the extension.
// Only the two replays may remain, and the second must load with its score. A folder path that
// runs through an ordinary file cannot be made, so KeepReplay must return false with a message
// naming the replays folder.
TEST_F(ReplayFolderTest, AKeptGameIsWrittenWholeUnderAFreeName) {
  Replay r;
  r.Record(InputSnapshot{}, false, 0);
  r.header.stage = 4;
  r.header.score = 2500;
  std::string first, second, error;
  ASSERT_TRUE(KeepReplay(dir.string(), r, When(5, 1, 2, 3), first, error)) << error;
  ASSERT_TRUE(KeepReplay(dir.string(), r, When(5, 1, 2, 3), second, error)) << error;
  EXPECT_EQ(fs::path(first).filename(), "2026-12-05_010203_stage4_2500.replay");
  EXPECT_EQ(fs::path(second).filename(), "2026-12-05_010203_stage4_2500-2.replay");
  EXPECT_EQ(Names().size(), 2u) << "no side files left";
  Replay back;
  ASSERT_TRUE(back.Load(second, error)) << error;
  EXPECT_EQ(back.header.score, 2500);
  // A folder that cannot be made is told, not a crash.
  std::ofstream(dir / "file") << "x";
  EXPECT_FALSE(KeepReplay((dir / "file" / "replays").string(), r, When(5, 1, 2, 3), first, error));
  EXPECT_NE(error.find("replays folder"), std::string::npos) << error;
}

// The ranking copy holds the given bytes in a folder of its own, and that folder is gone once the
// copy leaves scope. Created with nullopt, its path must read back as no value, so "no ranking"
// differs from any byte content.
TEST_F(ReplayFolderTest, ARankingCopyIsPrivateAndGoesAway) {
  std::string folder;
  {
    PrivateRanking ranking;
    std::string error;
    ASSERT_TRUE(ranking.Create(std::string("abc"), error)) << error;
    folder = fs::path(ranking.Path()).parent_path().string();
    EXPECT_EQ(ReadRankingBytes(ranking.Path()), std::string("abc"));
  }
  EXPECT_FALSE(fs::exists(folder));
  PrivateRanking none;
  std::string error;
  ASSERT_TRUE(none.Create(std::nullopt, error)) << error;
  EXPECT_FALSE(ReadRankingBytes(none.Path()).has_value());
}

}  // namespace
