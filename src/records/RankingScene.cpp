/*
 * Holds the five-row high-score table and drives two scenes over it. NameEntryFrame lets a
 * qualifying player pick three glyphs, then InsertEntry shifts lower rows down, writes the new row
 * and saves. RankingFrame shows the table and leaves for the title or the staff roll. The table
 * moves to and from the save file as a flat int32 array, eight fields per row at a stride of
 * SaveFile::kFieldsPerRecord. Each frame call both reads input and draws, paced by fadeAlpha and
 * inputDelay.
 */
#include "records/RankingScene.h"

#include <cstdio>

#include "app/Game.h"
#include "records/Digits.h"

namespace {
constexpr const char* kSaveFailedText = "ファイルの書き込みに失敗しました";
constexpr const char* kSaveFailedCaption = "Error!!";
}  // namespace

// The table is zeroed before Reset, because Reset's LoadRanking keeps at their current value the
// fields the file lacks.
void RankingScene::Load() {
  for (int i = 0; i < 5; ++i) {
    scores[i] = chainTotals[i] = bestChains[i] = styleFlags[i] = shipFlags[i] = 0;
    names[i][0] = names[i][1] = names[i][2] = 0;
  }
  Reset();
  charaLeftRect = MakeRect(0, 0, 150, 480);
  charaRightRect = MakeRect(150, 0, 300, 480);
  // There are 36 glyphs, 16 to a row, in 40 by 30 cells: glyph 20 sits at (160, 30).
  for (int c = 0; c < 36; ++c) glyphRects[c] = MakeRect(40 * (c % 16), 30 * (c / 16), 40 * (c % 16) + 40, 30 * (c / 16) + 30);
  for (int i = 0; i < 5; ++i) rankLabelRects[i] = MakeRect(80 * (i + 1), 90, 80 * (i + 2), 130);
  cursorRect = MakeRect(0, 90, 80, 250);
  barTopRect = MakeRect(0, 250, 640, 285);
  barBottomRect = MakeRect(0, 285, 640, 320);
  rowLineRect = MakeRect(80, 130, 540, 135);
  bottomRect = MakeRect(280, 135, 560, 180);
  rowIconRect = MakeRect(440, 60, 465, 85);
  selectMarkRect = MakeRect(480, 60, 500, 75);
  bestChainLabelRect = MakeRect(520, 60, 560, 85);
  chainTotalLabelRect = MakeRect(560, 60, 600, 85);
  headerRect = MakeRect(80, 180, 400, 200);
  footerRectA = MakeRect(480, 90, 590, 110);
  footerRectB = MakeRect(80, 140, 260, 180);
  styleFlag0Rect = MakeRect(160, 60, 240, 80);
  styleFlag1Rect = MakeRect(400, 60, 440, 80);
  shipFlag0Rect = MakeRect(240, 60, 320, 80);
  shipFlag1Rect = MakeRect(320, 60, 400, 80);
  LoadSpriteTexture(game_, "Gra/Ranking.bmp", rankingTexture);
  LoadSpriteTexture(game_, "Gra/RankingBack.bmp", rankingBackTexture);
  LoadSpriteTexture(game_, "Gra/EntryBack.bmp", entryBackTexture);
  LoadSpriteTexture(game_, "Gra/Chara.bmp", charaTexture);
}

void RankingScene::Reset() {
  entryName[0] = entryName[1] = entryName[2] = 0;
  inputDelay = 3;
  entryDone = 0;
  fadeAlpha = 0;
  cursorColumn = 0;
  entryRank = 0;
  // The bars start a screen width off each side, and NameEntryFrame slides them in by 10 per
  // frame.
  barTopPos = Vector2(-640, 205);
  barBottomPos = Vector2(640, 240);
  selectedRow = 0;
  // The row marks sit at y 74, 154, 234, 314 and 394.
  for (int i = 0; i < 5; ++i) rowMarkY[i] = 74 + 80 * i;
  allClear = 0;
  LoadRanking();
}

void RankingScene::Release() {
  ReleaseTexture(game_, rankingTexture);
  ReleaseTexture(game_, rankingBackTexture);
  ReleaseTexture(game_, entryBackTexture);
  ReleaseTexture(game_, charaTexture);
}

// ---- the table and its file ----

// The table as the file's fields: per rank the three letters, score, chain total, best chain, style, ship.
void RankingScene::TableToFields(int32_t* fields) const {
  for (int i = 0; i < 5; ++i) {
    int32_t* r = fields + SaveFile::kFieldsPerRecord * i;
    r[0] = names[i][0];
    r[1] = names[i][1];
    r[2] = names[i][2];
    r[3] = scores[i];
    r[4] = chainTotals[i];
    r[5] = bestChains[i];
    r[6] = styleFlags[i];
    r[7] = shipFlags[i];
  }
}

void RankingScene::FieldsToTable(const int32_t* fields) {
  for (int i = 0; i < 5; ++i) {
    const int32_t* r = fields + SaveFile::kFieldsPerRecord * i;
    names[i][0] = r[0];
    names[i][1] = r[1];
    names[i][2] = r[2];
    scores[i] = r[3];
    chainTotals[i] = r[4];
    bestChains[i] = r[5];
    styleFlags[i] = r[6];
    shipFlags[i] = r[7];
  }
}

void RankingScene::LoadRanking() {
  int32_t fields[SaveFile::kFields];
  TableToFields(fields);  // what the file lacks keeps its value
  // Read's result is kept in lastRead. If Read leaves the fields untouched, the table comes back
  // unchanged.
  lastRead = saveFile.Read(fields);
  FieldsToTable(fields);
}

void RankingScene::SaveRanking() {
  int32_t fields[SaveFile::kFields];
  TableToFields(fields);
  if (saveFile.Write(fields)) {
    saveFailed = 0;
    return;
  }
  // The old file stays as it was and play goes on with the new table on screen.
  saveFailed = 1;
  // A failure goes to showSaveFailure when one is set, and otherwise to stderr with the save path.
  if (showSaveFailure)
    showSaveFailure(kSaveFailedText, kSaveFailedCaption);
  else
    std::fprintf(stderr, "%s: %s (%s)\n", kSaveFailedCaption, kSaveFailedText, saveFile.path.c_str());
}

// Returns the first row whose score is at or below the result, so a tie ranks above the old score,
// and -1 when all five are higher. With 900, 700, 500, 300, 100 and a result of 500, the rank is
// 2.
int32_t RankingScene::QualifyingRank() const {
  const int32_t score = game_.resultScene.score;
  for (int32_t i = 0; i < 5; ++i)
    if (scores[i] <= score) return i;
  return -1;
}

void RankingScene::EnterRanking() {
  // The file is read again so the rank is judged against the table as saved.
  LoadRanking();
  const int32_t rank = QualifyingRank();
  if (rank >= 0) {
    entryRank = rank;
    game_.sceneManager.type = SceneType::NameEntry;
  } else {
    game_.sceneManager.type = SceneType::Ranking;
    game_.keySound.PlayMusic(bRanking);
  }
}

void RankingScene::InsertEntry() {
  LoadRanking();
  const int32_t r = QualifyingRank();
  // If the score no longer qualifies, nothing is saved; NameEntryFrame has already switched to the
  // table scene.
  if (r < 0) return;
  // Shifting from the bottom up copies each row before it is overwritten, and the old row 4 drops
  // out. For r = 1: row 4 gets row 3, row 3 gets row 2, row 2 gets row 1.
  for (int i = 4; i > r; --i) {
    scores[i] = scores[i - 1];
    chainTotals[i] = chainTotals[i - 1];
    bestChains[i] = bestChains[i - 1];
    styleFlags[i] = styleFlags[i - 1];
    shipFlags[i] = shipFlags[i - 1];
    for (int c = 0; c < 3; ++c) names[i][c] = names[i - 1][c];
  }
  const Player& player = game_.player;
  scores[r] = game_.resultScene.score;
  chainTotals[r] = game_.sidePanel.chainTotal;
  bestChains[r] = game_.sidePanel.bestChain;
  // The flags store 1 for style 0 and ship 0. RankingFrame reads a 0 flag, which empty rows also
  // have, as the other style or ship.
  styleFlags[r] = player.playStyle == 0 ? 1 : 0;
  shipFlags[r] = player.shipType == 0 ? 1 : 0;
  for (int c = 0; c < 3; ++c) names[r][c] = entryName[c];
  SaveRanking();
  game_.sceneManager.type = SceneType::Ranking;
}

// ---- name entry ----

void RankingScene::NameEntryFrame() {
  // Runs one frame of name entry. It fades in, takes input once past 249, and after confirm slides
  // the bars in, fades out and inserts the entry.
  KeySound& ks = game_.keySound;
  const uint32_t fade = ARGB(static_cast<uint32_t>(fadeAlpha), 255, 255, 255);
  DrawSprite(game_, entryBackTexture, MakeRect(0, 0, 640, 480), Vector2(0, 0), fade);
  DrawSprite(game_, rankingTexture, rankLabelRects[entryRank], Vector2(90, 220), fade);
  for (int i = 0; i < 3; ++i)
    DrawSprite(game_, rankingTexture, glyphRects[entryName[i]], Vector2(215.0f + 110.0f * i, 220), fade);
  // The column cursors appear only once the screen is nearly opaque; the current column is full
  // and the others dim.
  if (fadeAlpha > 250) {
    for (int i = 0; i < 3; ++i)
      DrawSprite(game_, rankingTexture, cursorRect, Vector2(195.0f + 110.0f * i, 160),
                 ARGB(i == cursorColumn ? 255 : 100, 255, 255, 255));
  }

  if (!entryDone) {
    // From 0 in steps of 3 the fade reaches 255 after 85 frames and stops there.
    if (fadeAlpha < 253) fadeAlpha += 3;
  } else {
    // The bars close over the screen, then it fades out and the entry goes into the table.
    DrawSprite(game_, rankingTexture, barTopRect, barTopPos, fade);
    DrawSprite(game_, rankingTexture, barBottomRect, barBottomPos, fade);
    // The top bar needs 64 frames to get from -640 to 0. Fading out from 255 by 3 then takes 85
    // more frames before the insert.
    if (barTopPos.x >= 0) {
      if (fadeAlpha < 3) {
        // The scene type is set before InsertEntry because InsertEntry may return early without
        // setting it.
        game_.sceneManager.type = SceneType::Ranking;
        InsertEntry();
      } else {
        fadeAlpha -= 3;
      }
    } else {
      barTopPos.x += 10;
      barBottomPos.x -= 10;
    }
  }

  // An accepted input adds 10, so a held key repeats every 11 frames. A vertical and a sideways
  // press in the same frame add 20.
  if (inputDelay >= 1) {
    inputDelay -= 1;
    return;
  }
  if (fadeAlpha <= 249 || entryDone) return;
  ks.PollKeyboard();
  ks.PollJoystick();
  uint8_t& glyph = entryName[cursorColumn];
  if (ks.HeldUp()) {
    ks.PlaySound(UDKirikae);
    // Glyphs wrap through 0 to 35, and so do the columns through 0 to 2.
    glyph = glyph == 0 ? 35 : glyph - 1;
    inputDelay += 10;
  } else if (ks.HeldDown()) {
    ks.PlaySound(UDKirikae);
    glyph = glyph == 35 ? 0 : glyph + 1;
    inputDelay += 10;
  }
  if (ks.HeldLeft()) {
    ks.PlaySound(LRKirikae);
    cursorColumn = cursorColumn == 0 ? 2 : cursorColumn - 1;
    inputDelay += 10;
  } else if (ks.HeldRight()) {
    ks.PlaySound(LRKirikae);
    cursorColumn = cursorColumn == 2 ? 0 : cursorColumn + 1;
    inputDelay += 10;
  } else if (ks.KeyHeld(DIK_RETURN) || ks.JoyHeld(8) || ks.KeyHeld(DIK_Z) || ks.JoyHeld(1)) {
    ks.PlaySound(UDKirikae);
    ks.PlaySound(LRKirikae);
    ks.PlayMusic(bRanking);
    entryDone = 1;
    inputDelay += 10;
  }
}

// ---- the table ----

void RankingScene::RankingFrame() {
  // Runs one frame of the table. It fades in by 5 from 0 and reaches 255 in 51 frames. It takes
  // confirm only once faded in and idle, and moves the selected row with up and down.
  KeySound& ks = game_.keySound;
  if (fadeAlpha < 251) fadeAlpha += 5;
  ks.PollKeyboard();
  ks.PollJoystick();
  const bool confirm = ks.KeyHeld(DIK_RETURN) || ks.JoyHeld(8) || ks.KeyHeld(DIK_Z) || ks.JoyHeld(1) ||
                       ks.KeyHeld(DIK_X) || ks.JoyHeld(2);
  if (confirm && inputDelay < 1 && fadeAlpha > 249) {
    // Without an all-clear, confirm returns to the title; after one it goes to the staff roll.
    if (!allClear) {
      ks.PlaySound(bTitle);
      ks.PlaySound(Canncel);
      game_.sceneManager.ResetToTitle();
    } else {
      game_.sceneManager.type = SceneType::StaffRoll;
      ks.PlaySound(bClear);
    }
    inputDelay += 10;
  }
  // The delay drops on every frame, so after an input the next is taken 10 frames later. Up,
  // tested first, blocks Down in the same frame.
  if (inputDelay > 0) inputDelay -= 1;
  if (ks.HeldUp() && inputDelay < 1) {
    ks.PlaySound(UDKirikae);
    selectedRow = selectedRow == 0 ? 4 : selectedRow - 1;
    inputDelay += 10;
  }
  if (ks.HeldDown() && inputDelay < 1) {
    ks.PlaySound(UDKirikae);
    selectedRow = selectedRow == 4 ? 0 : selectedRow + 1;
    inputDelay += 10;
  }

  const uint32_t fade = ARGB(static_cast<uint32_t>(fadeAlpha), 255, 255, 255);
  SidePanel& panel = game_.sidePanel;
  DrawSprite(game_, rankingBackTexture, MakeRect(0, 0, 640, 480), Vector2(0, 0), fade);
  for (int i = 0; i < 5; ++i) {
    const float dy = 80.0f * i;
    DrawSprite(game_, rankingTexture, rankLabelRects[i], Vector2(50, 60 + dy), fade);
    DrawSprite(game_, rankingTexture, rowLineRect, Vector2(-5, 115 + dy), fade);
    DrawSprite(game_, rankingTexture, rowIconRect, Vector2(10, 70 + dy), fade);
    DrawSprite(game_, rankingTexture, bestChainLabelRect, Vector2(180, 88 + dy), fade);
    DrawSprite(game_, rankingTexture, chainTotalLabelRect, Vector2(310, 88 + dy), fade);
    panel.DrawNumber(223, 86 + dy, fadeAlpha, bestChains[i]);
    panel.DrawNumber(353, 86 + dy, fadeAlpha, chainTotals[i]);
  }
  DrawSprite(game_, rankingTexture, bottomRect, Vector2(-5, 440), fade);
  DrawSprite(game_, rankingTexture, selectMarkRect, Vector2(12, static_cast<float>(rowMarkY[selectedRow])), fade);
  // The selected row's style flag picks both the style label and which half of the character
  // picture is shown.
  if (styleFlags[selectedRow] == 0) {
    DrawSprite(game_, rankingTexture, styleFlag0Rect, Vector2(315, 450), fade);
    DrawSprite(game_, charaTexture, charaRightRect, Vector2(470, 30), fade);
  } else {
    DrawSprite(game_, rankingTexture, styleFlag1Rect, Vector2(315, 450), fade);
    DrawSprite(game_, charaTexture, charaLeftRect, Vector2(470, 30), fade);
  }
  DrawSprite(game_, rankingTexture, shipFlags[selectedRow] == 0 ? shipFlag0Rect : shipFlag1Rect, Vector2(387, 450),
             fade);
  DrawSprite(game_, rankingTexture, headerRect, Vector2(0, 11), fade);
  DrawSprite(game_, rankingTexture, footerRectA, Vector2(90, 445), fade);
  DrawSprite(game_, rankingTexture, footerRectB, Vector2(300, 444), fade);
  // This is the digit-0 cell of the result texture, 40 wide, so digit 7 sits at x 280. The scores
  // are drawn 28 pixels apart from x 130.
  const RECT largeZero = MakeRect(0, 370, 40, 400);
  for (int i = 0; i < 5; ++i) {
    const float y = 55.0f + 80.0f * i;
    float x = 360;
    for (int c = 0; c < 3; ++c) {
      const int32_t glyph = names[i][c];
      // A glyph outside 0 to 35 is skipped without moving x, so the remaining letters close up.
      if (glyph < 0 || glyph > 35) continue;  // not a glyph: nothing drawn, no room taken
      DrawSprite(game_, rankingTexture, glyphRects[glyph], Vector2(x, y), fade);
      x += 30;
    }
    DrawEightDigits(game_, game_.resultScene.resultTexture, largeZero, scores[i], 130, 28, y, fade);
  }
}
