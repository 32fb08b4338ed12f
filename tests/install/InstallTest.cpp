// The game installed as a Linux package would install it, and played from there: data found
// beside the binary, the ranking kept under XDG_DATA_HOME, the desktop files valid.
#include <gtest/gtest.h>

#include "ProcessTools.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "harness/Options.h"
#include "records/SaveFile.h"

namespace {

namespace fs = std::filesystem;

using Result = ShellResult;

std::set<std::string> FileNames(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) names.insert(e.path().filename().string());
  return names;
}

bool IsEmptyFolder(const fs::path& folder) { return fs::is_directory(folder) && fs::is_empty(folder); }

// What the game says when a picture or sound did not load, or when it found no data.
const char* const kTroubleWords[] = {"cannot", "missing", "there is no", "found no", "left out"};

std::string Trouble(const std::string& output) {
  for (const char* w : kTroubleWords)
    if (output.find(w) != std::string::npos) return w;
  return "";
}

// One install of this build into a temporary prefix, shared by the tests of a process.
class Installed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Each test may run in a process of its own, side by side with the others.
    root_ = fs::path(::testing::TempDir()) / ("vortella_install_" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    install_ = Shell(ShellQuote(VORTELLA_CMAKE) + " --install " + ShellQuote(VORTELLA_BUILD_DIR) + " --prefix " +
                     ShellQuote(root_ / "prefix"));
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  void SetUp() override { ASSERT_EQ(install_.exitCode, 0) << install_.output; }

  static fs::path Prefix(const std::string& sub = "") { return root_ / "prefix" / sub; }
  // A new empty folder under the test's root.
  static fs::path Folder(const std::string& name) {
    fs::remove_all(root_ / name);
    fs::create_directories(root_ / name);
    return root_ / name;
  }
  // Runs `binary` from `cwd` with HOME and XDG_DATA_HOME set.
  static Result Play(const fs::path& binary, const fs::path& cwd, const fs::path& home, const fs::path& xdg,
                     const std::string& options) {
    return Shell("cd " + ShellQuote(cwd) + " && HOME=" + ShellQuote(home) + " XDG_DATA_HOME=" + ShellQuote(xdg) +
                 " SDL_AUDIODRIVER=dummy timeout 300 " + ShellQuote(binary) + " --headless " + options);
  }

  static fs::path root_;
  static Result install_;
};
fs::path Installed::root_;
Result Installed::install_;

TEST_F(Installed, LaysOutTheBinaryDataAndDesktopFiles) {
  struct stat st;
  ASSERT_EQ(stat(Prefix("bin/vortella").c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IXUSR);
  for (const char* sub : {"Gra", "Sound"}) {
    const auto built = FileNames(fs::path(VORTELLA_GAME_DIR) / sub);
    EXPECT_FALSE(built.empty()) << sub;
    EXPECT_EQ(FileNames(Prefix("share/vortella") / sub), built) << sub;
  }
  for (const char* file : {"share/applications/org.vortella.Vortella.desktop",
                           "share/metainfo/org.vortella.Vortella.metainfo.xml", "share/man/man6/vortella.6",
                           "share/icons/hicolor/scalable/apps/vortella.svg"})
    EXPECT_TRUE(fs::is_regular_file(Prefix(file))) << file;
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const std::string n = std::to_string(size);
    EXPECT_EQ(PngSize(Prefix("share/icons/hicolor/" + n + "x" + n + "/apps/vortella.png")), std::make_pair(size, size))
        << n;
  }
}

TEST_F(Installed, DesktopEntryAndMetadataPassTheirValidators) {
  for (const char* tool : {"desktop-file-validate", "appstreamcli"})
    ASSERT_EQ(Shell(std::string("command -v ") + tool).exitCode, 0) << tool << " is missing: run scripts/deps";
  const Result desktop =
      Shell("desktop-file-validate " + ShellQuote(Prefix("share/applications/org.vortella.Vortella.desktop")));
  EXPECT_EQ(desktop.exitCode, 0) << desktop.output;
  EXPECT_EQ(desktop.output, "") << "warnings count too";
  const Result meta =
      Shell("appstreamcli validate --no-net " + ShellQuote(Prefix("share/metainfo/org.vortella.Vortella.metainfo.xml")));
  EXPECT_EQ(meta.exitCode, 0) << meta.output;
  // The installed tree as a whole: the metadata's desktop entry and icon are where it says.
  const Result tree = Shell("appstreamcli validate-tree --no-net " + ShellQuote(Prefix()));
  EXPECT_EQ(tree.exitCode, 0) << tree.output;
}

TEST_F(Installed, ManualPageListsEveryOption) {
  const std::string page = ReadText(Prefix("share/man/man6/vortella.6"));
  std::istringstream usage(kUsage);
  for (std::string word; usage >> word;) {
    if (word.rfind("--", 0) != 0) continue;
    const std::string escaped = "\\-\\-" + word.substr(2);
    EXPECT_NE(page.find(escaped), std::string::npos) << word << " is not in the manual page";
  }
}

// From an empty folder: every picture and sound found, a whole game through the name entry,
// the ranking saved in a private folder under XDG_DATA_HOME, nothing written anywhere else.
TEST_F(Installed, PlaysFromAnyFolderAndKeepsTheRankingUnderXdgDataHome) {
  const fs::path cwd = Folder("play"), home = Folder("home"), io = Folder("io");
  const fs::path xdg = root_ / "xdg" / "data";  // does not exist yet
  std::ofstream(io / "input.txt") << "0 LCONTROL 1\n"
                                     "306-600 Z X\n"
                                     "1200-1300 DOWN   # give up at the continue prompt\n"
                                     "1250 Z\n"
                                     "1340 Z           # past the game-over picture\n"
                                     "1440 DOWN        # name: C\n"
                                     "1455 DOWN\n"
                                     "1470 RIGHT\n"
                                     "1485 UP          # 9\n"
                                     "1500 RIGHT\n"
                                     "1515 DOWN        # B\n"
                                     "1530 RETURN\n";
  const Result r = Play(Prefix("bin/vortella"), cwd, home, xdg,
                        "--frames 1700 --input " + ShellQuote(io / "input.txt") + " --trace " + ShellQuote(io / "trace.jsonl"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(Trouble(r.output), "") << r.output;

  // The run went through the name entry (scene 5) to the ranking (scene 4).
  std::ifstream trace(io / "trace.jsonl");
  bool named = false, ranked = false;
  for (std::string line; std::getline(trace, line);) {
    if (line.find("\"scene\":5,") != std::string::npos) named = true;
    if (named && line.find("\"scene\":4,") != std::string::npos) ranked = true;
  }
  EXPECT_TRUE(named && ranked) << "the script no longer reaches the ranking";

  const fs::path folder = xdg / "vortella";
  int32_t fields[SaveFile::kFields] = {};
  ASSERT_EQ(SaveFile((folder / "Save.sav").string()).Read(fields), SaveFile::ReadResult::Ok);
  EXPECT_EQ(fields[0], 2);   // C
  EXPECT_EQ(fields[1], 35);  // 9
  EXPECT_EQ(fields[2], 1);   // B
  EXPECT_GT(fields[3], 0) << "the score";
  EXPECT_EQ(FileNames(folder), std::set<std::string>{"Save.sav"});
  struct stat st;
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  EXPECT_TRUE(IsEmptyFolder(cwd)) << "the working directory got files";
  EXPECT_TRUE(IsEmptyFolder(home)) << "HOME got files although XDG_DATA_HOME was set";
}

// Packagers stage the install under DESTDIR: everything lands there, and the staged game runs.
TEST_F(Installed, DestdirStagesTheWholeInstall) {
  const fs::path stage = Folder("stage");
  const std::string prefix = "/vortella-staged-prefix";
  const Result install = Shell("DESTDIR=" + ShellQuote(stage) + " " + ShellQuote(VORTELLA_CMAKE) + " --install " +
                               ShellQuote(VORTELLA_BUILD_DIR) + " --prefix " + prefix);
  ASSERT_EQ(install.exitCode, 0) << install.output;
  EXPECT_FALSE(fs::exists(prefix)) << "the install escaped DESTDIR";
  const fs::path staged = stage / prefix.substr(1);
  for (const char* file : {"bin/vortella", "share/vortella/Gra", "share/vortella/Sound",
                           "share/applications/org.vortella.Vortella.desktop",
                           "share/metainfo/org.vortella.Vortella.metainfo.xml", "share/man/man6/vortella.6",
                           "share/icons/hicolor/48x48/apps/vortella.png"})
    EXPECT_TRUE(fs::exists(staged / file)) << file;

  const fs::path cwd = Folder("staged_play");
  const Result r = Play(staged / "bin/vortella", cwd, Folder("staged_home"), root_ / "staged_xdg", "--frames 60");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(Trouble(r.output), "") << r.output;
  EXPECT_TRUE(IsEmptyFolder(cwd));
}

// A binary with no data beside it, started from a folder without data: it still runs and says
// where it looked.
TEST_F(Installed, WithoutDataAnywhereStderrNamesBothPlaces) {
  const fs::path lone = Folder("lone");
  fs::create_directories(lone / "bin");
  fs::copy_file(Prefix("bin/vortella"), lone / "bin/vortella");
  fs::permissions(lone / "bin/vortella", fs::perms::owner_all);
  const fs::path cwd = Folder("nowhere");
  const Result r = Play(lone / "bin/vortella", cwd, Folder("lone_home"), root_ / "lone_xdg", "--frames 5");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find(cwd.string()), std::string::npos) << r.output;
  EXPECT_NE(r.output.find((lone / "share/vortella").string()), std::string::npos) << r.output;
}

}  // namespace
