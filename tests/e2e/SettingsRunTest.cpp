// The settings file in real runs of the game: bindings seen as the designed keys, damaged files,
// scripted runs that ignore the player's file, and the full-screen keys in a real window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameFolder.h"
#include "ProcessTools.h"

namespace fs = std::filesystem;

namespace {

// Each test runs in a process of its own, side by side with the others: names carry the process id.
std::string Temp(const std::string& name) {
  return ::testing::TempDir() + "vortella_settings_" + std::to_string(getpid()) + "_" + name;
}

std::string Write(const std::string& name, const std::string& text) {
  const std::string path = Temp(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// The trace of a headless run of `frames` frames playing `script`, with extra options.
std::string Trace(const std::string& script, const std::string& options = "", int frames = 400) {
  static int runs = 0;
  const std::string input = Write("script" + std::to_string(runs) + ".txt", script);
  const std::string trace = Temp("trace" + std::to_string(runs++) + ".jsonl");
  const ShellResult r = Shell("cd '" VORTELLA_GAME_DIR "' && '" VORTELLA_BINARY "' --headless --frames " +
                              std::to_string(frames) + " --input '" + input + "' --trace '" + trace + "' " + options);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  return ReadText(trace);
}

TEST(SettingsRun, BoundKeysPlayAsTheDesignedOnesAndTheDesignedOnesDoNothing) {
  const struct {
    const char* file;
    const char* bound;     // the script with the bound key
    const char* designed;  // the same with the designed key, played with no settings
    const char* unbound;   // the designed key, which with the file plays as `nothing`
    const char* nothing;
  } cases[] = {
      // in play: the shot
      {"key.shot = J\n", "0 LCONTROL 1\n30-400 J\n", "0 LCONTROL 1\n30-400 Z\n", "0 LCONTROL 1\n30-400 Z\n",
       "0 LCONTROL 1\n"},
      // in the menus: Return skips the title's logo
      {"key.pause = P\n", "100-110 P\n", "100-110 RETURN\n", "100-110 RETURN\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string settings = "--settings '" + Write("bound.ini", c.file) + "'";
    const std::string designed = Trace(c.designed);
    const std::string nothing = Trace(c.nothing);
    ASSERT_FALSE(designed.empty());
    ASSERT_NE(designed, nothing) << "the key must change the run for the test to mean anything";
    EXPECT_EQ(Trace(c.bound, settings), designed);
    EXPECT_EQ(Trace(c.unbound, settings), nothing);
  }
}

TEST(SettingsRun, ADamagedFileIsReportedByLineAndPlaysWithTheDefaults) {
  const std::string file = Write("damaged.ini", std::string("\xEF\xBB\xBFkey.shot = ESCAPE\r\nkey.shot = C\n") +
                                                    std::string(1, '\0') + std::string(5000, '\xFF') +
                                                    "\nmusic_volume = loud\nwhat\n");
  const std::string script = Write("fire.txt", "0 LCONTROL 1\n30-400 Z\n");
  const ShellResult r = Shell("cd '" VORTELLA_GAME_DIR "' && '" VORTELLA_BINARY "' --headless --frames 400 --input '" +
                              script + "' --trace '" + Temp("damaged.jsonl") + "' --settings '" + file + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  for (const char* line : {"damaged.ini line 1: ESCAPE cannot be bound", "damaged.ini line 2: it would leave bomb",
                           "damaged.ini line 3: the line is too long", "damaged.ini line 4: music_volume must be",
                           "damaged.ini line 5: not a \"name = value\" line"})
    EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
  EXPECT_EQ(ReadText(Temp("damaged.jsonl")), Trace("0 LCONTROL 1\n30-400 Z\n"));
}

TEST(SettingsRun, ScriptedRunsIgnoreThePlayersFile) {
  // A game folder of its own whose vortella.ini binds the shot to J.
  const GameFolder dir;
  std::ofstream(dir / "vortella.ini") << "key.shot = J\nbogus line\n";
  std::ofstream(dir / "fire.txt") << "0 LCONTROL 1\n30-400 Z\n";
  const ShellResult r = Shell("cd '" + dir.Path().string() + "' && '" VORTELLA_BINARY
                              "' --headless --frames 400 --input fire.txt --trace trace.jsonl");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.find("vortella.ini"), std::string::npos) << "the file is not even read\n" << r.output;
  EXPECT_EQ(ReadText((dir / "trace.jsonl").string()), Trace("0 LCONTROL 1\n30-400 Z\n"));
}

TEST(SettingsRun, FullScreenKeysSwitchTheWindowAndAreRemembered) {
  if (Shell("command -v xvfb-run && command -v xdotool").exitCode != 0)
    GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  const std::string file = Write("display.ini", "window_scale = 1\n");
  const std::string script = Write("idle.txt", "");
  // F11 and Alt+Return each switch and save: two switches end where the run began, in a rewritten file.
  const std::string play = Write(
      "display.sh",
      "'" VORTELLA_BINARY "' --windowed --input '" + script + "' --frames 400 --settings '" + file +
          "' & pid=$!\n"
          "for i in $(seq 100); do xdotool search --name '^VORTELLA$' >/dev/null 2>&1 && break; sleep 0.1; done\n"
          "sleep 1; wid=$(xdotool search --name '^VORTELLA$' | tail -n 1); xdotool windowfocus --sync \"$wid\"\n"
          "xdotool key F11; sleep 0.5; xdotool key alt+Return\n"
          "wait $pid\n");
  const ShellResult r = Shell("cd '" VORTELLA_GAME_DIR "' && SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s "
                              "'-screen 0 800x600x24' sh '" + play + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const std::string kept = ReadText(file);
  EXPECT_NE(kept.find("\nfullscreen = no\n"), std::string::npos) << kept << r.output;
  EXPECT_NE(kept.find("\nwindow_scale = 1\n"), std::string::npos) << kept;
}

}  // namespace
