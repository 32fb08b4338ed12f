// Every cell the game draws lies inside its picture, as the generated files are laid out.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "BmpFile.h"
#include "TestFakes.h"
#include "app/DdsReader.h"
#include "app/Game.h"

namespace {

// Loads nothing, but knows the size of every picture the game asks for.
struct SizedTextures : TextureLoader {
  struct Entry {
    std::string path;
    int width = 0, height = 0;
  };
  std::vector<Entry> entries{Entry{}};
  std::vector<std::string> unreadable;
  int32_t Load(const std::string& path, TextureKind) override {
    const std::string file = std::string(VORTELLA_GAME_DIR) + "/" + path;
    Entry e{path};
    if (path.size() > 4 && path.substr(path.size() - 4) == ".dds") {
      std::ifstream f(file, std::ios::binary);
      std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      DdsImage img;
      std::string error;
      if (ReadDds(bytes.data(), bytes.size(), img, error)) e.width = img.width, e.height = img.height;
    } else {
      pics::RgbImage img;
      if (pics::ReadBmp(file, img)) e.width = img.width, e.height = img.height;
    }
    if (!e.width) {
      unreadable.push_back(path);
      return 0;
    }
    entries.push_back(e);
    return static_cast<int32_t>(entries.size() - 1);
  }
  void Release(int32_t) override {}
};

struct DrawnCells : ::testing::Test {
  SizedTextures textures;
  FakeSound sound;
  Game game{&textures};
  std::set<std::string> drawnFiles;

  void SetUp() override {
    game.keySound.InitKeyboard(true);
    game.keySound.InitJoystick(1);
    game.keySound.InitSound(&sound);
    game.Load();
  }
  void Frames(int n, std::initializer_list<uint8_t> keys = {}) {
    for (int i = 0; i < n; ++i) {
      Hold(game, keys);
      game.RunFrame();
      Check();
    }
  }
  void Check() {
    for (const DrawCmd& d : game.out.draws) {
      ASSERT_GT(d.texture, 0);
      const auto& e = textures.entries[d.texture];
      drawnFiles.insert(e.path);
      ASSERT_TRUE(d.src.left >= 0 && d.src.top >= 0 && d.src.right <= e.width && d.src.bottom <= e.height)
          << e.path << " (" << e.width << "x" << e.height << ") cell " << d.src.left << "," << d.src.top << ","
          << d.src.right << "," << d.src.bottom;
    }
  }
};

TEST_F(DrawnCells, EveryPictureTheGameLoadsIsThere) {
  EXPECT_TRUE(textures.unreadable.empty()) << textures.unreadable.front();
}

TEST_F(DrawnCells, StagesFromBannerToBossAndContinue) {
  const uint8_t digits[5] = {DIK_1, DIK_2, DIK_3, DIK_4, DIK_5};
  for (int ship = 0; ship < 2; ++ship) {
    game.player.shipType = static_cast<uint8_t>(ship);
    for (int stage = 0; stage < 5; ++stage) {
      SCOPED_TRACE("stage " + std::to_string(stage + 1) + ", ship type " + std::to_string(ship));
      Frames(1, {DIK_LCONTROL, digits[stage]});
      Frames(320, {DIK_LEFT, DIK_Z});            // the banner, then flying
      Frames(1, {DIK_LCONTROL, DIK_B});          // on to the boss warning
      Frames(700, {DIK_RIGHT, DIK_UP, DIK_Z});   // warning, boss entry, boss phase
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
  // A lost last life: the explosion, the continue prompt, giving up and the game-over picture.
  game.player.lives = 0;
  game.player.noLivesLeft = 1;
  game.player.body.alive = 0;
  game.player.body.exploding = 1;
  game.player.body.burstFrame = 0;
  game.player.body.burstTimer = 0;
  Frames(200);
  Frames(2, {DIK_DOWN});
  Frames(100, {DIK_Z});
  for (const char* file : {"Gra/jiki.bmp", "Gra/Ready.bmp", "Gra/BossName.bmp", "Gra/haikei5_2.bmp", "Gra/RoboBurst.bmp",
                           "Gra/Continue.bmp", "Gra/GameOver.bmp", "Gra/Boss1.bmp"})
    EXPECT_TRUE(drawnFiles.count(file)) << file << " was never drawn";
}

TEST_F(DrawnCells, ScreensFromTheLogoToTheStaffRoll) {
  // The logo, the title and its menu, the select screen with its demonstration, then stage 1.
  const std::map<int, uint8_t> presses = {{300, DIK_RETURN}, {520, DIK_RETURN}, {700, DIK_RETURN},
                                          {900, DIK_RETURN}, {960, DIK_RETURN}};
  for (int f = 0; f < 1100; ++f) {
    const auto it = presses.find(f);
    if (it != presses.end()) Frames(1, {it->second});
    else Frames(1);
  }
  EXPECT_EQ(game.sceneManager.type, SceneType::Game);
  // The stage's end: the ship flies off the top and the tally runs.
  game.readyScene.active = 0;
  game.player.clearState = 2;
  game.player.body.pos.y = -300.0f;
  Frames(500);
  // The ranking from the title menu.
  game.sceneManager.ResetToTitle();
  Frames(30);
  Frames(1, {DIK_DOWN});
  Frames(30);
  Frames(1, {DIK_Z});
  Frames(200);
  EXPECT_EQ(game.sceneManager.type, SceneType::Ranking);
  // Name entry for a winning score, then the staff roll to its closing picture.
  game.resultScene.score = 99999999;
  game.rankingScene.allClear = 1;
  game.rankingScene.EnterRanking();
  Frames(300);
  game.sceneManager.type = SceneType::StaffRoll;
  Frames(1800);
  for (const char* file : {"Gra/Rogo.bmp", "Gra/Title.bmp", "Gra/titleback.bmp", "Gra/SelectBack.bmp",
                           "Gra/S_004.bmp", "Gra/Result.bmp", "Gra/Score.bmp", "Gra/Ranking.bmp",
                           "Gra/RankingBack.bmp", "Gra/EntryBack.bmp", "Gra/Chara.bmp", "Gra/StaffRoll.bmp"})
    EXPECT_TRUE(drawnFiles.count(file)) << file << " was never drawn";
}

}  // namespace
