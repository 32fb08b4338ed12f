// The fifteen pieces in the order the game lists them.
#include "MusicPieces.h"

namespace snd {

std::vector<MusicPiece> ComposeMusic() {
  struct Entry { const char* id; Score (*compose)(); bool loops; };
  static const Entry entries[] = {
      {"bTitle", TitleTheme, true},   {"bSelect", SelectTheme, true}, {"b01", Stage1Theme, true},
      {"b02", Stage2Theme, true},     {"b03", Stage3Theme, true},     {"b04", Stage4Theme, true},
      {"b05", Stage5Theme, true},     {"bBoss1", Boss1Theme, true},   {"bBoss2", Boss2Theme, true},
      {"bBoss3", Boss3Theme, true},   {"bBoss4", Boss4Theme, true},   {"bBoss5", Boss5Theme, true},
      {"bResult", ResultTheme, true}, {"bClear", ClearTheme, false},  {"bRanking", RankingTheme, true},
  };
  std::vector<MusicPiece> out;
  for (const Entry& e : entries) {
    Score s = e.compose();
    out.push_back({e.id, e.loops, s.Seconds(), s.Encode()});
  }
  return out;
}

}  // namespace snd
