// The fifteen pieces in the order the game lists them.
#include "MusicPieces.h"

namespace snd {

std::vector<MusicPiece> ComposeMusic() {
  // trimDb evens out loudness: the orchestral pieces stack many parts, the calm ones few.
  struct Entry { const char* id; Score (*compose)(); bool loops; double trimDb; };
  static const Entry entries[] = {
      {"bTitle", TitleTheme, true, -4.0},   {"bSelect", SelectTheme, true, 1.5}, {"b01", Stage1Theme, true, 1.5},
      {"b02", Stage2Theme, true, 2.0},      {"b03", Stage3Theme, true, 2.0},     {"b04", Stage4Theme, true, 1.5},
      {"b05", Stage5Theme, true, 0.0},      {"bBoss1", Boss1Theme, true, -1.0},  {"bBoss2", Boss2Theme, true, -0.5},
      {"bBoss3", Boss3Theme, true, 0.5},    {"bBoss4", Boss4Theme, true, 0.5},   {"bBoss5", Boss5Theme, true, 0.0},
      {"bResult", ResultTheme, true, 1.5},  {"bClear", ClearTheme, false, -1.5}, {"bRanking", RankingTheme, true, 2.0},
  };
  std::vector<MusicPiece> out;
  for (const Entry& e : entries) {
    Score s = e.compose();
    s.SetLoudness(e.trimDb);
    out.push_back({e.id, e.loops, s.Seconds(), s.Encode()});
  }
  return out;
}

}  // namespace snd
