#pragma once
#include <cstdint>
#include <functional>

#include "app/Graphics.h"
#include "app/Types.h"
#include "records/SaveFile.h"

class Game;

// The five-entry ranking table and name entry.
class RankingScene {
 public:
  explicit RankingScene(Game& game) : game_(game) {}

  Texture rankingTexture, rankingBackTexture, entryBackTexture, charaTexture;
  RECT charaLeftRect{}, charaRightRect{};
  // The table, best first.
  int32_t scores[5]{};
  int32_t chainTotals[5]{};
  int32_t bestChains[5]{};
  int32_t styleFlags[5]{};  // 1 when the entry played style 0
  int32_t shipFlags[5]{};   // 1 when the entry flew ship type 0
  int32_t names[5][3]{};    // glyph indices 0 to 35
  uint8_t entryName[3]{};
  RECT glyphRects[36]{};
  int32_t inputDelay = 3;
  uint8_t entryDone = 0;
  int32_t fadeAlpha = 0;
  RECT rankLabelRects[5]{};
  RECT cursorRect{};
  RECT barTopRect{}, barBottomRect{};
  int32_t cursorColumn = 0;
  RECT rowLineRect{}, bottomRect{}, rowIconRect{}, selectMarkRect{}, bestChainLabelRect{}, chainTotalLabelRect{};
  RECT headerRect{}, footerRectA{}, footerRectB{};
  int32_t entryRank = 0;
  Vector2 barTopPos{-640, 205}, barBottomPos{640, 240};
  int32_t selectedRow = 0;
  int32_t rowMarkY[5]{};
  RECT styleFlag0Rect{}, styleFlag1Rect{}, shipFlag0Rect{}, shipFlag1Rect{};
  uint8_t allClear = 0;

  // Where the table is kept: "Save.sav" in the working directory unless changed before Load.
  SaveFile saveFile;
  // What the last LoadRanking found.
  SaveFile::ReadResult lastRead = SaveFile::ReadResult::Missing;
  // Set when the table could not be written; the game goes on with the table in memory.
  uint8_t saveFailed = 0;
  // Shows the save failure to the player (text, caption). Without one it goes to stderr.
  std::function<void(const char*, const char*)> showSaveFailure;

  void Load();
  void Reset();
  void Release();
  // Game over or the last stage cleared: to the name entry when the score makes the table.
  void EnterRanking();
  void RankingFrame();
  void NameEntryFrame();
  // Puts the new entry into the table and saves it.
  void InsertEntry();
  void LoadRanking();
  void SaveRanking();
  // The rank the current score earns (a tie ranks above), or -1 when it misses the table.
  int32_t QualifyingRank() const;

 private:
  void TableToFields(int32_t* fields) const;
  void FieldsToTable(const int32_t* fields);
  Game& game_;
};
