/*
 * Folds the whole play state into one 64-bit StateHasher value. Feed turns each field into one or
 * two 32-bit words, and the Hash helpers walk the director, the player, every enemy group, the
 * bosses, their counters and the screens in a fixed order. Each word is mixed into the running
 * hash, so the order of the calls is part of the result. Adding, removing or reordering any fed
 * field changes every checksum, and a replay recorded before the change then reports divergence
 * when CheckReplay compares its stored checksums. The game is only read.
 */
#include "harness/StateChecksum.h"

#include <span>

#include "app/Game.h"

namespace {

// The overloads pick how a field is fed by its type. Integers and bytes go in as one word each.
// Floats go in as their raw bit pattern, so 0.0f and -0.0f hash differently. A Vector2 goes in as
// two words, x before y.
struct Feed {
  StateHasher& h;
  void operator()(int32_t v) { h.I32(v); }
  void operator()(uint32_t v) { h.U32(v); }
  void operator()(uint8_t v) { h.Byte(v); }
  void operator()(float v) { h.F32(v); }
  void operator()(Vector2 v) {
    h.F32(v.x);
    h.F32(v.y);
  }
  // Feeds every actor field in one fixed order. Player, boss and enemy records all pass through
  // here, so a change to this list shifts the checksum for all three.
  void Body(const ActorRecord& r) {
    auto& f = *this;
    f(r.size), f(r.hp), f(r.pos), f(r.vel), f(r.speed), f(r.angle), f(r.alive), f(r.markCount);
    f(r.markA), f(r.markB), f(r.markC), f(r.shotSlot), f(r.fireCooldown), f(r.blasting), f(r.blastAlpha);
    f(r.blastPos), f(r.blastFrame), f(r.blastScale), f(r.locked), f(r.lockFrame), f(r.exploding);
    f(r.burstFrame), f(r.burstTimer), f(r.tint), f(r.headingDeg), f(r.fireSpinDeg);
  }
  void Bullet(const BulletRecord& b) {
    auto& f = *this;
    f(b.active);
    // Stale position and speed values left in a free slot therefore never reach the hash: two runs
    // whose free slots hold different leftovers still agree.
    if (!b.active) return;  // a bullet at rest is only its flag
    f(b.pos), f(b.vel), f(b.speed), f(b.angle), f(b.bulletHeading), f(b.bulletAge);
  }
  // Every slot is fed in pool order, free ones included. A shot that sits in a different slot
  // therefore changes the hash even when the same shots are in flight.
  void Bullets(std::span<const BulletRecord> pool) {
    for (const BulletRecord& b : pool) Bullet(b);
  }
};

void HashPlayer(Feed& f, const Player& p) {
  f(p.shipType), f(p.playStyle);
  f.Body(p.body);
  // Both shot tables are fed row by row, all of shotsA before any of shotsB.
  for (const auto& row : p.shotsA) f.Bullets(row);
  for (const auto& row : p.shotsB) f.Bullets(row);
  f(p.invulnTimer), f(p.blinkAlpha), f(p.frameX), f(p.frameY), f(p.leftBitFrame), f(p.rightBitFrame);
  f(p.bankTimer), f(p.flashAlpha), f(p.bulletCancel), f(p.slashDelay), f(p.slashSide), f(p.comboStep);
  f(p.leftQueued), f(p.rightQueued), f(p.slashCooldown), f(p.power), f(p.chainGauge), f(p.trance);
  f(p.tranceTimer), f(p.slashEnergy), f(p.bombs), f(p.lives), f(p.charging), f(p.clearState), f(p.exhausted);
  f(p.exhaustTimer), f(p.noLivesLeft), f(p.jetFrame), f(p.jetTimer);
}

void HashBoss(Feed& f, const Boss& b) {
  f(b.enraged), f(b.gaugeScale);
  f.Body(b.body);
  for (const auto& pool : b.pools) f.Bullets(pool);
  f(b.phaseTimer);
  // Each pattern switch goes in as its own word, in array order.
  for (uint8_t on : b.patternOn) f(on);
  f(b.swayLeft), f(b.gaugeAlpha), f(b.gaugeWidth);
}

// The per-boss pattern counters live on Game rather than on each Boss, so they are fed here. All
// five bosses are fed on every call, whatever the current stage is.
void HashBossCounters(Feed& f, const Game& g) {
  const Boss1& b1 = g.boss1;
  f(b1.timerA), f(b1.rowB), f(b1.intervalB), f(b1.slotC), f(b1.cooldownC), f(b1.intervalC), f(b1.slotD);
  f(b1.cooldownD), f(b1.intervalD), f(b1.splitCounter);
  const Boss2& b2 = g.boss2;
  f(b2.rowB), f(b2.intervalB), f(b2.slotC), f(b2.cooldownC), f(b2.intervalC), f(b2.rowD), f(b2.cooldownD);
  f(b2.intervalD), f(b2.splitCounter), f(b2.sweepBack), f(b2.sweepAngle);
  for (int32_t h : b2.headingsB) f(h);
  const Boss3& b3 = g.boss3;
  f(b3.intervalA), f(b3.rowB), f(b3.cooldownB), f(b3.intervalB), f(b3.slotC), f(b3.cooldownC), f(b3.intervalC);
  f(b3.rowD), f(b3.cooldownD), f(b3.intervalD), f(b3.ringTurn), f(b3.burstLeftA);
  const Boss4& b4 = g.boss4;
  f(b4.burstLeft), f(b4.intervalA), f(b4.rowB), f(b4.cooldownB), f(b4.intervalB), f(b4.slotC), f(b4.cooldownC);
  f(b4.intervalC), f(b4.rowD), f(b4.cooldownD), f(b4.intervalD);
  const Boss5& b5 = g.boss5;
  for (Vector2 s : b5.satellites) f(s);
  f(b5.orbitAngle);
  for (float a : b5.satAngles) f(a);
  f(b5.intervalA), f(b5.rowB), f(b5.cooldownB), f(b5.intervalB), f(b5.slotC), f(b5.cooldownC), f(b5.intervalC);
  f(b5.rowD), f(b5.cooldownD), f(b5.intervalD);
}

void HashDirector(Feed& f, const StageDirector& d) {
  f(d.layer1Pos), f(d.layer2Pos);
  for (int32_t a : d.bannerAlpha) f(a);
  for (Vector2 v : d.stripeRow1) f(v);
  for (Vector2 v : d.stripeRow2) f(v);
  f(d.warningActive), f(d.continueAlpha), f(d.continueChoice), f(d.stage), f(d.screenCount), f(d.bgAlpha);
  f(d.scrollSpeed), f(d.scrollTimer);
  for (uint8_t w : d.waveDone) f(w);
  f(d.continueShown), f(d.gameOver);
}

void HashScreens(Feed& f, const Game& g) {
  const ResultScene& r = g.resultScene;
  f(r.curtainLeft), f(r.curtainRight), f(r.bombBonus), f(r.lifeBonus), f(r.chainBonus), f(r.bombDone);
  f(r.lifeDone), f(r.chainDone), f(r.holdTimer), f(r.baseScore), f(r.score), f(r.shownScore), f(r.paused);
  f(r.pauseKeyDelay), f(r.tallyActive), f(r.scorePlusTimer);
  const SidePanel& s = g.sidePanel;
  f(s.chain), f(s.chainShown), f(s.bestChain), f(s.chainTotal);
  f(g.readyScene.active);
  f(g.burstEffects.bossDying), f(g.burstEffects.bossBurstRound);
  const FirePatterns& fp = g.firePatterns;
  for (Vector2 v : fp.aimScratch) f(v);
  f(fp.pendingShots), f(fp.splitPoint), f(fp.sideShotCooldown), f(fp.sideShotSlot);
  const TitleScene& t = g.titleScene;
  f(t.phase), f(t.menuOpen), f(t.inputLock), f(t.cursor);
  const SelectScene& sel = g.selectScene;
  f(sel.fade), f(sel.leaving), f(sel.row), f(sel.demoOpen), f(sel.answerYes), f(sel.intro), f(sel.demoFire);
  const RankingScene& k = g.rankingScene;
  // Five ranking rows are fed. Each row gives its numbers first, then every character of its name
  // as a signed word.
  for (int i = 0; i < 5; ++i) {
    f(k.scores[i]), f(k.chainTotals[i]), f(k.bestChains[i]), f(k.styleFlags[i]), f(k.shipFlags[i]);
    for (int32_t c : k.names[i]) f(c);
  }
  for (uint8_t c : k.entryName) f(c);
  f(k.inputDelay), f(k.entryDone), f(k.fadeAlpha), f(k.cursorColumn), f(k.entryRank), f(k.selectedRow);
  f(k.allClear);
  const StaffRollScene& roll = g.staffRollScene;
  f(roll.scrollPos), f(roll.endAlpha), f(roll.endFading);
}

}  // namespace

uint64_t StateChecksum(const Game& g) {
  StateHasher h;
  Feed f{h};
  // The scene type goes in first, as a signed 32-bit word, then the random generator's state. A
  // run that drew one random number more or fewer differs from the next checksum onward.
  f(static_cast<int32_t>(g.sceneManager.type));
  f(g.random.State());
  HashDirector(f, g.stageDirector);
  HashPlayer(f, g.player);
  f(g.gameWorld.killCount);
  // Each enemy group is taken in the order AllTypes gives: all its actors, then its bullet pool.
  for (const EnemyGroup* group : g.gameWorld.AllTypes()) {
    for (const ActorRecord& a : group->actors) f.Body(a);
    f.Bullets(group->bullets);
  }
  for (const Boss* b : g.gameWorld.AllBosses()) HashBoss(f, *b);
  HashBossCounters(f, g);
  HashScreens(f, g);
  // The music's volume is a game counter; what plays depends on the sound files found, not on play.
  f(g.keySound.musicVolume);
  // The hash after the last word. The same words fed in the same order always give the same value.
  return h.Value();
}
