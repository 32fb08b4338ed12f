/*
 * Writes one JSON object per frame through a small writer that only appends and tracks whether the
 * next item needs a comma. TraceLine reads the game after RunFrame. It emits fixed top-level keys,
 * nested player and boss objects, the music id and an array of the non-music sounds started that
 * frame. Application then writes the line and a newline to the trace file.
 */
#include "harness/Trace.h"

#include <cstdio>

#include "app/Game.h"

namespace {

// Appends straight to the caller's string. It keeps no stack of open containers, so the caller
// must pair each Open with its Close.
class Json {
 public:
  explicit Json(std::string& out) : out_(out) {}
  Json& Key(const char* key) {
    Sep();
    out_ += '"';
    out_ += key;
    out_ += "\":";
    // Set so the value after the colon gets no comma. Trace: Open gives {, Key("a") gives "a":,
    // Int(1) gives 1 and clears the flag, so Key("b") starts with a comma, giving {"a":1,"b":
    first_ = true;
    return *this;
  }
  Json& Int(int64_t v) {
    Sep();
    out_ += std::to_string(v);
    return *this;
  }
  Json& Bool(bool v) {
    Sep();
    out_ += v ? "true" : "false";
    return *this;
  }
  Json& Float(double v) {
    Sep();
    char buf[40];
    // Nine significant digits are enough for a float to read back as the same value.
    std::snprintf(buf, sizeof buf, "%.9g", v);
    out_ += buf;
    return *this;
  }
  Json& Str(const char* s) {
    Sep();
    out_ += '"';
    out_ += s;  // ids and names only: nothing to escape
    out_ += '"';
    return *this;
  }
  Json& Open(char c) {
    Sep();
    out_ += c;
    first_ = true;
    return *this;
  }
  Json& Close(char c) {
    out_ += c;
    // Cleared so that a sibling after the closed container gets its comma.
    first_ = false;
    return *this;
  }

 private:
  void Sep() {
    if (!first_) out_ += ',';
    first_ = false;
  }
  std::string& out_;
  bool first_ = true;
};

}  // namespace

std::string TraceLine(const Game& g, int64_t frame) {
  std::string s;
  // Only a capacity hint; a longer line still grows.
  s.reserve(768);
  Json j(s);
  const Player& p = g.player;
  const int stage = g.stageDirector.stage;
  const Boss& boss = g.gameWorld.StageBoss(stage);
  const SoundId music = g.keySound.playing[MusicChannel];

  j.Open('{');
  j.Key("frame").Int(frame);
  j.Key("scene").Int(static_cast<int32_t>(g.sceneManager.type));
  j.Key("stage").Int(stage);
  j.Key("screenCount").Int(g.stageDirector.screenCount);
  j.Key("score").Int(g.resultScene.score);
  j.Key("shownScore").Int(g.resultScene.shownScore);
  j.Key("paused").Bool(g.resultScene.paused);
  j.Key("readyActive").Bool(g.readyScene.active);
  j.Key("tallyActive").Bool(g.resultScene.tallyActive);
  j.Key("continueShown").Bool(g.stageDirector.continueShown);
  j.Key("gameOver").Bool(g.stageDirector.gameOver);
  j.Key("player").Open('{');
  j.Key("x").Float(p.body.pos.x);
  j.Key("y").Float(p.body.pos.y);
  j.Key("alive").Bool(p.body.alive);
  j.Key("exploding").Bool(p.body.exploding);
  j.Key("lives").Int(p.lives);
  j.Key("bombs").Int(p.bombs);
  j.Key("power").Int(p.power);
  j.Key("slashEnergy").Float(p.slashEnergy);
  j.Key("chainGauge").Float(p.chainGauge);
  j.Key("trance").Bool(p.trance);
  j.Key("invulnTimer").Int(p.invulnTimer);
  j.Key("clearState").Int(p.clearState);
  j.Close('}');
  j.Key("chain").Int(g.sidePanel.chain);
  j.Key("bestChain").Int(g.sidePanel.bestChain);
  j.Key("chainTotal").Int(g.sidePanel.chainTotal);
  j.Key("killCount").Int(g.gameWorld.killCount);
  j.Key("enemiesAlive").Int(g.gameWorld.EnemiesAlive());
  j.Key("enemyBullets").Int(g.gameWorld.EnemyBullets());
  j.Key("playerShots").Int(p.ShotsInFlight());
  j.Key("boss").Open('{');
  j.Key("hp").Int(boss.body.hp);
  j.Key("alive").Bool(boss.body.alive);
  j.Key("phaseTimer").Int(boss.phaseTimer);
  j.Key("enraged").Bool(boss.enraged);
  j.Close('}');
  j.Key("musicVolume").Int(g.keySound.musicVolume);
  // With no music playing the value is an empty string rather than a missing key, so every line
  // carries the same keys.
  j.Key("music").Str(music == kNoSound ? "" : kSounds[music].id);
  j.Key("sounds").Open('[');
  // Lists, by id, each Play command of this frame whose sound index is kMusicCount or above. Other
  // commands and lower indices are left out; the music has its own key.
  for (const SoundCommand& c : g.out.sounds)
    if (c.op == SoundCommand::Play && c.sound >= kMusicCount) j.Str(kSounds[c.sound].id);
  j.Close(']');
  j.Close('}');
  return s;
}
