// Each stage's waves: which enemy type enters at which screen count.
#include "app/Game.h"
#include "world/StageDirector.h"

void StageDirector::RunWaves() {}
