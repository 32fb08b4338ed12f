/*
 * Steps the staff roll scene one frame at a time and checks its state and draws. The first test
 * covers a full run: the credits scroll alone, then the closing picture fades in, then it fades
 * out and the scene returns to the title. The second test covers a Return skip, which is ignored
 * for the first 20 frames. SetUp loads the game and sets the scene type to StaffRoll, so each
 * frame runs this scene.
 */
#include <gtest/gtest.h>

#include "RecordsTestSupport.h"

namespace {

struct StaffRollFixture : RecordsFixtureBase, ::testing::Test {
  StaffRollScene& roll = game.staffRollScene;

  void SetUp() override {
    LoadGame();
    game.sceneManager.type = SceneType::StaffRoll;
  }
  // The closing picture is drawn every frame, even at alpha 0, so this count is 0 once only that
  // picture remains.
  int RollDraws() const { return DrawsOf(game, roll.texture.id) - 1; }  // less the closing picture
};

TEST_F(StaffRollFixture, RollScrollsThenTheClosingPictureFadesInAndOutToTheTitle) {
  // The closing picture is there, invisible, from the first frame; the credits sit at their places.
  Frames(1);
  const auto closing = Draws(roll.texture, roll.endRect);
  ASSERT_EQ(closing.size(), 1u);
  EXPECT_EQ(closing[0].color, 0x00FFFFFFu);
  EXPECT_EQ(closing[0].translation.x, 70);
  EXPECT_EQ(RollDraws(), 22) << "18 pictures, four of them twice";
  const auto first = Draws(roll.texture, MakeRect(8, 0, 90, 30));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].translation.y, 488);
  // This credit cell is drawn at two places, 680 apart vertically, which makes it one of the four
  // pictures counted twice.
  const auto twice = Draws(roll.texture, MakeRect(352, 150, 512, 190));
  ASSERT_EQ(twice.size(), 2u);
  EXPECT_EQ(twice[0].translation.x, 150);
  EXPECT_EQ(twice[0].translation.y, 548);
  EXPECT_EQ(twice[1].translation.x, 400);
  EXPECT_EQ(twice[1].translation.y, 1228);
  const auto last = Draws(roll.texture, MakeRect(150, 190, 280, 232));
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0].translation.y, 2628);

  int frame = 1;
  // Each wait loop stops at 5000 frames, so a scene that never reaches the next phase fails the
  // count instead of hanging.
  while (roll.endAlpha == 0 && frame < 5000) {
    Frames(1);
    ++frame;
  }
  EXPECT_EQ(frame, 1346) << "the credits alone for 1345 frames";
  while (!roll.endFading && frame < 5000) {
    Frames(1);
    ++frame;
  }
  // 253 more frames pass before endFading is set, and endAlpha has reached 251 by then.
  EXPECT_EQ(frame, 1345 + 253);
  EXPECT_EQ(roll.endAlpha, 251);
  while (game.sceneManager.type == SceneType::StaffRoll && frame < 5000) {
    Frames(1);
    ++frame;
  }
  EXPECT_EQ(frame, 1345 + 253 + 124);
  EXPECT_EQ(game.sceneManager.type, SceneType::Title);
  EXPECT_EQ(Plays(bTitle), 1);
  EXPECT_EQ(roll.scrollPos.y, 490) << "reset for the next time";
}

TEST_F(StaffRollFixture, ReturnSkipsToTheClosingPictureFromThe21stFrame) {
  Frames(20, {DIK_RETURN});
  // The scroll starts at 490, and 20 frames bring it to 450, so it moves 2 per frame.
  EXPECT_EQ(roll.scrollPos.y, 450) << "too early: nothing happens";
  EXPECT_EQ(RollDraws(), 22);
  Frames(1, {DIK_RETURN});
  EXPECT_EQ(roll.scrollPos.y, -3000);
  EXPECT_EQ(roll.endAlpha, 1) << "the closing picture starts at once";
  EXPECT_EQ(RollDraws(), 0);
  Frames(5);
  EXPECT_EQ(RollDraws(), 0) << "the credits stay gone though the lines keep moving";
  // By now 26 frames have run (20 + 1 + 5), and the line moves up 2 per frame from 1000.
  EXPECT_EQ(roll.linePos[0].y, 1000 - 2 * 26);
  int frames = 0;
  while (game.sceneManager.type == SceneType::StaffRoll && frames < 1000) {
    Frames(1);
    ++frames;
  }
  // The 6 frames already run after the skip are added back, so the skip reaches the title after
  // the same 253 + 124 frames as a full run.
  EXPECT_EQ(frames + 6, 253 + 124);
}

}  // namespace
