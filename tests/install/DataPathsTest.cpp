// Where the game looks for its data and keeps the player's files, decided at start.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchDir.h"
#include "platform/DataPaths.h"
#include "records/FileFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs with `folder` as the working directory for the scope's lifetime.
class WorkingDirectory {
 public:
  // Saves the old working directory in before_ before switching, and the destructor restores it,
  // so an ASSERT that leaves the test early still puts the process back where it began.
  // fs::current_path throws filesystem_error if `folder` does not exist.
  explicit WorkingDirectory(const fs::path& folder) : before_(fs::current_path()) { fs::current_path(folder); }
  ~WorkingDirectory() { fs::current_path(before_); }

 private:
  fs::path before_;
};

// An absolute XDG_DATA_HOME wins and gets "vortella/" appended without doubling a trailing slash:
// "/x/data/" gives "/x/data/vortella/". An empty, unset or relative one falls back to HOME plus
// ".local/share/vortella/". With neither usable the answer is empty, meaning the working
// directory.
TEST(DataPaths, PlayerFolderOfAnInstalledGameFollowsXdgThenHome) {
  const struct {
    const char *xdg, *home, *expected;
  } cases[] = {
      {"/x/data", "/home/p", "/x/data/vortella/"},
      {"/x/data/", "/home/p", "/x/data/vortella/"},
      {"", "/home/p", "/home/p/.local/share/vortella/"},
      {nullptr, "/home/p/", "/home/p/.local/share/vortella/"},
      {"relative/data", "/home/p", "/home/p/.local/share/vortella/"},  // only absolute paths count
      {nullptr, nullptr, ""},
      {"", "", ""},
  };
  // The message names the failing pair, printing "(unset)" for a null pointer because streaming a
  // null char* is undefined.
  for (const auto& c : cases)
    EXPECT_EQ(InstalledPlayerFolder(c.xdg, c.home), c.expected)
        << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
}

TEST(DataPaths, InstalledDataSitsBesideTheBinaryFolder) {
  // The data folder is the binary's folder's parent plus "share/vortella/". The "." in
  // "/usr/bin/./vortella" does not count as a level, so it still maps to "/usr/share/vortella/".
  // An empty path gives an empty folder.
  EXPECT_EQ(InstalledDataFolder("/opt/game/bin/vortella"), "/opt/game/share/vortella/");
  EXPECT_EQ(InstalledDataFolder("/usr/bin/./vortella"), "/usr/share/vortella/");
  EXPECT_EQ(InstalledDataFolder(""), "");
}

// The working directory wins when it has both folders; then the install; else the working
// directory again, with a warning naming both places.
TEST(DataPaths, WorkingDirectoryFirstThenTheInstall) {
  // Layout: a prefix holding an install with both Gra and Sound, "full" with both, "half" with
  // only Gra, and "empty" with neither. The xdg folder is never created here.
  const ScratchDir s;
  const std::string exe = (s / "prefix/bin/vortella").string();
  const std::string installed = (s / "prefix/share/vortella/").string();
  fs::create_directories(s / "prefix/share/vortella/Gra");
  fs::create_directories(s / "prefix/share/vortella/Sound");
  fs::create_directories(s / "full/Gra");
  fs::create_directories(s / "full/Sound");
  fs::create_directories(s / "half/Gra");
  fs::create_directories(s / "empty");
  const std::string xdg = (s / "xdg").string();

  {
    // Both Gra and Sound are in the working directory, so both folders come back empty, meaning
    // paths relative to it.
    WorkingDirectory cwd(s / "full");
    const DataPaths p = ResolveDataPaths(exe, xdg.c_str(), "/home/p");
    EXPECT_EQ(p.dataFolder, "");
    EXPECT_EQ(p.playerFolder, "") << "a game run from its folder keeps its files there";
    EXPECT_EQ(p.warning, "");
  }
  // "half" counts as having no data: both subfolders are needed before the working directory is
  // chosen.
  for (const char* folder : {"empty", "half"}) {
    WorkingDirectory cwd(s / folder);
    const DataPaths p = ResolveDataPaths(exe, xdg.c_str(), "/home/p");
    EXPECT_EQ(p.dataFolder, installed) << folder;
    EXPECT_EQ(p.playerFolder, xdg + "/vortella/") << folder;
    EXPECT_EQ(p.warning, "") << folder;
    EXPECT_FALSE(fs::exists(s / "xdg")) << "nothing is made before a file is written";
  }
  {
    WorkingDirectory cwd(s / "empty");
    // With neither XDG_DATA_HOME nor HOME there is no player folder to use, so it stays empty and
    // the warning says files go to the working directory.
    const DataPaths p = ResolveDataPaths(exe, nullptr, nullptr);
    EXPECT_EQ(p.dataFolder, installed);
    EXPECT_EQ(p.playerFolder, "");
    EXPECT_NE(p.warning.find("working directory"), std::string::npos) << p.warning;
  }
  {
    WorkingDirectory cwd(s / "empty");
    // This binary has no share folder beside it, and the working directory has no data either.
    const std::string lone = (s / "elsewhere/bin/vortella").string();
    const DataPaths p = ResolveDataPaths(lone, xdg.c_str(), "/home/p");
    EXPECT_EQ(p.dataFolder, "");
    EXPECT_EQ(p.playerFolder, "");
    EXPECT_NE(p.warning.find((s / "empty").string()), std::string::npos) << p.warning;
    EXPECT_NE(p.warning.find((s / "elsewhere/share/vortella").string()), std::string::npos) << p.warning;
  }
}

// MakeFolderFor creates every missing parent of the file with mode 0700, but never the file
// itself.
TEST(FileFolder, MissingFoldersAreMadePrivateOnlyWhenAFileIsWritten) {
  const ScratchDir s;
  const fs::path file = s / "a/b/vortella/Save.sav";
  ASSERT_TRUE(MakeFolderFor(file.string()));
  for (const fs::path& made : {s / "a", s / "a/b", s / "a/b/vortella"}) {
    struct stat st;
    ASSERT_EQ(stat(made.c_str(), &st), 0) << made;
    // Masking with 0777 keeps only the permission bits, so the type bits of st_mode do not spoil
    // the comparison.
    EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
  }
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(MakeFolderFor(file.string())) << "an existing folder is fine";

  // A file where a folder should be: refused, nothing else touched.
  std::ofstream(s / "blocker") << "x";
  EXPECT_FALSE(MakeFolderFor((s / "blocker/vortella/Save.sav").string()));
  EXPECT_TRUE(fs::is_regular_file(s / "blocker"));

  // The working directory moves into the scratch folder. A bare file name has no folder part, so
  // there is nothing to make and the call succeeds.
  WorkingDirectory cwd(s / "a");
  EXPECT_TRUE(MakeFolderFor("Save.sav"));
}

}  // namespace
