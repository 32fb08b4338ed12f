/*
 * Tests ReadDds on DDS files built in memory. Valid 32- and 24-bit pictures must decode to the
 * expected pixel. A damaged field or cut file must fail with an error message, and random header
 * damage must either fail or give a pixel array that matches the reported size.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "app/DdsReader.h"

namespace {

void Put32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + i] = static_cast<uint8_t>(x >> (8 * i));
}

// A well-formed uncompressed DDS of w x h pixels, 32 or 24 bits.
std::vector<uint8_t> MakeDds(uint32_t w, uint32_t h, uint32_t bits) {
  // A 128-byte header is followed by w*h pixels of bits/8 bytes each: 3x2 at 32 bits makes 152
  // bytes.
  std::vector<uint8_t> v(128 + static_cast<size_t>(w) * h * (bits / 8), 0);
  std::memcpy(v.data(), "DDS ", 4);
  Put32(v, 4, 124);
  Put32(v, 8, 0x100F);
  Put32(v, 12, h);
  Put32(v, 16, w);
  Put32(v, 20, w * (bits / 8));
  Put32(v, 76, 32);
  Put32(v, 80, bits == 32 ? 0x41 : 0x40);
  Put32(v, 88, bits);
  Put32(v, 92, 0x00FF0000);
  Put32(v, 96, 0x0000FF00);
  Put32(v, 100, 0x000000FF);
  Put32(v, 104, bits == 32 ? 0xFF000000 : 0);
  Put32(v, 108, 0x1000);
  for (size_t i = 128; i < v.size(); ++i) v[i] = static_cast<uint8_t>(i * 7);
  return v;
}

TEST(DdsReader, ReadsUncompressedPictures) {
  for (uint32_t bits : {32u, 24u}) {
    std::vector<uint8_t> file = MakeDds(3, 2, bits);
    // pixel (1, 1): B, G, R(, A)
    const size_t at = 128 + (1 * 3 + 1) * (bits / 8);
    file[at] = 0x11, file[at + 1] = 0x22, file[at + 2] = 0x33;
    if (bits == 32) file[at + 3] = 0x80;
    DdsImage img;
    std::string error;
    ASSERT_TRUE(ReadDds(file.data(), file.size(), img, error)) << error;
    EXPECT_EQ(img.width, 3);
    EXPECT_EQ(img.height, 2);
    // The bytes 11, 22, 33 come back as 0x..332211, with the file's 0x80 alpha at 32 bits and 0xFF
    // at 24 bits, which carry none.
    EXPECT_EQ(img.argb[4], bits == 32 ? 0x80332211u : 0xFF332211u);
  }
}

TEST(DdsReader, RejectsMalformedFiles) {
  const std::vector<uint8_t> good = MakeDds(4, 4, 32);
  struct Case {
    const char* what;
    size_t offset;
    uint32_t value;
  };
  const Case cases[] = {
      {"signature", 0, 0x20534444 ^ 1},
      {"header size", 4, 100},
      {"zero width", 16, 0},
      {"huge height", 12, 1u << 30},
      {"pixel format size", 76, 12},
      {"compressed", 80, 0x4},
      {"bit count", 88, 16},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = good;
    Put32(bad, c.offset, c.value);
    DdsImage img;
    std::string error;
    EXPECT_FALSE(ReadDds(bad.data(), bad.size(), img, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  DdsImage img;
  std::string error;
  // A file one byte short of its pixels must fail, and so must one of 64 bytes, shorter than the
  // header.
  EXPECT_FALSE(ReadDds(good.data(), good.size() - 1, img, error));  // pixels cut short
  EXPECT_FALSE(ReadDds(good.data(), 64, img, error));
  EXPECT_FALSE(ReadDds(nullptr, 0, img, error));
}

TEST(DdsReader, SurvivesCorruptedBytes) {
  // Random damage must never read outside the buffer (the sanitizers watch this).
  const std::vector<uint8_t> good = MakeDds(8, 8, 32);
  std::mt19937 rng(7);
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> bad = good;
    const int hits = 1 + static_cast<int>(rng() % 6);
    // A fixed seed gives the same 3000 files each run: 1 to 6 random header bytes, then a cut to a
    // random length from 0 to full.
    for (int i = 0; i < hits; ++i) bad[rng() % 128] = static_cast<uint8_t>(rng());
    bad.resize(rng() % (bad.size() + 1));
    DdsImage img;
    std::string error;
    if (ReadDds(bad.data(), bad.size(), img, error)) {
      EXPECT_EQ(img.argb.size(), static_cast<size_t>(img.width) * img.height);
    }
  }
}

}  // namespace
