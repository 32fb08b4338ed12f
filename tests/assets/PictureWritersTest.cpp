// The BMP and DDS writers of the picture generator.
#include <gtest/gtest.h>

#include "BmpFile.h"
#include "DdsFile.h"
#include "PictureArt.h"

namespace {

// Each channel follows its own formula of x and y, so a swap of channels or of rows changes the
// bytes; pixel (1,0) is 41, 2, 4.
pics::RgbImage Sample(int w, int h) {
  pics::RgbImage img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = img.At(x, y);
      p[0] = uint8_t(x * 40 + 1);
      p[1] = uint8_t(y * 50 + 2);
      p[2] = uint8_t(x + y + 3);
    }
  return img;
}

TEST(BmpWriter, RoundTripsOddWidthsWithRowPadding) {
  for (int w : {1, 2, 3, 5}) {
    const pics::RgbImage img = Sample(w, 3);
    const std::vector<uint8_t> bytes = pics::EncodeBmp(img);
    // BMP rows round up to a multiple of 4 bytes: width 1 gives 3 bytes padded to 4, width 5 gives
    // 15 padded to 16; 54 is the header size.
    const size_t stride = (w * 3 + 3) & ~3;
    ASSERT_EQ(bytes.size(), 54 + stride * 3) << w;
    EXPECT_EQ(bytes[28], 24);  // bits per pixel
    EXPECT_EQ(bytes[30], 0);   // uncompressed
    // bottom-up: the first stored row is the picture's last, in B,G,R order
    EXPECT_EQ(bytes[54], img.At(0, 2)[2]);
    // Bytes 54 and 56 are the blue and red of that pixel.
    EXPECT_EQ(bytes[56], img.At(0, 2)[0]);
    const std::string path = ::testing::TempDir() + "/writer_test.bmp";
    ASSERT_TRUE(pics::WriteBmp(path, img));
    pics::RgbImage back;
    ASSERT_TRUE(pics::ReadBmp(path, back));
    EXPECT_EQ(back.width, w);
    EXPECT_EQ(back.rgb, img.rgb) << w;
  }
}

TEST(DdsWriter, StoresTopDownOpaqueBgra) {
  const pics::RgbImage img = Sample(3, 2);
  const std::vector<uint8_t> bytes = pics::EncodeDds(img);
  // A 128-byte header, then 4 bytes a pixel with no row padding.
  ASSERT_EQ(bytes.size(), 128u + 3 * 2 * 4);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "DDS ");
  const uint8_t* first = &bytes[128];
  EXPECT_EQ(first[0], img.At(0, 0)[2]);
  EXPECT_EQ(first[1], img.At(0, 0)[1]);
  EXPECT_EQ(first[2], img.At(0, 0)[0]);
  EXPECT_EQ(first[3], 255);
}

TEST(PictureRender, IsTheSameOnEveryRun) {
  for (const char* f : {"Gra/EnemyBurst.dds", "Gra/haikei3_1.bmp", "Gra/Ranking.bmp"}) {
    const pics::Picture& p = pics::PictureOf(f);
    // Two renders of one picture must give identical pixels.
    EXPECT_EQ(pics::RenderPicture(p).rgb, pics::RenderPicture(p).rgb) << f;
  }
}

}  // namespace
