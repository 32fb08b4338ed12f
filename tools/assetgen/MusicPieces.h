#pragma once
// One function per piece of the game's music.
#include "MusicScore.h"

namespace snd {

Score TitleTheme();
Score SelectTheme();
Score ResultTheme();
Score ClearTheme();
Score RankingTheme();
Score Stage1Theme();
Score Stage2Theme();
Score Stage3Theme();
Score Stage4Theme();
Score Stage5Theme();
Score Boss1Theme();
Score Boss2Theme();
Score Boss3Theme();
Score Boss4Theme();
Score Boss5Theme();

}  // namespace snd
