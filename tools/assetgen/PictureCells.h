#pragma once
// Every picture under Gra/: its loading kind, the size we write, and its named cells.
// The drawing code places its art by these rectangles and the tests check the files against them.
#include <string>
#include <vector>

namespace pics {

enum class PictureKind {
  Opaque,     // drawn as is, black included
  Sprite,     // BMP sheet: exact (0,0,0) is transparent
  SpriteDds,  // the DDS sheet, same colour key
};

// What a cell has to hold.
enum class CellUse {
  Shown,      // art or text: a fair share of visible pixels
  Hollow,     // an outline (ring, reticle, cursor frame): ink around, key colour in the middle
  Filled,     // covers the play field or a bar: no key pixel anywhere
  Solid,      // stretched by the game: one uniform colour, never black
  Sparse,     // may be nearly empty (last wisps, frames never shown)
  KeepBlack,  // must stay exactly (0,0,0)
};

struct Rect {
  int l = 0, t = 0, r = 0, b = 0;
  int w() const { return r - l; }
  int h() const { return b - t; }
  bool Contains(int x, int y) const { return x >= l && x < r && y >= t && y < b; }
};

struct Cell {
  std::string name;
  Rect rect;
  CellUse use = CellUse::Shown;
};

struct Picture {
  std::string file;  // path under the game folder, e.g. "Gra/jiki.bmp"
  PictureKind kind = PictureKind::Sprite;
  int width = 0, height = 0;  // the size we write (at least the cells' extent)
  std::vector<Cell> cells;

  int NeededWidth() const;
  int NeededHeight() const;
  const Cell& At(const std::string& name) const;  // aborts on an unknown name
  const Cell* Find(const std::string& name) const;
};

const std::vector<Picture>& PictureTable();
const Picture& PictureOf(const std::string& file);  // aborts on an unknown file

}  // namespace pics
