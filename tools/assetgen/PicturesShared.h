#pragma once
// Drawing pieces shared between the picture files.
#include <string>
#include <utility>
#include <vector>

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

namespace pics {

// The game's names, shared by every picture that prints them.
inline const char* const kShipNames[2] = {"LANCER", "TEMPEST"};
inline const char* const kStyleNames[2] = {"BOMB TYPE", "TRANCE TYPE"};
inline const char* const kStageNames[5] = {"AZURE STRAIT", "RUST CANYON", "IRON CITADEL", "ORBITAL RING",
                                           "THE CORE"};

// Text looks used across the screens.
art::TextStyle Caption(art::Col top, art::Col bottom);   // bold sans, dark outline
art::TextStyle Display(art::Col top, art::Col bottom);   // heavy title lettering with a glow
art::TextStyle Small(art::Col c);                        // plain small print
// Draws each text in its box at one shared size: the largest that fits every box.
void TextGroup(cairo_t* cr, const std::vector<std::pair<Rect, std::string>>& items, art::TextStyle st);
// One line of "key action" pairs spread across the box: the keys in amber, the actions in white.
void KeyLegend(cairo_t* cr, const Rect& box, const std::vector<std::pair<std::string, std::string>>& pairs);
// A dark panel with a bright rim (never black inside).
void Panel(cairo_t* cr, double x, double y, double w, double h, art::Col rim, double radius = 4);
// A helmeted pilot: bust when `full` is false, standing figure otherwise. style 0/1.
void DrawPilot(cairo_t* cr, double x, double y, double w, double h, int style, bool full);
// A stage emblem for stage 1..5 in the given box.
void DrawStageEmblem(cairo_t* cr, double x, double y, double w, double h, int stage);

}  // namespace pics
