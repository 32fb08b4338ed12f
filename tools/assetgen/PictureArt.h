#pragma once
// The drawing routines, one per picture file. Each draws on a transparent canvas of the picture's size,
// placing its art by the picture's named cells.
#include "ArtCanvas.h"
#include "PictureCells.h"

namespace pics {

using DrawFn = void (*)(art::Canvas&, const Picture&);

// Screens (PicturesScreens.cpp)
void DrawRogo(art::Canvas&, const Picture&);
void DrawTitle(art::Canvas&, const Picture&);
void DrawTitleBack(art::Canvas&, const Picture&);
void DrawSelectSheet(art::Canvas&, const Picture&);
void DrawSelectBack(art::Canvas&, const Picture&);
void DrawRanking(art::Canvas&, const Picture&);
void DrawRankingBack(art::Canvas&, const Picture&);
void DrawEntryBack(art::Canvas&, const Picture&);
void DrawChara(art::Canvas&, const Picture&);
void DrawStaffRoll(art::Canvas&, const Picture&);
void DrawStartup(art::Canvas&, const Picture&);
// True when the face for the Japanese lettering has every glyph it needs; says what to install if not.
bool JapaneseFontReady();

// Play-field overlays and the side panel (PicturesHud.cpp)
void DrawReady(art::Canvas&, const Picture&);
void DrawSideFrame(art::Canvas&, const Picture&);
void DrawSide(art::Canvas&, const Picture&);
void DrawBossName(art::Canvas&, const Picture&);
void DrawContinue(art::Canvas&, const Picture&);
void DrawGameOver(art::Canvas&, const Picture&);
void DrawGauge(art::Canvas&, const Picture&);
void DrawScore(art::Canvas&, const Picture&);
void DrawResult(art::Canvas&, const Picture&);

// The player and its weapons (PicturesPlayer.cpp)
void DrawJiki(art::Canvas&, const Picture&);
void DrawBit(art::Canvas&, const Picture&);
void DrawBit2(art::Canvas&, const Picture&);
void DrawBlast(art::Canvas&, const Picture&);
void DrawLock(art::Canvas&, const Picture&);
void DrawRoboBurst(art::Canvas&, const Picture&);
void DrawEnemyBurst(art::Canvas&, const Picture&);

// Enemies and bosses (PicturesEnemies.cpp, PicturesBosses.cpp)
void DrawSmallEnemies(art::Canvas&, const Picture&);
void DrawMediumEnemies(art::Canvas&, const Picture&);
void DrawLargeEnemies(art::Canvas&, const Picture&);
void DrawBosses(art::Canvas&, const Picture&);

// The options screen (PicturesOptions.cpp)
void DrawOptions(art::Canvas&, const Picture&);

// Stage backgrounds (PicturesBackgrounds.cpp): stage 1..5, layer 1 or 2
void DrawBackground(art::Canvas&, const Picture&);

// Ship drawing shared by the player sheet, the select screen, the side panel and boss 4.
// ship 0/1, bank -1 left / 0 level / +1 right, scale 1 = the 64 px frame, centred on (cx, cy).
void DrawPlayerShip(cairo_t* cr, double cx, double cy, double scale, int ship, int bank, bool trance);

// Renders one picture to the pixels we write.
RgbImage RenderPicture(const Picture& p);

}  // namespace pics

namespace pics {

// Heavy title lettering: a soft glow, a dark extrusion below, a thick rim and a three-tone fill with a
// shine across its upper half. Fitted into the box like art::Text.
struct TitleLook {
  art::Col top, mid, bottom;  // fill from the top of the capitals down
  art::Col rim = art::Hex(0x0A0A14);
  art::Col glow = art::Col{0, 0, 0, 0};
  double rimWidth = 2.5;
  double glowWidth = 6;
  double depth = 3;      // extrusion, px down
  double tracking = 0;
  double align = 0.5;
  bool italic = false;
  double size = 0;       // 0: as large as fits
};
void TitleLettering(cairo_t* cr, double x, double y, double w, double h, const std::string& text,
                    const TitleLook& look);
// The font size TitleLettering would use in the box.
double TitleSize(cairo_t* cr, double w, double h, const std::string& text, const TitleLook& look);

// Text narrowed to `squeeze` of its width, fitted into the box as art::Text would.
void SqueezedText(cairo_t* cr, double x, double y, double w, double h, const std::string& text,
                  const art::TextStyle& st, double squeeze);

}  // namespace pics
