// The drawing rules on SDL's software renderer: colour key, modulation, blending, scaling, rotation.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/SdlAudio.h"
#include "platform/SdlInput.h"
#include "platform/SdlDrawList.h"
#include "platform/SdlTextures.h"

namespace {

// An RGB triple with no alpha. It describes the BMP input and is also what At returns when reading
// back the target.
struct Pixel {
  uint8_t r, g, b;
};

// Writes a 24-bit BMP of w x h pixels from top-down rows.
std::string WriteBmp(const std::string& name, int w, int h, const std::vector<Pixel>& px) {
  const std::string path = ::testing::TempDir() + name;
  // BGR24 keeps blue, green, red in memory order, which is why the loop below writes the blue byte
  // first.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_BGR24);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows are stepped by pitch rather than w * 3, because surface rows may be padded past the
      // pixel data.
      uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 3;
      // px is row-major with index y * w + x, so it must hold at least w * h entries.
      p[0] = px[y * w + x].b, p[1] = px[y * w + x].g, p[2] = px[y * w + x].r;
    }
  SDL_SaveBMP(s, path.c_str());
  SDL_FreeSurface(s);
  return path;
}

// Each test gets a fresh 64x64 surface with a software renderer drawing into it, so drawn pixels
// can be read straight from memory.
struct Canvas : ::testing::Test {
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlTextures> textures;
  void SetUp() override {
    // In ARGB8888 each pixel is one uint32 with red in bits 16 to 23. At depends on this layout.
    target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    textures = std::make_unique<SdlTextures>(renderer);
    Clear(0, 0, 0);
  }
  void TearDown() override {
    // The textures were created against the renderer, so they are released before the renderer is
    // destroyed.
    textures.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  void Clear(uint8_t r, uint8_t g, uint8_t b) {
    SDL_SetRenderDrawColor(renderer, r, g, b, 255);
    SDL_RenderClear(renderer);
  }
  void Draw(const DrawCmd& d) { RenderDrawList(renderer, *textures, {d}); }
  Pixel At(int x, int y) const {
    // Dividing pitch by 4 turns bytes into uint32 steps; with no padding, pixel (11,10) is element
    // 10 * 64 + 11 = 651.
    const uint32_t v = static_cast<uint32_t*>(target->pixels)[y * (target->pitch / 4) + x];
    return Pixel{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
  }
  // Unit scale, zero centre, no rotation and white colour copy the source region unchanged, with
  // its top-left corner at (x, y).
  static DrawCmd Cmd(int32_t tex, RECT src, float x, float y) {
    return DrawCmd{tex, src, Vector2(1, 1), Vector2(0, 0), 0.0f, Vector2(x, y), kWhite};
  }
};

// The do/while(0) makes the macro a single statement, and q evaluates p once, so At is called only
// once.
#define EXPECT_PIXEL(p, R, G, B)  \
  do {                             \
    const Pixel q = (p);           \
    EXPECT_EQ(q.r, R);             \
    EXPECT_EQ(q.g, G);             \
    EXPECT_EQ(q.b, B);             \
  } while (0)

TEST_F(Canvas, ExactBlackIsTransparentOnlyInSpriteSheets) {
  const std::string bmp = WriteBmp("key.bmp", 2, 1, {{0, 0, 0}, {0, 0, 1}});
  const int32_t sprite = textures->Load(bmp, TextureKind::Sprite);
  const int32_t opaque = textures->Load(bmp, TextureKind::Opaque);
  ASSERT_GT(sprite, 0);
  // A non-black background makes a keyed pixel visible as 50,60,70 instead of looking like drawn
  // black.
  Clear(50, 60, 70);
  Draw(Cmd(sprite, MakeRect(0, 0, 2, 1), 10, 10));
  EXPECT_PIXEL(At(10, 10), 50, 60, 70);  // (0,0,0): see-through
  EXPECT_PIXEL(At(11, 10), 0, 0, 1);     // (0,0,1): opaque, nearly black
  // The same file loaded as Opaque keeps its black pixel.
  Draw(Cmd(opaque, MakeRect(0, 0, 2, 1), 20, 10));
  EXPECT_PIXEL(At(20, 10), 0, 0, 0);
}

TEST_F(Canvas, ColourModulatesAndAlphaBlends) {
  const std::string bmp = WriteBmp("white.bmp", 4, 4, std::vector<Pixel>(16, {255, 255, 255}));
  const int32_t tex = textures->Load(bmp, TextureKind::Opaque);
  DrawCmd half = Cmd(tex, MakeRect(0, 0, 4, 4), 0, 0);
  // The colour reads as 0xAARRGGBB. Alpha 0x80 blends white over black to about 255 * 128 / 255 =
  // 128, and the tolerance of 1 allows for rounding.
  half.color = 0x80FFFFFF;  // half strength over the black screen
  Draw(half);
  const Pixel p = At(1, 1);
  EXPECT_NEAR(p.r, 128, 1);
  EXPECT_NEAR(p.g, 128, 1);
  DrawCmd red = Cmd(tex, MakeRect(0, 0, 4, 4), 10, 0);
  // Multiplying white by 255,0,0 at full alpha leaves pure red.
  red.color = 0xFFFF0000;  // the hit flash: green and blue taken out
  Draw(red);
  EXPECT_PIXEL(At(11, 1), 255, 0, 0);
}

// The 2x2 source scaled by (3,2) covers 6x4 pixels from (10,10), so x runs 10..15 and y runs
// 10..13. The checks sit just inside and just outside those edges.
TEST_F(Canvas, ScalingIsAboutTheTopLeftCorner) {
  const std::string bmp = WriteBmp("dot.bmp", 2, 2, std::vector<Pixel>(4, {200, 100, 50}));
  const int32_t tex = textures->Load(bmp, TextureKind::Sprite);
  DrawCmd d = Cmd(tex, MakeRect(0, 0, 2, 2), 10, 10);
  d.scale = Vector2(3, 2);
  Draw(d);
  EXPECT_PIXEL(At(10, 10), 200, 100, 50);
  EXPECT_PIXEL(At(15, 13), 200, 100, 50);
  EXPECT_PIXEL(At(16, 13), 0, 0, 0);
  EXPECT_PIXEL(At(15, 14), 0, 0, 0);
  EXPECT_PIXEL(At(9, 10), 0, 0, 0);
}

TEST_F(Canvas, PositiveRotationTurnsClockwiseAboutTheCentre) {
  // A 16x8 cell: grey on its left half, red on its right half.
  std::vector<Pixel> px(16 * 8, {40, 40, 40});
  for (int y = 0; y < 8; ++y)
    for (int x = 8; x < 16; ++x) px[y * 16 + x] = {250, 0, 0};
  const std::string bmp = WriteBmp("arrow.bmp", 16, 8, px);
  const int32_t tex = textures->Load(bmp, TextureKind::Sprite);
  DrawCmd d = Cmd(tex, MakeRect(0, 0, 16, 8), 30, 20);
  // On a y-down screen, a quarter turn about (30,20) maps cell point (u,v) to (30 - v, 20 + u).
  // The cell spans x 22..30 and y 20..36, and the red half, u 8..16, lands at y 28..36.
  d.rotation = static_cast<float>(M_PI / 2);  // a quarter turn about the top-left corner
  Draw(d);
  // The cell now hangs down on the left of its corner, its right half at the bottom.
  EXPECT_PIXEL(At(26, 32), 250, 0, 0);
  EXPECT_PIXEL(At(26, 24), 40, 40, 40);
  EXPECT_PIXEL(At(33, 24), 0, 0, 0);
  // A half turn about the cell's middle swaps its halves in place.
  Clear(0, 0, 0);
  // The pivot is the translation plus the centre, (38,44). A half turn maps (u,v) to (46 - u, 48 -
  // v), so red lands at x 30..38 and grey at x 38..46, while y stays within 40..48.
  d.center = Vector2(8, 4);
  d.rotation = static_cast<float>(M_PI);
  d.translation = Vector2(30, 40);
  Draw(d);
  EXPECT_PIXEL(At(34, 44), 250, 0, 0);
  EXPECT_PIXEL(At(42, 44), 40, 40, 40);
  EXPECT_PIXEL(At(34, 38), 0, 0, 0);
}

TEST_F(Canvas, MissingOrDamagedPicturesGiveNoTexture) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(textures->Load(::testing::TempDir() + "none.bmp", TextureKind::Sprite), 0);
  const std::string junk = ::testing::TempDir() + "junk.dds";
  std::ofstream(junk) << "DDS not really";
  EXPECT_EQ(textures->Load(junk, TextureKind::Sprite), 0);
  testing::internal::GetCapturedStderr();
  // Id 0 is what both failed loads returned.
  Draw(Cmd(0, MakeRect(0, 0, 4, 4), 0, 0));  // an empty texture draws nothing
  EXPECT_PIXEL(At(0, 0), 0, 0, 0);
}

TEST_F(Canvas, BigPicturesLeftUndrawnAreLetGoAndMadeAgainWhenDrawn) {
  const int side = 256;  // big enough to be let go
  const std::string bmp = WriteBmp("big.bmp", side, side, std::vector<Pixel>(side * side, {10, 200, 30}));
  const int32_t tex = textures->Load(bmp, TextureKind::Opaque);
  ASSERT_GT(tex, 0);
  Draw(Cmd(tex, MakeRect(0, 0, 4, 4), 0, 0));
  EXPECT_PIXEL(At(1, 1), 10, 200, 30);
  // Runs kIdleFrames + 1 frames with no draw, past the idle limit. The next draw must still show
  // the green, so drawing has to make the texture again.
  for (int64_t f = 0; f <= SdlTextures::kIdleFrames; ++f) textures->EndFrame();
  Clear(0, 0, 0);
  Draw(Cmd(tex, MakeRect(0, 0, 4, 4), 0, 0));
  EXPECT_PIXEL(At(1, 1), 10, 200, 30);
  textures->Release(tex);
  // After Release, the id no longer resolves to a texture.
  EXPECT_EQ(textures->Get(tex), nullptr);
}

TEST_F(Canvas, DdsSheetsUseTheSameColourKey) {
  // 2x1, 32-bit: opaque black, then opaque blue.
  std::vector<uint8_t> f(128 + 8, 0);
  // Writes v little-endian at byte offset at.
  auto put = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  std::memcpy(f.data(), "DDS ", 4);
  put(4, 124), put(8, 0x100F), put(12, 1), put(16, 2), put(20, 8), put(76, 32), put(80, 0x41), put(88, 32);
  put(92, 0xFF0000), put(96, 0xFF00), put(100, 0xFF), put(104, 0xFF000000u);
  put(128, 0xFF000000u), put(132, 0xFF0000FFu);
  const std::string path = ::testing::TempDir() + "burst.dds";
  // Binary mode keeps the bytes from being translated on write.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(f.data()), static_cast<long>(f.size()));
  const int32_t tex = textures->Load(path, TextureKind::Sprite);
  ASSERT_GT(tex, 0);
  // A grey background shows whether the black pixel was keyed out.
  Clear(9, 9, 9);
  Draw(Cmd(tex, MakeRect(0, 0, 2, 1), 5, 5));
  EXPECT_PIXEL(At(5, 5), 9, 9, 9);
  EXPECT_PIXEL(At(6, 5), 0, 0, 255);
}

TEST(Platform, KeyboardScancodesMapToTheGameKeyCodes) {
  const struct {
    SDL_Scancode sc;
    uint8_t code;
  } cases[] = {
      {SDL_SCANCODE_ESCAPE, DIK_ESCAPE}, {SDL_SCANCODE_Z, DIK_Z},       {SDL_SCANCODE_X, DIK_X},
      {SDL_SCANCODE_C, DIK_C},           {SDL_SCANCODE_V, DIK_V},       {SDL_SCANCODE_A, DIK_A},
      {SDL_SCANCODE_S, DIK_S},           {SDL_SCANCODE_B, DIK_B},       {SDL_SCANCODE_F, DIK_F},
      {SDL_SCANCODE_1, DIK_1},           {SDL_SCANCODE_5, DIK_5},       {SDL_SCANCODE_0, DIK_0},
      {SDL_SCANCODE_RETURN, DIK_RETURN}, {SDL_SCANCODE_LCTRL, DIK_LCONTROL},
      {SDL_SCANCODE_UP, DIK_UP},         {SDL_SCANCODE_DOWN, DIK_DOWN}, {SDL_SCANCODE_LEFT, DIK_LEFT},
      {SDL_SCANCODE_RIGHT, DIK_RIGHT},   {SDL_SCANCODE_F12, DIK_F12},   {SDL_SCANCODE_MUTE, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyCodeFromScancode(c.sc), c.code) << SDL_GetScancodeName(c.sc);
}

// Inputs of 100 and 500 both give the full level, so the scale tops out there. -10000 must give
// exactly 0.
TEST(Platform, MusicVolumeFollowsADecibelScale) {
  const int full = SdlAudio::FullLevel();  // the mix keeps headroom: below the mixer's maximum
  EXPECT_LT(full, MIX_MAX_VOLUME);
  EXPECT_GT(full, MIX_MAX_VOLUME / 4);
  EXPECT_EQ(SdlAudio::MixerMusicVolume(100), full);
  EXPECT_EQ(SdlAudio::MixerMusicVolume(500), full);
  EXPECT_NEAR(SdlAudio::MixerMusicVolume(-500), full / 2, 1);  // -6 dB: about half
  EXPECT_LE(SdlAudio::MixerMusicVolume(-3000), 2);             // a finished fade is nearly silent
  EXPECT_EQ(SdlAudio::MixerMusicVolume(-10000), 0);
}

}  // namespace
