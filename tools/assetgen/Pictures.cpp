// Draws every picture under Gra/ and writes it as the game reads it.
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>

#include "AssetGen.h"
#include "BmpFile.h"
#include "DdsFile.h"
#include "PictureArt.h"
#include "PictureCells.h"

namespace pics {
namespace {

// Function-local static, so the map is built once on first use, and both render threads may reach
// it through RenderPicture. A file that is neither in this map nor a "Gra/haikei" file gets no
// painter.
const std::map<std::string, DrawFn>& Painters() {
  static const std::map<std::string, DrawFn> m = {
      {"Gra/Rogo.bmp", DrawRogo},
      {"Gra/Title.bmp", DrawTitle},
      {"Gra/titleback.bmp", DrawTitleBack},
      {"Gra/S_004.bmp", DrawSelectSheet},
      {"Gra/SelectBack.bmp", DrawSelectBack},
      {"Gra/Ready.bmp", DrawReady},
      {"Gra/yokowaku.bmp", DrawSideFrame},
      {"Gra/Side.bmp", DrawSide},
      {"Gra/BossName.bmp", DrawBossName},
      {"Gra/Continue.bmp", DrawContinue},
      {"Gra/GameOver.bmp", DrawGameOver},
      {"Gra/jiki.bmp", DrawJiki},
      {"Gra/Bit.bmp", DrawBit},
      {"Gra/Bit2.bmp", DrawBit2},
      {"Gra/Gauge.bmp", DrawGauge},
      {"Gra/Blast.bmp", DrawBlast},
      {"Gra/Lock.bmp", DrawLock},
      {"Gra/RoboBurst.bmp", DrawRoboBurst},
      {"Gra/EnemyBurst.dds", DrawEnemyBurst},
      {"Gra/SEnemy1.bmp", DrawSmallEnemies},
      {"Gra/MEnemy1.bmp", DrawMediumEnemies},
      {"Gra/LEnemy1.bmp", DrawLargeEnemies},
      {"Gra/Boss1.bmp", DrawBosses},
      {"Gra/Score.bmp", DrawScore},
      {"Gra/Result.bmp", DrawResult},
      {"Gra/Ranking.bmp", DrawRanking},
      {"Gra/RankingBack.bmp", DrawRankingBack},
      {"Gra/EntryBack.bmp", DrawEntryBack},
      {"Gra/Chara.bmp", DrawChara},
      {"Gra/StaffRoll.bmp", DrawStaffRoll},
      {"Gra/Startup.bmp", DrawStartup},
      {"Gra/Options.bmp", DrawOptions},
  };
  return m;
}

// Renders every picture, two at a time.
std::vector<RgbImage> RenderAll() {
  // out is sized to the table up front, so each worker writes only its own slot and no element is
  // shared between threads.
  const auto& table = PictureTable();
  std::vector<RgbImage> out(table.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    // next++ is an atomic fetch-and-add, so each index is handed out once. With 3 pictures the two
    // threads take 0 and 1, whichever finishes first takes 2, and then both read 3 or more and
    // stop.
    for (size_t i; (i = next++) < table.size();) out[i] = RenderPicture(table[i]);
  };
  // The calling thread runs the same loop, which gives two workers. The join must come before out
  // is returned.
  std::thread helper(work);
  work();
  helper.join();
  return out;
}

}  // namespace

// Files that start with "Gra/haikei" go to DrawBackground, because rfind with position 0 only
// matches a prefix. Other files are looked up by their exact path.
RgbImage RenderPicture(const Picture& p) {
  art::Canvas canvas(p.width, p.height);
  DrawFn fn = nullptr;
  if (p.file.rfind("Gra/haikei", 0) == 0) {
    fn = DrawBackground;
  } else {
    auto it = Painters().find(p.file);
    if (it != Painters().end()) fn = it->second;
  }
  // With no painter, the blank canvas is still converted and returned at the picture's size.
  if (fn) fn(canvas, p);
  RgbImage img = p.kind == PictureKind::Opaque ? art::ToOpaque(canvas.surface) : art::ToSprite(canvas.surface);
  // areas the game relies on seeing through stay exactly the key colour
  for (const Cell& c : p.cells) {
    // This runs after the conversion, so nothing the painter drew can leave a nonzero pixel inside
    // a KeepBlack cell.
    if (c.use != CellUse::KeepBlack) continue;
    for (int y = c.rect.t; y < c.rect.b; ++y)
      for (int x = c.rect.l; x < c.rect.r; ++x) {
        uint8_t* px = img.At(x, y);
        px[0] = px[1] = px[2] = 0;
      }
  }
  return img;
}

}  // namespace pics

bool WritePictures(const std::string& outDir) {
  using namespace pics;
  std::error_code ec;
  // The error_code overload reports failure instead of throwing, and a folder that already exists
  // is not an error.
  std::filesystem::create_directories(std::filesystem::path(outDir) / "Gra", ec);
  if (ec) {
    std::fprintf(stderr, "assetgen: cannot create %s/Gra: %s\n", outDir.c_str(), ec.message().c_str());
    return false;
  }
  // The font is checked before any rendering, so a missing font writes nothing.
  if (!JapaneseFontReady()) return false;
  const auto& table = PictureTable();
  std::vector<RgbImage> images = RenderAll();
  bool ok = true;
  for (size_t i = 0; i < table.size(); ++i) {
    const std::string path = outDir + "/" + table[i].file;
    // One failed file does not stop the loop. The rest are still written, and the result reports
    // false.
    bool written = table[i].kind == PictureKind::SpriteDds ? WriteDds(path, images[i]) : WriteBmp(path, images[i]);
    if (!written) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
      ok = false;
    }
  }
  return ok;
}

bool WriteContactSheet(const std::string& pngPath) {
  using namespace pics;
  if (!JapaneseFontReady()) return false;
  const auto& table = PictureTable();
  std::vector<RgbImage> images = RenderAll();

  // Shelf layout at full size (wide sheets shrink to fit), a caption above each picture.
  const int sheetW = 2200, margin = 16, caption = 18;
  struct Place { double x, y, s; };
  std::vector<Place> places;
  // This is shelf packing. Pictures wider than 2168 px are scaled down to fit. A 640x480 picture
  // keeps s = 1 and takes 498 px of height with its caption. The next picture starts a new shelf
  // when its right edge would pass 2184.
  double x = margin, y = margin, shelfH = 0;
  for (const RgbImage& img : images) {
    double s = std::min(1.0, double(sheetW - 2 * margin) / img.width);
    double w = img.width * s, h = img.height * s + caption;
    if (x + w > sheetW - margin) {
      x = margin;
      y += shelfH + margin;
      shelfH = 0;
    }
    // The stored y is below the caption strip, and the caption is then drawn at pl.y - caption.
    places.push_back({x, y + caption, s});
    x += w + margin;
    shelfH = std::max(shelfH, h);
  }
  // The sheet ends at the bottom of the last shelf plus one margin.
  const int sheetH = int(y + shelfH + margin);

  art::Canvas sheet(sheetW, sheetH);
  cairo_t* cr = sheet.cr;
  art::FillRect(cr, 0, 0, sheetW, sheetH, art::Hex(0x303038));
  for (size_t i = 0; i < table.size(); ++i) {
    const Picture& p = table[i];
    const RgbImage& img = images[i];
    const Place& pl = places[i];
    const bool keyed = p.kind != PictureKind::Opaque;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, img.width, img.height);
    unsigned char* d = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int yy = 0; yy < img.height; ++yy)
      for (int xx = 0; xx < img.width; ++xx) {
        const uint8_t* px = img.At(xx, yy);
        uint32_t v = uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2];
        // 8 px checker squares. For pixel (9, 3), 9/8 + 3/8 = 1 is odd, so it gets 0x1E2A36.
        if (keyed && img.IsKey(xx, yy)) v = ((xx / 8 + yy / 8) & 1) ? 0x1E2A36 : 0x17212B;  // key shows as a checker
        // An RGB24 pixel is one 32-bit word with the top byte unused, so 0xRRGGBB is stored
        // directly.
        reinterpret_cast<uint32_t*>(d + size_t(yy) * stride)[xx] = v;
      }
    // The pixels were written directly, so cairo must be told before it reads the surface.
    cairo_surface_mark_dirty(s);
    cairo_save(cr);
    cairo_translate(cr, pl.x, pl.y);
    cairo_scale(cr, pl.s, pl.s);
    cairo_set_source_surface(cr, s, 0, 0);
    // Nearest filtering keeps scaled-down pictures and the key checker blocky instead of blurred.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);

    art::TextStyle head;
    head.size = 13;
    head.outlineWidth = 0;
    head.align = 0;
    head.pad = 0;
    head.top = head.bottom = art::Hex(0xFFE080);
    char title[128];
    std::snprintf(title, sizeof title, "%s  %dx%d", p.file.c_str(), img.width, img.height);
    art::Text(cr, pl.x, pl.y - caption, 600, caption - 2, title, head);

    art::TextStyle label;
    label.size = 8;
    label.bold = false;
    label.outlineWidth = 1;
    label.align = 0;
    label.pad = 0;
    label.top = label.bottom = art::Hex(0xFFFF60);
    for (const Cell& c : p.cells) {
      if (c.name == "whole") continue;
      art::Col col = c.use == CellUse::KeepBlack ? art::Hex(0xFF4060, 0.8) : art::Hex(0xFFFF00, 0.55);
      art::Set(cr, col);
      cairo_set_line_width(cr, 1);
      // The +0.5 and -1 put the 1 px line on pixel centres just inside the scaled cell. A cell
      // with l = 10 at s = 1 is stroked at pl.x + 10.5.
      cairo_rectangle(cr, pl.x + c.rect.l * pl.s + 0.5, pl.y + c.rect.t * pl.s + 0.5, c.rect.w() * pl.s - 1,
                      c.rect.h() * pl.s - 1);
      cairo_stroke(cr);
      art::Text(cr, pl.x + c.rect.l * pl.s + 1, pl.y + c.rect.t * pl.s, 200, 9, c.name, label);
    }
  }
  // The flush finishes pending drawing before the PNG is read from the surface.
  cairo_surface_flush(sheet.surface);
  if (cairo_surface_write_to_png(sheet.surface, pngPath.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", pngPath.c_str());
    return false;
  }
  return true;
}
