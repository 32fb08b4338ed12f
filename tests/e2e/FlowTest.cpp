// Whole flows of play through the real binary, as a player goes through them, read back from the
// frame trace. Each run happens in a folder of its own that links the game's pictures and sounds,
// so the ranking it saves never lands in the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "GameFolder.h"
#include "ProcessTools.h"
#include "records/SaveFile.h"

namespace {

namespace fs = std::filesystem;

// Scene numbers as the trace shows them.
enum Scene { kTitle = 0, kSelect = 1, kGame = 2, kRanking = 4, kNameEntry = 5 };

// A number or word after "key": in one trace line (the first occurrence).
std::string Field(const std::string& line, const std::string& key) {
  const auto at = line.find("\"" + key + "\":");
  if (at == std::string::npos) return "";
  const auto start = at + key.size() + 3;
  const auto end = line.find_first_of(",}", start);
  return line.substr(start, end - start);
}

// One frame of the trace, with the fields these flows look at.
struct Frame {
  std::string line;
  int scene = -1, stage = 0, screenCount = 0;
  long score = 0;
  bool trance = false, paused = false, readyActive = false, tallyActive = false, continueShown = false;
  bool gameOver = false;
  double x = 0, y = 0, slashEnergy = 0;
  int lives = 0, bombs = 0, power = 0, clearState = 0, chainTotal = 0, bestChain = 0, playerShots = 0;
  int enemiesAlive = 0, musicVolume = 0;
  int bossHp = 0;
  std::string music;   // "" when nothing plays
  std::string sounds;  // the effects started in the frame, as in the trace: "\"Beam\",\"T_Enter\""

  bool Sounded(const std::string& id) const { return sounds.find("\"" + id + "\"") != std::string::npos; }
  // The line without the fields that may differ between two frames of a still world: the frame
  // number, the pause flag, the effects, and the ship's blinking, which runs on in the draw.
  std::string World() const {
    std::string w = line.substr(line.find(",\"scene\":"));
    for (const char* key : {"\"paused\":", "\"invulnTimer\":"}) {
      const auto p = w.find(key);
      w.erase(p, w.find(',', p) - p);
    }
    return w.substr(0, w.find("\"sounds\":"));
  }
};

Frame ParseFrame(const std::string& line) {
  Frame f;
  f.line = line;
  auto num = [&](const char* key) { return std::stol(Field(line, key)); };
  auto flag = [&](const char* key) { return Field(line, key) == "true"; };
  f.scene = static_cast<int>(num("scene"));
  f.stage = static_cast<int>(num("stage"));
  f.screenCount = static_cast<int>(num("screenCount"));
  f.score = num("score");
  f.paused = flag("paused");
  f.trance = flag("trance");
  f.readyActive = flag("readyActive");
  f.tallyActive = flag("tallyActive");
  f.continueShown = flag("continueShown");
  f.gameOver = flag("gameOver");
  f.x = std::stod(Field(line, "x"));
  f.y = std::stod(Field(line, "y"));
  f.slashEnergy = std::stod(Field(line, "slashEnergy"));
  f.lives = static_cast<int>(num("lives"));
  f.bombs = static_cast<int>(num("bombs"));
  f.power = static_cast<int>(num("power"));
  f.clearState = static_cast<int>(num("clearState"));
  f.chainTotal = static_cast<int>(num("chainTotal"));
  f.bestChain = static_cast<int>(num("bestChain"));
  f.playerShots = static_cast<int>(num("playerShots"));
  f.enemiesAlive = static_cast<int>(num("enemiesAlive"));
  f.musicVolume = static_cast<int>(num("musicVolume"));
  f.bossHp = static_cast<int>(std::stol(Field(line.substr(line.find("\"boss\":")), "hp")));
  const std::string music = Field(line, "music");
  f.music = music.size() >= 2 ? music.substr(1, music.size() - 2) : "";
  const auto s = line.find("\"sounds\":[") + 10;
  f.sounds = line.substr(s, line.find(']', s) - s);
  return f;
}

using Trace = std::vector<Frame>;

// The first frame from `from` on where `test` holds, or -1.
int FirstFrame(const Trace& t, int from, const std::function<bool(const Frame&)>& test) {
  for (int f = from; f < static_cast<int>(t.size()); ++f)
    if (test(t[f])) return f;
  return -1;
}

// Every effect started in frames [from, to), as "frame id" lines in order.
std::vector<std::string> SoundLog(const Trace& t, int from, int to) {
  std::vector<std::string> log;
  for (int f = from; f < to && f < static_cast<int>(t.size()); ++f) {
    std::string s = t[f].sounds;
    for (size_t at = 0; (at = s.find('"', at)) != std::string::npos;) {
      const size_t end = s.find('"', at + 1);
      log.push_back(std::to_string(f) + " " + s.substr(at + 1, end - at - 1));
      at = end + 1;
    }
  }
  return log;
}

// A game folder (links to the build's Gra/ and Sound/, room for Save.sav) that plays scripts.
struct FlowFolder : GameFolder {
  // Runs `frames` headless frames of the script; the trace, one frame per entry. `output` gets
  // what the game printed.
  Trace Play(const std::string& script, int frames, std::string* output = nullptr) const {
    std::ofstream(*this / "input.txt") << script;
    const ShellResult r = Shell("cd '" + Path().string() + "' && timeout 300 '" VORTELLA_BINARY "' --headless --frames " +
                                std::to_string(frames) + " --input input.txt --trace trace.jsonl");
    const std::string& out = r.output;
    EXPECT_EQ(r.exitCode, 0) << out;
    if (output) *output = out;
    Trace t;
    std::ifstream f(*this / "trace.jsonl");
    for (std::string line; std::getline(f, line);) t.push_back(ParseFrame(line));
    EXPECT_EQ(t.size(), static_cast<size_t>(frames)) << out;
    return t;
  }
};

// One ranking record as the file keeps it.
struct Entry {
  int32_t name[3], score, chainTotal, bestChain, styleFlag, shipFlag;
};

void PutTable(int32_t (&fields)[SaveFile::kFields], const std::vector<Entry>& table) {
  for (size_t i = 0; i < table.size(); ++i) {
    const Entry& e = table[i];
    const int32_t record[8] = {e.name[0], e.name[1], e.name[2], e.score, e.chainTotal, e.bestChain, e.styleFlag,
                               e.shipFlag};
    for (int k = 0; k < 8; ++k) fields[i * 8 + k] = record[k];
  }
}

// ---------------------------------------------------------------------------------------------

// A first game: the studio logo and the title play out untouched, START, the select screen with
// the second ship and the second style, the demonstration (answered no, then yes), and stage 1.
TEST(Flow, NewPlayerGoesFromTheLogoThroughTheSelectScreenToStageOne) {
  const FlowFolder folder;
  const std::string script =
      "630-650 RETURN   # held from before the title's flash has faded\n"
      "700-730 Z        # START, once the menu has faded in\n"
      "870-875 RIGHT    # the second ship\n"
      "880-885 DOWN     # the style row\n"
      "890-895 RIGHT    # the second style\n"
      "920-925 Z        # confirm: the demonstration\n"
      "960 RIGHT        # no\n"
      "970-975 Z\n"
      "1020-1025 Z      # back on the choices: the demonstration again\n"
      "1060-1065 Z      # yes\n"
      "1430 V           # one cut in the stage\n";
  const Trace t = folder.Play(script, 1481);
  ASSERT_EQ(t.size(), 1481u);

  // The logo runs silent for 491 frames; the title music starts with the 492nd.
  for (int f = 0; f < 491; ++f) {
    ASSERT_EQ(t[f].scene, kTitle) << f;
    ASSERT_EQ(t[f].music, "") << f;
  }
  EXPECT_EQ(t[491].music, "bTitle");

  // Scenes only go forward: title, select, game.
  const int select = FirstFrame(t, 0, [](const Frame& f) { return f.scene != kTitle; });
  const int game = FirstFrame(t, 0, [](const Frame& f) { return f.scene == kGame; });
  ASSERT_EQ(select, 719) << "START takes 75 frames of menu fade-in after the prompt at 644";
  ASSERT_EQ(game, 1111) << "yes at 1060, then 51 frames of fade-out";
  for (int f = select; f < game; ++f) ASSERT_EQ(t[f].scene, kSelect) << f;
  for (int f = game; f < static_cast<int>(t.size()); ++f) ASSERT_EQ(t[f].scene, kGame) << f;
  EXPECT_EQ(t[select].music, "bSelect");

  // Every effect up to the stage: the start prompt takes Return only once the flash has faded
  // (line sweep 74 frames, flash 79), the select screen answers each key once.
  const std::vector<std::string> expected = {
      "644 T_Enter",     "719 Menu",    "870 LRKirikae", "880 UDKirikae", "890 LRKirikae", "920 T_Enter",
      "960 LRKirikae",   "970 Canncel", "1020 T_Enter",  "1060 Beam",     "1060 T_Enter",
  };
  EXPECT_EQ(SoundLog(t, 0, 1430), expected);

  // The demonstration ship fires on its own; answering no resets the ship and closes the panel.
  EXPECT_GT(t[960].playerShots, 0);
  EXPECT_EQ(t[975].playerShots, 0);
  // The second style sets out with 3 bombs instead of 4, fixed only by the final yes.
  EXPECT_EQ(t[1059].bombs, 4);
  EXPECT_EQ(t[1060].bombs, 3);

  // Stage 1 opens with its music and its 306-frame banner, the clock at 0.
  const Frame& first = t[game];
  EXPECT_EQ(first.stage, 1);
  EXPECT_EQ(first.music, "b01");
  EXPECT_EQ(first.screenCount, 0);
  EXPECT_EQ(first.lives, 3);
  EXPECT_EQ(first.bombs, 3);
  for (int f = game; f <= game + 305; ++f) {
    ASSERT_TRUE(t[f].readyActive) << f;
    ASSERT_EQ(t[f].screenCount, 0) << f;
  }
  EXPECT_FALSE(t[game + 306].readyActive);

  // The second ship's swords: a cut costs 20 and comes back at 0.3 a frame (the first ship's at 0.4).
  EXPECT_EQ(t[1429].slashEnergy, 120.0);
  EXPECT_EQ(t[1430].slashEnergy, 100.0);
  EXPECT_TRUE(t[1430].Sounded("Slash"));
  EXPECT_NEAR(t[1480].slashEnergy, 115.0, 0.1);
}

// A lost game: every life goes, the continue prompt is answered with give-up, the game-over
// picture, a three-letter name, the ranking, and back to the title. The ranking file gets the
// new record in its place among the older ones.
TEST(Flow, GameOverLeadsThroughNameEntryToTheRankingAndTheSaveFile) {
  const FlowFolder folder;
  const std::vector<Entry> before = {
      {{19, 14, 15}, 9000000, 120, 30, 1, 0},  // TOP
      {{19, 22, 14}, 2000000, 80, 12, 0, 1},   // TWO
      {{11, 14, 22}, 3, 1, 1, 0, 0},           // LOW
      {{11, 14, 22}, 2, 0, 0, 1, 1},
      {{14, 20, 19}, 1, 0, 0, 0, 0},           // OUT: pushed off the table
  };
  int32_t fields[SaveFile::kFields] = {};
  PutTable(fields, before);
  const SaveFile save((folder / "Save.sav").string());
  ASSERT_TRUE(save.Write(fields));

  const std::string script =
      "0 LCONTROL 1\n"
      "306-600 Z X      # shoot and detonate for a while, then sit still\n"
      "1170 Z           # ignored: the prompt is still fading in (else it would continue)\n"
      "1200-1300 DOWN   # give up\n"
      "1250 Z\n"
      "1280 Z           # ignored: the game-over picture is still fading in\n"
      "1340 Z\n"
      "1360 DOWN        # ignored: the name entry is still fading in\n"
      "1440 DOWN        # name: C\n"
      "1455 DOWN\n"
      "1470 RIGHT\n"
      "1485 UP          # 9, by wrapping below A\n"
      "1500 RIGHT\n"
      "1515 DOWN        # B\n"
      "1530 RETURN\n"
      "1740 RETURN      # the ranking, back to the title\n";
  const Trace t = folder.Play(script, 1760);
  ASSERT_EQ(t.size(), 1760u);

  // Four hits with nothing in reserve; the last explosion ends with the prompt, and the world
  // stops while it is up. The prompt takes no key for 63 frames.
  const int prompt = FirstFrame(t, 0, [](const Frame& f) { return f.continueShown; });
  ASSERT_GE(prompt, 1170 - 62) << "the last life went too early for the script";
  ASSERT_LE(prompt, 1250 - 63) << "the last life went too late for the script";
  EXPECT_EQ(t[prompt].lives, 0);
  const long finalScore = t[prompt].score;
  const int chainTotal = t[prompt].chainTotal, bestChain = t[prompt].bestChain;
  EXPECT_GT(finalScore, 3);
  EXPECT_GT(chainTotal, 0) << "the detonations made a chain";
  for (int f = prompt; f < 1340; ++f) {
    ASSERT_EQ(t[f].scene, kGame) << f;
    ASSERT_EQ(t[f].screenCount, t[prompt].screenCount) << f;
    ASSERT_EQ(t[f].score, finalScore) << f;
    ASSERT_EQ(t[f].x, t[prompt].x) << f;
    ASSERT_EQ(t[f].lives, 0) << "give-up is not a continue; frame " << f;
  }
  // Give up; the game-over picture takes the confirm key only when it has faded in (63 frames).
  EXPECT_EQ(FirstFrame(t, 0, [](const Frame& f) { return f.gameOver; }), 1250);
  EXPECT_EQ(FirstFrame(t, 0, [](const Frame& f) { return f.scene != kGame; }), 1340);
  EXPECT_EQ(t[1340].scene, kNameEntry);

  // The name entry waits for its fade-in; each key is one step; confirming starts the ranking
  // music, and the ranking follows once the bars have closed (64 frames) and the screen has
  // faded out (85).
  const std::vector<std::string> keys = {"1440 UDKirikae", "1455 UDKirikae", "1470 LRKirikae", "1485 UDKirikae",
                                         "1500 LRKirikae", "1515 UDKirikae", "1530 UDKirikae", "1530 LRKirikae"};
  EXPECT_EQ(SoundLog(t, 1340, 1700), keys);
  EXPECT_NE(t[1529].music, "bRanking");
  EXPECT_EQ(t[1530].music, "bRanking");
  EXPECT_EQ(FirstFrame(t, 1340, [](const Frame& f) { return f.scene != kNameEntry; }), 1680);
  EXPECT_EQ(t[1680].scene, kRanking);

  // Return leaves the ranking for the title, with a fresh game behind it.
  EXPECT_EQ(FirstFrame(t, 1680, [](const Frame& f) { return f.scene != kRanking; }), 1740);
  const Frame& back = t[1740];
  EXPECT_EQ(back.scene, kTitle);
  EXPECT_EQ(back.music, "bTitle");
  EXPECT_TRUE(back.Sounded("Canncel"));
  EXPECT_EQ(back.score, 0);
  EXPECT_EQ(back.stage, 1);
  EXPECT_FALSE(back.gameOver);
  EXPECT_FALSE(back.continueShown);

  // The file: the new record third (TOP and TWO stay above it), the lower ones one place down,
  // the last one gone. Both choices were the first options: flags 0.
  std::vector<Entry> after = before;
  after.insert(after.begin() + 2, Entry{{2, 35, 1}, static_cast<int32_t>(finalScore), chainTotal, bestChain, 0, 0});
  after.pop_back();
  int32_t expected[SaveFile::kFields] = {};
  PutTable(expected, after);
  int32_t read[SaveFile::kFields] = {};
  ASSERT_EQ(save.Read(read), SaveFile::ReadResult::Ok);
  for (int i = 0; i < SaveFile::kFields; ++i)
    EXPECT_EQ(read[i], expected[i]) << "record " << i / 8 << " field " << i % 8;
  EXPECT_EQ(fs::file_size(folder / "Save.sav"), 160u);
  EXPECT_FALSE(fs::exists(folder / "Save.sav.tmp"));
  EXPECT_FALSE(fs::exists(folder / "Save.sav.bak")) << "a whole table needs no backup";
}

// The ranking from the title menu and back; the title comes back with its menu open and the
// cursor on START.
TEST(Flow, RankingFromTheTitleMenuAndBack) {
  const FlowFolder folder;
  const std::string script =
      "0 RETURN         # skip the logo\n"
      "150-170 RETURN   # the start prompt\n"
      "240 DOWN         # RANKING\n"
      "260-262 Z\n"
      "270-315 X        # back, held through the ranking's fade-in\n"
      "311-330 Z        # held through the title's lock\n";
  const Trace t = folder.Play(script, 340);
  ASSERT_EQ(t.size(), 340u);

  EXPECT_EQ(t[0].music, "bTitle") << "Return ends the logo at once";
  const std::vector<std::string> expected = {"153 T_Enter", "240 T_Kirikae", "260 Menu", "310 Canncel", "318 Menu"};
  EXPECT_EQ(SoundLog(t, 0, 340), expected);

  for (int f = 0; f < 260; ++f) ASSERT_EQ(t[f].scene, kTitle) << f;
  // The ranking with its music; the back key waits for its 50-frame fade-in.
  for (int f = 260; f < 310; ++f) {
    ASSERT_EQ(t[f].scene, kRanking) << f;
    ASSERT_EQ(t[f].music, "bRanking") << f;
  }
  // The title, its music again; the held Z acts once the lock has run out, on START.
  for (int f = 310; f < 318; ++f) {
    ASSERT_EQ(t[f].scene, kTitle) << f;
    ASSERT_EQ(t[f].music, "bTitle") << f;
  }
  EXPECT_EQ(t[318].scene, kSelect);
  EXPECT_EQ(t[318].music, "bSelect");
}

// Return pauses play and freezes the world, keys and all; Return again resumes it. Not while the
// stage banner shows; held, it toggles every 21 frames.
TEST(Flow, PauseFreezesPlayUntilResumed) {
  const FlowFolder folder;
  const std::string script =
      "0 LCONTROL 1\n"
      "100 RETURN        # refused: the banner is up\n"
      "600 RETURN        # pause\n"
      "620-760 LEFT Z    # flying and shooting, paused and then not\n"
      "700 RETURN        # resume\n"
      "900-960 RETURN    # held\n";
  const Trace t = folder.Play(script, 1000);
  ASSERT_EQ(t.size(), 1000u);

  for (int f = 0; f < 600; ++f) ASSERT_FALSE(t[f].paused) << f;
  // Paused from 600 to 699: nothing of the world changes, no effect starts.
  ASSERT_GT(t[600].enemiesAlive, 0) << "nothing on screen to freeze";
  for (int f = 600; f <= 700; ++f) {
    ASSERT_EQ(t[f].paused, f < 700) << f;
    ASSERT_EQ(t[f].World(), t[600].World()) << "frame " << f;
    ASSERT_EQ(t[f].sounds, "") << f;
  }
  // Resumed: the held keys act at once.
  EXPECT_EQ(t[701].x, t[700].x - 4);
  EXPECT_TRUE(t[701].Sounded("Beam"));
  EXPECT_GT(t[701].playerShots, 0);
  EXPECT_NE(t[701].World(), t[700].World());

  // Held Return: paused at 900, resumed at 921, paused at 942, and it stays so.
  for (int f = 880; f < 1000; ++f) {
    const bool paused = (f >= 900 && f < 921) || f >= 942;
    ASSERT_EQ(t[f].paused, paused) << f;
  }
  EXPECT_EQ(t[999].World(), t[942].World());
}

// A boss killed: the ship's explosion ends, the ship flies off, the tally adds its bonuses, and
// stage 2 opens with its banner and music. The player picks the second style (the longer
// Trance), charges the power gauge full before the boss comes, and meets it in Trance, shooting
// and cutting from close below, with a bomb now and then.
TEST(Flow, BossKillLeadsThroughTheTallyToStageTwo) {
  const FlowFolder folder;
  std::string script =
      "0 LCONTROL S        # the select screen\n"
      "150 DOWN\n"
      "155 RIGHT           # the second style\n"
      "185 Z\n"
      "225 Z               # yes: stage 1\n"
      "280-281 LCONTROL B  # straight to the boss\n"
      "583-584 LEFT\n"
      "585-620 UP          # close below the boss's path\n"
      "583-1495 A          # charge whenever the swords are full\n"
      "672 C               # a bomb through the last wave\n"
      "1502 C              # Trance\n"
      "1502-3460 Z         # shoot; also skips the tally's counting\n";
  for (int f = 1502; f < 2700; f += 30) script += std::to_string(f) + " V\n";
  for (int f = 1900; f < 2700; f += 88) script += std::to_string(f) + " C\n";
  const Trace t = folder.Play(script, 3460);
  ASSERT_EQ(t.size(), 3460u);

  const int stage = FirstFrame(t, 0, [](const Frame& f) { return f.scene == kGame; });
  ASSERT_GT(stage, 0);
  EXPECT_EQ(t[stage].music, "b01");
  const int boss = FirstFrame(t, stage, [](const Frame& f) { return f.music == "bBoss1"; });
  ASSERT_GT(boss, 0) << "the boss never came";
  ASSERT_EQ(t[1501].power, 10) << "the gauge was not full when the boss arrived";
  EXPECT_TRUE(t[1502].trance);

  const int killed = FirstFrame(t, boss, [](const Frame& f) { return f.bossHp <= 0; });
  ASSERT_GT(killed, 0) << "the boss still had " << t.back().bossHp << " hit points";
  // The death sequence plays out before the ship turns for the exit.
  const int exit = FirstFrame(t, killed, [](const Frame& f) { return f.clearState == 1; });
  ASSERT_GT(exit, killed);
  EXPECT_GT(exit - killed, 400);
  EXPECT_LT(exit - killed, 700);
  const int up = FirstFrame(t, exit, [](const Frame& f) { return f.clearState == 2; });
  ASSERT_GT(up, exit);

  // The tally starts in the frame the ship is 200 pixels above the screen, with its music at full
  // volume again after the fade of the exit.
  const int tally = FirstFrame(t, up, [](const Frame& f) { return f.tallyActive; });
  ASSERT_GT(tally, up);
  EXPECT_LT(t[tally].y, -200.0);
  EXPECT_GE(t[tally - 1].y, -200.0);
  EXPECT_EQ(t[tally].music, "bResult");
  EXPECT_LT(t[tally - 1].musicVolume, 0);
  EXPECT_EQ(t[tally].musicVolume, 100);
  EXPECT_EQ(t[tally].stage, 1);

  // The bonuses: bombs (2n - 1) x 10000, lives x 15000, chain total x 200.
  const Frame& at = t[tally];
  const long bombBonus = at.bombs < 1 ? 0 : (2L * at.bombs - 1) * 10000;
  const long expected = at.score + bombBonus + at.lives * 15000L + at.chainTotal * 200L;

  // With Z held the counting is skipped when the strips have met (80 frames); 100 frames of hold
  // and 85 of fade-out later, stage 2 begins.
  const int next = FirstFrame(t, tally, [](const Frame& f) { return !f.tallyActive; });
  ASSERT_GT(next, 0) << "the tally never ended";
  EXPECT_EQ(next - tally, 265);
  for (int f = tally; f < next; ++f) ASSERT_EQ(t[f].stage, 1) << f;
  const Frame& two = t[next];
  EXPECT_EQ(two.stage, 2);
  EXPECT_EQ(two.scene, kGame);
  EXPECT_TRUE(two.readyActive);
  EXPECT_EQ(two.music, "b02");
  EXPECT_EQ(two.screenCount, 0);
  EXPECT_EQ(two.clearState, 0);
  EXPECT_EQ(two.x, 300);
  EXPECT_EQ(two.y, 400);
  EXPECT_EQ(two.lives, at.lives) << "lives and bombs carry over";
  EXPECT_EQ(two.bombs, at.bombs);
  EXPECT_EQ(two.score, expected);
  for (int f = next; f < static_cast<int>(t.size()); ++f) ASSERT_TRUE(t[f].readyActive) << f;
}

}  // namespace
