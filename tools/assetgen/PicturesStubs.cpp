/*
 * Defines each listed picture function with the canvas-and-picture signature and an empty body, so
 * calling any of them draws nothing.
 */
#include "PictureArt.h"
namespace pics {
// Each use expands to a complete function definition that ignores both unnamed arguments.
#define STUB(f) void f(art::Canvas&, const Picture&) {}
STUB(DrawRogo) STUB(DrawTitle) STUB(DrawTitleBack) STUB(DrawSelectSheet) STUB(DrawSelectBack)
STUB(DrawRanking) STUB(DrawRankingBack) STUB(DrawEntryBack) STUB(DrawChara) STUB(DrawStaffRoll)
STUB(DrawReady) STUB(DrawSideFrame) STUB(DrawSide) STUB(DrawBossName) STUB(DrawContinue) STUB(DrawGameOver)
STUB(DrawGauge) STUB(DrawScore) STUB(DrawResult)

}
