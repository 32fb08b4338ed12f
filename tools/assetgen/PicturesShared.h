#pragma once
// Drawing pieces shared between the picture files.
#include "ArtCanvas.h"

namespace pics {

struct CraftPalette {
  art::Col light, dark, accent, glow, lightA, lightB;
};

// An enemy craft of one of ten silhouettes, nose up, in a box of `size` px centred on (cx, cy).
void DrawCraft(cairo_t* cr, double cx, double cy, double size, int family, const CraftPalette& p, int detail);
// A 16 px bullet centred on (cx, cy). Styles: 0 orb, 1 star, 2 split ring, 3 drop pointing up.
void DrawBullet(cairo_t* cr, double cx, double cy, art::Col c, int style);
// A rival copy of a player ship in dark red livery (the stage 4 boss).
void DrawRivalShip(cairo_t* cr, double cx, double cy, double scale, int ship, int bank);

}  // namespace pics
