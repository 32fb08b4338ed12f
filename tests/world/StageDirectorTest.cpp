/*
 * Drives a whole Game frame by frame with fake textures and sound to check the stage director: the
 * boss warning and entry, the warning drawing, and the continue and game-over flow after the last
 * life. Each test sets director, player or world fields directly, calls Game::RunFrame or a draw
 * method, then checks the sound and draw commands in game.out and the director's fields. SetUp
 * brings the game to a playing stage 1, and the helpers search the recorded sound commands so
 * tests can check the order of stop, volume and play steps.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "TestFakes.h"
#include "app/Game.h"

namespace {

using Textures = FakeTextures;
using Sound = FakeSound;

struct DirectorFixture : ::testing::Test {
  Textures textures;
  Sound sound;
  // The game keeps a pointer to the fake textures, so textures.loaded records every picture the
  // director loads, as the continue and game-over tests check.
  Game game{&textures};
  StageDirector& director = game.stageDirector;
  Player& player = game.player;

  // Keyboard and sound are set up before Load, and stage 1 is started last, so every test begins
  // in a playing stage.
  void SetUp() override {
    game.keySound.InitKeyboard(true);
    game.keySound.InitSound(&sound);
    game.Load();
    StartStage(1);
  }
  void Hold(std::initializer_list<uint8_t> keys) { ::Hold(game, keys); }
  void StartStage(int n) {
    ::StartStage(game, n);
    // The ready scene is switched off, so the next RunFrame already runs the stage itself.
    game.readyScene.active = 0;
  }
  int Plays(SoundId id) const { return ::Plays(game, id); }
  // Index of the first command matching, or -1.
  int Find(SoundCommand::Op op, Channel channel, SoundId id = kNoSound, size_t from = 0) const {
    for (size_t i = from; i < game.out.sounds.size(); ++i) {
      const SoundCommand& c = game.out.sounds[i];
      if (c.op == op && c.channel == channel && (id == kNoSound || c.sound == id)) return static_cast<int>(i);
    }
    return -1;
  }
  // The last life blows up: the explosion plays, then the prompt opens.
  int LoseLastLife() {
    player.lives = 0;
    player.noLivesLeft = 1;
    player.body.alive = 0;
    player.body.exploding = 1;
    int frames = 0;
    while (!director.continueShown && frames < 200) {
      game.RunFrame();
      ++frames;
    }
    return frames;
  }
};

// For each stage 1 to 5 the count is set to 75 so that stepping it reaches 76 in a run frame;
// frames run while the warning is active, and the alarm must start only on the first frame at 76.
TEST_F(DirectorFixture, WarningPlaysOnceFromScreen76AndTheBossEntersWithItsMusic) {
  struct Case {
    int stage;
    SoundId music;
  };
  for (const Case c : {Case{1, bBoss1}, Case{2, bBoss2}, Case{3, bBoss3}, Case{4, bBoss4}, Case{5, bBoss5}}) {
    StartStage(c.stage);
    director.screenCount = 75;
    int alarms = 0, frames = 0, countAt76 = -1;
    while (director.warningActive && frames < 2000) {
      game.RunFrame();
      ++frames;
      if (director.screenCount == 76 && countAt76 < 0) {
        countAt76 = frames;
        // The first warning frame: the alarm loops on the system channel, the banners start to show.
        EXPECT_EQ(Plays(Alerm), 1);
        const int i = Find(SoundCommand::Play, SystemChannel, Alerm);
        ASSERT_GE(i, 0);
        EXPECT_TRUE(game.out.sounds[i].loop);
        // Each banner starts 100 behind the one before: 5, then -95, then -295 for the fourth.
        EXPECT_EQ(director.bannerAlpha[0], 5);
        EXPECT_EQ(director.bannerAlpha[1], -95);
        EXPECT_EQ(director.bannerAlpha[3], -295);
      } else {
        alarms += Plays(Alerm);
      }
    }
    ASSERT_GT(countAt76, 0) << "stage " << c.stage;
    EXPECT_EQ(alarms, 0) << "the alarm starts once, stage " << c.stage;
    ASSERT_FALSE(director.warningActive);
    // The entry frame: alarm off, music up to 100, the boss's piece looped.
    EXPECT_LT(director.bannerAlpha[0], -100);
    EXPECT_EQ(director.bannerAlpha[0], -105);
    EXPECT_EQ(game.keySound.musicVolume, 100);
    const int stopAlarm = Find(SoundCommand::Stop, SystemChannel);
    const int stopMusic = Find(SoundCommand::Stop, MusicChannel);
    ASSERT_GE(stopMusic, 0);
    const int volume = Find(SoundCommand::MusicVolume, MusicChannel, kNoSound, stopMusic);
    const int play = Find(SoundCommand::Play, MusicChannel, c.music);
    ASSERT_GE(stopAlarm, 0);
    // The entry frame must stop the alarm, then stop the music, then set the volume, then play the
    // boss music, in that order.
    EXPECT_LT(stopAlarm, stopMusic);
    EXPECT_LT(stopMusic, volume);
    EXPECT_LT(volume, play);
    EXPECT_EQ(game.out.sounds[volume].value, 100);
    EXPECT_TRUE(game.out.sounds[play].loop);
    EXPECT_EQ(game.keySound.playing[MusicChannel], c.music);
    EXPECT_EQ(game.keySound.playing[SystemChannel], kNoSound);
    EXPECT_TRUE(game.gameWorld.BossBody(c.stage).alive) << "stage " << c.stage;
    // Nothing more once the boss is in.
    game.RunFrame();
    EXPECT_EQ(Plays(Alerm), 0);
    EXPECT_EQ(Find(SoundCommand::Play, MusicChannel), -1);
  }
}

// The layer positions are placed so that the count stays at 78 for one frame and reaches 79 on the
// next; the boss gets a velocity so any move it makes shows in its y.
TEST_F(DirectorFixture, BossPhaseStartsInTheFrameTheCountReaches79) {
  director.screenCount = 78;
  director.warningActive = 0;
  director.layer1Pos.y = 464;
  director.layer2Pos.y = -16;
  game.gameWorld.SpawnBoss(1);
  ActorRecord& boss = game.gameWorld.BossBody(1);
  boss.vel = Vector2(0, 2);
  const float y = boss.pos.y;
  game.RunFrame();
  ASSERT_EQ(director.screenCount, 78);
  EXPECT_EQ(boss.pos.y, y) << "the boss waits while the enemies run";
  game.RunFrame();
  ASSERT_EQ(director.screenCount, 79);
  EXPECT_NE(boss.pos.y, y) << "the count is stepped before the world, so the boss runs this frame";
}

// With the fourth banner's alpha at 300 the last draw is the boss name; its source cell and x
// depend on the stage, and on stage 4 also on the ship type.
TEST_F(DirectorFixture, StageFourBossNameFollowsTheShip) {
  struct Case {
    int stage;
    uint8_t shipType;
    RECT rect;
    float x;
  };
  const Case cases[] = {
      {1, 1, MakeRect(200, 125, 380, 180), 225}, {2, 0, MakeRect(0, 125, 200, 180), 220},
      {3, 1, MakeRect(270, 180, 450, 240), 230}, {4, 0, MakeRect(0, 290, 350, 340), 145},
      {4, 1, MakeRect(0, 240, 350, 290), 160},   {5, 0, MakeRect(0, 180, 270, 240), 185},
  };
  for (const Case& c : cases) {
    director.stage = c.stage;
    player.shipType = c.shipType;
    director.screenCount = 76;
    director.bannerAlpha[3] = 300;
    game.out.draws.clear();
    director.DrawWarning();
    ASSERT_FALSE(game.out.draws.empty());
    const DrawCmd& name = game.out.draws.back();
    EXPECT_EQ(name.src, c.rect) << "stage " << c.stage << " ship " << int(c.shipType);
    EXPECT_EQ(name.translation.x, c.x);
    EXPECT_EQ(name.translation.y, 250);
    EXPECT_EQ(name.color, kWhite) << "alpha clamped to 255";
  }
}

// At count 77 an alpha of 251 gives 24 draws and 250 gives 4, so the 20 stripe draws need alpha
// above 250; at count 75 nothing is drawn.
TEST_F(DirectorFixture, StripesShowOnlyWhileTheFirstBannerIsFullyIn) {
  director.screenCount = 77;
  for (int alpha : {251, 250}) {
    director.bannerAlpha[0] = alpha;
    game.out.draws.clear();
    director.DrawWarning();
    EXPECT_EQ(game.out.draws.size(), alpha > 250 ? 24u : 4u) << "alpha " << alpha;
  }
  director.screenCount = 75;
  game.out.draws.clear();
  director.DrawWarning();
  EXPECT_TRUE(game.out.draws.empty());
}

TEST_F(DirectorFixture, ContinuePromptOpensWhenTheLastExplosionEnds) {
  // The prompt's alpha opens at 4 and rises by 4 each frame: after 10 more frames it is 44, which
  // the colour's top byte checks.
  EXPECT_EQ(LoseLastLife(), 91) << "the frame after the explosion's last picture";
  const int count = director.screenCount;
  EXPECT_EQ(textures.loaded.back(), "Gra/Continue.bmp");
  EXPECT_EQ(director.continueAlpha, 4) << "the prompt starts fading in that frame";
  // The world is frozen behind the prompt.
  const Vector2 layer = director.layer1Pos;
  for (int i = 0; i < 10; ++i) game.RunFrame();
  EXPECT_EQ(director.layer1Pos.y, layer.y);
  EXPECT_EQ(director.screenCount, count);
  ASSERT_FALSE(game.out.draws.empty());
  EXPECT_EQ(game.out.draws[0].texture, director.continueTexture.id);
  EXPECT_EQ(game.out.draws[0].color >> 24, 44u);
}

// Alpha goes 4, 8 and so on, so calls 2 to 62 (alpha 8 to 248) must ignore the held give-up keys
// and call 63 (alpha 252) is the first to act on input.
TEST_F(DirectorFixture, ContinueIgnoresInputWhileFadingInThenRestartsTheShip) {
  game.resultScene.score = game.resultScene.shownScore = 12345;
  game.sidePanel.chainTotal = 17;
  LoseLastLife();
  const int count = director.screenCount;
  // A wave flag at the current count is set to show that continuing keeps it.
  director.waveDone[count] = 1;
  Hold({DIK_DOWN, DIK_Z});  // give up, held from the start: refused while fading in
  for (int call = 2; call <= 62; ++call) {
    game.RunFrame();
    ASSERT_TRUE(director.continueShown);
    ASSERT_FALSE(director.gameOver) << "call " << call;
    ASSERT_EQ(director.continueChoice, 1);
  }
  Hold({DIK_UP, DIK_Z});
  game.RunFrame();  // the 63rd frame: alpha 252, answers count
  EXPECT_FALSE(director.continueShown);
  EXPECT_FALSE(director.gameOver);
  EXPECT_EQ(director.continueAlpha, 0);
  EXPECT_EQ(player.lives, 3);
  EXPECT_EQ(player.bombs, 4);
  EXPECT_EQ(player.power, 10);
  // The world stood still from the frame the prompt opened: the ship is still exploding, and its
  // explosion now plays once more from the first picture at the start point.
  EXPECT_FALSE(player.body.alive);
  EXPECT_TRUE(player.body.exploding);
  EXPECT_EQ(player.body.burstFrame, 0);
  EXPECT_EQ(player.body.pos.x, 300);
  EXPECT_EQ(player.body.pos.y, 400);
  EXPECT_EQ(game.resultScene.score, 0);
  EXPECT_EQ(game.resultScene.shownScore, 0);
  EXPECT_EQ(game.sidePanel.chainTotal, 0);
  EXPECT_EQ(director.screenCount, count) << "play goes on where it stopped";
  EXPECT_EQ(director.waveDone[count], 1);
  Hold({});
  for (int i = 0; i < 91; ++i) game.RunFrame();
  EXPECT_TRUE(player.body.alive);
  EXPECT_FALSE(player.body.exploding);
}

// Down is held from call 2; the choice changes on call 63 and the cursor bar is drawn at the
// give-up row on call 64.
TEST_F(DirectorFixture, GivingUpShowsGameOverThenTheRanking) {
  LoseLastLife();
  for (int call = 2; call <= 64; ++call) {  // answers count from the 63rd; the cursor follows a frame later
    Hold({DIK_DOWN});
    game.RunFrame();
  }
  EXPECT_EQ(director.continueChoice, 0);
  ASSERT_FALSE(game.out.draws.empty());
  EXPECT_EQ(game.out.draws[1].translation.y, 350) << "the cursor bar on give up";
  Hold({DIK_Z});
  game.RunFrame();
  ASSERT_TRUE(director.gameOver);
  EXPECT_EQ(director.continueAlpha, 0);
  EXPECT_EQ(textures.loaded.back(), "Gra/GameOver.bmp");
  EXPECT_EQ(game.out.draws.size(), 1u) << "the whole game-over picture, nothing else";
  EXPECT_EQ(game.out.draws[0].src, MakeRect(0, 0, 640, 480));
  Hold({});
  for (int i = 0; i < 100; ++i) game.RunFrame();
  EXPECT_EQ(game.sceneManager.type, SceneType::Game) << "waits for the confirm button";
  Hold({DIK_Z});
  game.RunFrame();
  EXPECT_NE(game.sceneManager.type, SceneType::Game);
  EXPECT_FALSE(director.continueTexture);
}

// Alpha is forced to 252 so the first confirm is acted on; 64 frames pass in the game scene: the
// answer frame plus 63 of fade-in, after which the confirm still held leaves the scene.
TEST_F(DirectorFixture, GameOverPictureWaitsForItsFadeIn) {
  LoseLastLife();
  director.continueAlpha = 252;
  director.continueChoice = 0;
  Hold({DIK_Z});
  game.RunFrame();
  ASSERT_TRUE(director.gameOver);
  int frames = 1;
  while (game.sceneManager.type == SceneType::Game && frames < 200) {
    game.RunFrame();
    ++frames;
  }
  EXPECT_EQ(frames, 64) << "63 frames of fade-in after the answer";
}

}  // namespace
