// A run recorded once, with the trace it gave, must replay to the same trace in every later build
// that keeps the rules of play: stage 1 with every weapon, deaths, a continue and the boss.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <zlib.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "ProcessTools.h"

namespace {

const std::string kFixtures = VORTELLA_SOURCE_DIR "/tests/e2e/fixtures/";

std::string Gunzip(const std::string& path) {
  gzFile f = gzopen(path.c_str(), "rb");
  std::string out;
  if (!f) return out;
  char buf[65536];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  gzclose(f);
  return out;
}

TEST(ReplayFixture, ReplaysToTheRecordedTraceFrameForFrame) {
  const std::string trace = ::testing::TempDir() + "vortella_fixture_trace.jsonl";
  const std::string cmd = "cd '" VORTELLA_GAME_DIR "' && timeout 300 '" VORTELLA_BINARY "' --headless --replay '" +
                          kFixtures + "stage1-boss.replay' --trace '" + trace + "' 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  const std::string expected = Gunzip(kFixtures + "stage1-boss.trace.gz");
  const std::string got = ReadText(trace);
  ASSERT_FALSE(expected.empty());
  if (got == expected) return;
  // Name the first frame that differs.
  std::istringstream a(expected), b(got);
  std::string la, lb;
  for (int frame = 0;; ++frame) {
    const bool moreA = static_cast<bool>(std::getline(a, la)), moreB = static_cast<bool>(std::getline(b, lb));
    if (!moreA && !moreB) break;
    ASSERT_EQ(la, lb) << "first difference at frame " << frame;
  }
}

}  // namespace
