// Every input kept in tests/fuzz-corpus/<reader>/ (the seeds, and each input a fuzz run once broke a
// reader with, named regress-*) goes through the same checks as the fuzz targets, in the normal build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "../../fuzz/FuzzReaders.cpp"

namespace {

TEST(FuzzCorpus, EveryKeptInputIsReadOrRefusedAsTheReadersPromise) {
  const struct {
    const char* folder;
    std::string (*check)(const uint8_t*, size_t);
  } readers[] = {
      {"dds", CheckDds},       {"picture", CheckPicture},           {"save", CheckSave},
      {"replay", CheckReplay}, {"input_script", CheckInputScript}, {"settings", CheckSettings},
  };
  const std::filesystem::path root = std::filesystem::path(VORTELLA_SOURCE_DIR) / "tests" / "fuzz-corpus";
  for (const auto& reader : readers) {
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root / reader.folder)) {
      std::ifstream in(entry.path(), std::ios::binary);
      const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(reader.check(bytes.data(), bytes.size()), "") << entry.path().filename();
      ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no inputs kept for " << reader.folder;
  }
}

}  // namespace
