#include <gtest/gtest.h>

#include <filesystem>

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
    EXPECT_EQ(ReadBytes(file.BackupPath()), odd) << "size " << size;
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

  // The side file cannot be made (something else holds its name).
  std::filesystem::create_directory(file.TempPath());
  Fields fresh;
  Fill(fresh, 9);
  EXPECT_FALSE(file.Write(fresh));
  EXPECT_EQ(ReadBytes(file.path), before);
  EXPECT_TRUE(std::filesystem::is_directory(file.TempPath())) << "what held the name is left alone";

  // The folder does not exist.
  SaveFile nowhere(dir.File("missing/Save.sav"));
  EXPECT_FALSE(nowhere.Write(fresh));
  EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
}

}  // namespace
