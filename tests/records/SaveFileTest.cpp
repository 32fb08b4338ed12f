#include <gtest/gtest.h>

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "RecordsTestSupport.h"
#include "records/SaveFile.h"

namespace {

using Fields = int32_t[SaveFile::kFields];

struct SaveFileFixture : ::testing::Test {
  ScratchDir dir;
  SaveFile file{dir.File("Save.sav")};

  static void Fill(Fields& fields, int32_t value) {
    for (int32_t& f : fields) f = value;
  }
};

TEST_F(SaveFileFixture, WritesFiveRecordsOfEightLittleEndianFields) {
  Fields zeros{};
  ASSERT_TRUE(file.Write(zeros));
  EXPECT_EQ(ReadBytes(file.path), std::vector<uint8_t>(160, 0));

  const Entry table[5] = {
      {{1, 2, 3}, 123456, 40, 12, 1, 0},  {{35, 0, 7}, 99000, 0, 0, 0, 1}, {{4, 4, 4}, 5000, 3, 3, 1, 1},
      {{0, 0, 0}, 50, 1, 1, 0, 0},        {{9, 8, 7}, -1, -2, 70000, 2, 3},
  };
  Fields fields;
  for (int i = 0; i < 5; ++i) {
    const Entry& e = table[i];
    const int32_t r[8] = {e.name[0], e.name[1], e.name[2], e.score, e.chainTotal, e.bestChain, e.styleFlag, e.shipFlag};
    for (int f = 0; f < 8; ++f) fields[8 * i + f] = r[f];
  }
  ASSERT_TRUE(file.Write(fields));
  const std::vector<uint8_t> bytes = ReadBytes(file.path);
  EXPECT_EQ(bytes, TableBytes(table));
  // Rank 0's score of 123456 at offset 12.
  ASSERT_EQ(bytes.size(), 160u);
  EXPECT_EQ(bytes[12], 0x40);
  EXPECT_EQ(bytes[13], 0xE2);
  EXPECT_EQ(bytes[14], 0x01);
  EXPECT_EQ(bytes[15], 0x00);

  Fields back;
  Fill(back, 77);
  EXPECT_EQ(file.Read(back), SaveFile::ReadResult::Ok);
  for (int i = 0; i < SaveFile::kFields; ++i) EXPECT_EQ(back[i], fields[i]) << "field " << i;
  EXPECT_FALSE(std::filesystem::exists(file.TempPath()));
  EXPECT_FALSE(std::filesystem::exists(file.BackupPath()));
}

TEST_F(SaveFileFixture, ShortLongAndMissingFilesFillOnlyWhatTheyHold) {
  std::vector<uint8_t> full(161);
  for (size_t i = 0; i < full.size(); ++i) full[i] = static_cast<uint8_t>(i + 1);
  auto fieldAt = [&](int i) {
    return static_cast<int32_t>(full[4 * i] | full[4 * i + 1] << 8 | full[4 * i + 2] << 16 |
                                static_cast<uint32_t>(full[4 * i + 3]) << 24);
  };
  struct Case {
    int size;  // -1: no file at all
    SaveFile::ReadResult result;
    int fieldsTaken;
  };
  const Case cases[] = {
      {-1, SaveFile::ReadResult::Missing, 0},
      {0, SaveFile::ReadResult::Damaged, 0},
      {32, SaveFile::ReadResult::Damaged, 8},   // rank 0 only
      {34, SaveFile::ReadResult::Damaged, 8},   // half a field more: it keeps its value
      {159, SaveFile::ReadResult::Damaged, 39},
      {160, SaveFile::ReadResult::Ok, 40},
      {161, SaveFile::ReadResult::Damaged, 40},  // longer than a table: the table part is read
  };
  for (const Case& c : cases) {
    std::filesystem::remove(file.path);
    if (c.size >= 0) WriteBytes(file.path, std::vector<uint8_t>(full.begin(), full.begin() + c.size));
    Fields fields;
    Fill(fields, -7);
    EXPECT_EQ(file.Read(fields), c.result) << "size " << c.size;
    for (int i = 0; i < SaveFile::kFields; ++i)
      EXPECT_EQ(fields[i], i < c.fieldsTaken ? fieldAt(i) : -7) << "size " << c.size << ", field " << i;
  }
}

TEST_F(SaveFileFixture, AFileThatIsNotATableIsKeptAsideWhenTheNewTableIsWritten) {
  Fields fields;
  Fill(fields, 5);
  // A whole table is simply replaced.
  ASSERT_TRUE(file.Write(fields));
  Fill(fields, 6);
  ASSERT_TRUE(file.Write(fields));
  EXPECT_FALSE(std::filesystem::exists(file.BackupPath()));

  for (int size : {32, 200}) {
    const std::vector<uint8_t> odd(static_cast<size_t>(size), 0xAB);
    WriteBytes(file.path, odd);
    ASSERT_TRUE(file.Write(fields)) << "size " << size;
    EXPECT_EQ(ReadBytes(size == 32 ? file.BackupPath() : file.BackupPath() + ".1"), odd) << "size " << size;
    Fields back{};
    EXPECT_EQ(file.Read(back), SaveFile::ReadResult::Ok);
    EXPECT_EQ(back[39], 6);
  }
}

TEST_F(SaveFileFixture, AFailedWriteLeavesTheOldTableUntouched) {
  Fields old;
  Fill(old, 1234);
  ASSERT_TRUE(file.Write(old));
  const std::vector<uint8_t> before = ReadBytes(file.path);
  Fields fresh;
  Fill(fresh, 9);

  // The disk takes no more bytes (here: no file may grow): the old table stays, no side file is left.
  {
    bool written;
    {
      const NoFileGrows full;
      written = file.Write(fresh);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(file.path), before);
    EXPECT_FALSE(std::filesystem::exists(file.TempPath()));
  }

  // A folder under the name of the table itself is left alone.
  SaveFile folder(dir.File("Folder.sav"));
  std::filesystem::create_directory(folder.path);
  EXPECT_FALSE(folder.Write(fresh));
  EXPECT_TRUE(std::filesystem::is_directory(folder.path));
  EXPECT_FALSE(std::filesystem::exists(folder.TempPath()));

  // The folder does not exist.
  SaveFile nowhere(dir.File("missing/Save.sav"));
  EXPECT_FALSE(nowhere.Write(fresh));
  EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
  EXPECT_EQ(ReadBytes(file.path), before);
}

TEST_F(SaveFileFixture, WithoutASideFileTheTableIsWrittenInPlace) {
  Fields fields;
  Fill(fields, 3);
  ASSERT_TRUE(file.Write(fields));
  // Something else holds the side file's name: the table still gets written, over the old one.
  std::filesystem::create_directory(file.TempPath());
  Fill(fields, 4);
  ASSERT_TRUE(file.Write(fields));
  Fields back{};
  EXPECT_EQ(file.Read(back), SaveFile::ReadResult::Ok);
  EXPECT_EQ(back[0], 4);
  EXPECT_TRUE(std::filesystem::is_directory(file.TempPath())) << "what held the name is left alone";

  // A longer file is cut to one table after it has been kept aside.
  WriteBytes(file.path, std::vector<uint8_t>(300, 0x11));
  Fill(fields, 5);
  ASSERT_TRUE(file.Write(fields));
  EXPECT_EQ(ReadBytes(file.path).size(), 160u);
  EXPECT_EQ(ReadBytes(file.BackupPath()), std::vector<uint8_t>(300, 0x11));
}

TEST_F(SaveFileFixture, ASymbolicLinkIsWrittenThroughToItsTarget) {
  namespace fs = std::filesystem;
  fs::create_directory(dir.File("real"));
  struct Case {
    const char* link;  // what Save.sav points to
    const char* target;  // where the table must land, in the scratch folder
    bool targetExists;
  };
  const Case cases[] = {
      {"real/table.sav", "real/table.sav", true},    // relative
      {"real/new.sav", "real/new.sav", false},       // a link to a file not made yet
      {"chain.sav", "real/end.sav", true},           // a link to a link
  };
  fs::create_symlink("real/end.sav", dir.File("chain.sav"));
  int32_t value = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    fs::remove(file.path);
    fs::create_symlink(c.link, file.path);
    if (c.targetExists) WriteBytes(dir.File(c.target), std::vector<uint8_t>(160, 0));
    Fields fields;
    Fill(fields, ++value);
    ASSERT_TRUE(file.Write(fields));
    EXPECT_TRUE(fs::is_symlink(file.path)) << "the link stays a link";
    Fields back{};
    ASSERT_EQ(SaveFile(dir.File(c.target)).Read(back), SaveFile::ReadResult::Ok);
    EXPECT_EQ(back[17], value);
    EXPECT_FALSE(fs::exists(dir.File(std::string(c.target) + ".tmp")));
  }
  // An absolute link, and a damaged target kept aside beside the target.
  fs::remove(file.path);
  fs::create_symlink(dir.File("real/table.sav"), file.path);
  WriteBytes(dir.File("real/table.sav"), {1, 2, 3});
  Fields fields;
  Fill(fields, 99);
  ASSERT_TRUE(file.Write(fields));
  EXPECT_EQ(ReadBytes(dir.File("real/table.sav.bak")), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_TRUE(fs::is_symlink(file.path));
  EXPECT_EQ(ReadBytes(file.path).size(), 160u);

  // Links that go round in a loop: nothing is written.
  fs::remove(file.path);
  fs::create_symlink("Save.sav", file.path);
  EXPECT_FALSE(file.Write(fields));
  EXPECT_TRUE(fs::is_symlink(file.path));
}

TEST_F(SaveFileFixture, BackupsAreNumberedAndNeverOverwritten) {
  Fields fields;
  Fill(fields, 1);
  for (int round = 0; round < 4; ++round) {
    WriteBytes(file.path, std::vector<uint8_t>(static_cast<size_t>(round + 1), static_cast<uint8_t>(round)));
    ASSERT_TRUE(file.Write(fields)) << "round " << round;
  }
  const std::string names[4] = {file.BackupPath(), file.BackupPath() + ".1", file.BackupPath() + ".2",
                                file.BackupPath() + ".3"};
  for (int round = 0; round < 4; ++round)
    EXPECT_EQ(ReadBytes(names[round]), std::vector<uint8_t>(static_cast<size_t>(round + 1), static_cast<uint8_t>(round)))
        << names[round];
}

// The folder is read-only to the player but Save.sav is writable: the new table still gets there.
// Root may write anywhere, so then a child process drops to an unprivileged user first.
TEST_F(SaveFileFixture, AWritableTableInAReadOnlyFolderGetsTheNewTable) {
  namespace fs = std::filesystem;
  Fields fields;
  Fill(fields, 7);
  ASSERT_TRUE(file.Write(fields));
  const uid_t nobody = 65534;
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(file.path.c_str(), nobody, nobody), 0);
    fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
  } else {
    fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (root && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(77);
    if (access(dir.Path().c_str(), W_OK) == 0) _exit(78);  // the folder is writable after all
    Fields fresh;
    Fill(fresh, 8);
    _exit(file.Write(fresh) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot switch to an unprivileged user here";
  if (WEXITSTATUS(status) == 78) GTEST_SKIP() << "cannot make a folder read-only to this user here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  Fields back{};
  EXPECT_EQ(file.Read(back), SaveFile::ReadResult::Ok);
  EXPECT_EQ(back[39], 8);
  EXPECT_FALSE(fs::exists(file.TempPath()));
}

// The game killed at any moment of a save leaves either the whole old table or the whole new one.
TEST_F(SaveFileFixture, AKillDuringASaveLeavesTheOldOrTheNewTable) {
  Fields a, b;
  Fill(a, 0x0A0A0A0A);
  Fill(b, 0x0B0B0B0B);
  ASSERT_TRUE(file.Write(a));
  const std::vector<uint8_t> tableA(160, 0x0A), tableB(160, 0x0B);
  std::mt19937 random(12345);
  for (int round = 0; round < 100; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) file.Write(i % 2 ? a : b);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const std::vector<uint8_t> now = ReadBytes(file.path);
    ASSERT_TRUE(now == tableA || now == tableB) << "kill " << round << ": " << now.size() << " bytes";
  }
  EXPECT_FALSE(std::filesystem::exists(file.BackupPath())) << "a whole table is never taken for a damaged one";
}

}  // namespace
