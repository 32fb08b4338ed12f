// Music of the five stages and the five bosses. Each piece is a band (lead, second lead, rhythm
// chords, pad, bass, arpeggio, drums) playing its own riff and tunes through a shared form.
#include <stdexcept>

#include "MusicPieces.h"

namespace snd {
namespace {

struct Band {
  const char* id;
  double bpm;
  int shift, sharps;  // from A minor to the piece's key, and that key's signature
  int lead, lead2, rhythm, pad, bass, arp;  // General MIDI programs
  BassStyle bassStyle, bassStyle2;
  PadStyle rhythmStyle;
  bool powerChords;
  const char* groove;
  const char* fill;
  const char* halfGroove;  // the quieter bridge
  const char* introChords;
  const char* riff;  // four bars
  const char* chordsA;
  const char* tuneA;  // eight bars each
  const char* chordsB;
  const char* tuneB;
  const char* chordsC;
  const char* tuneC;  // may be empty
};

std::vector<Chord> Power(std::vector<Chord> chords) {
  for (Chord& c : chords) c.intervals = {0, 7};
  return chords;
}

struct Parts {
  int lead, lead2, rhythm, pad, bass, arp, drums;
};

Parts MakeParts(Score& s, const Band& b) {
  return {s.Part({"Lead", 0, b.lead, 100, 60, 45, 10}),
          s.Part({"Second lead", 1, b.lead2, 84, 76, 55, 0}),
          s.Part({"Rhythm", 2, b.rhythm, 76, 44, 30, 0}),
          s.Part({"Pad", 3, b.pad, 66, 64, 70, 20}),
          s.Part({"Bass", 4, b.bass, 98, 64, 15, 0}),
          s.Part({"Arpeggio", 5, b.arp, 58, 92, 50, 0}),
          s.Part({"Drums", kDrumChannel, 0, 92, 64, 25, 0})};
}

// The rhythm section for one stretch of chords.
void Backing(Score& s, const Parts& p, const Band& b, const std::vector<Chord>& ch, int bars, BassStyle bass,
             const std::string& groove, bool arp, bool rhythm) {
  s.Add(p.bass, Bass(ch, bass, 33, 90));
  s.Add(p.pad, Harmony(ch, PadStyle::Sustain, 57, 60));
  if (rhythm) s.Add(p.rhythm, Harmony(b.powerChords ? Power(ch) : ch, b.rhythmStyle, b.powerChords ? 45 : 55, 78));
  if (arp) s.Add(p.arp, Harmony(ch, PadStyle::Arp16, 69, 62));
  s.Add(p.drums, Drums(groove, b.fill, bars));
}

std::string Tune(const char* tune, int velocity) { return "v" + std::to_string(velocity) + " q7 " + tune; }

void Intro(Score& s, const Parts& p, const Band& b, bool lead2) {
  auto ch = ParseChords(b.introChords);
  s.Section(4);
  s.Line(lead2 ? p.lead2 : p.rhythm, Tune(b.riff, lead2 ? 92 : 100));
  s.Add(p.arp, Harmony(ch, PadStyle::Arp16, 69, 58));
  s.Add(p.bass, Bass(ch, b.bassStyle, 33, 90));
  s.Add(p.drums, Drums(b.groove, b.fill, 4));
}

}  // namespace

// Stage form: intro riff, A, A harmonised, B, a quieter bridge, a variation, B again, the riff home,
// with a second A variation inserted for the fast pieces so no stage repeats within 90 s.
Score StagePiece(const Band& b) {
  Score s(b.id, b.bpm, b.shift, b.sharps, true);
  const Parts p = MakeParts(s, b);
  auto a = ParseChords(b.chordsA), bb = ParseChords(b.chordsB), c = ParseChords(b.chordsC);
  Intro(s, p, b, false);

  s.Section(8);
  s.Line(p.lead, Tune(b.tuneA, 100));
  Backing(s, p, b, a, 8, b.bassStyle, b.groove, false, true);

  s.Section(8);
  s.Line(p.lead, Tune(b.tuneA, 102));
  s.Add(p.lead2, Harmonize(ParseNotes(Tune(b.tuneA, 88)), -2));
  Backing(s, p, b, a, 8, b.bassStyle, b.groove, true, true);

  s.Section(8);
  s.Line(p.lead, Tune(b.tuneB, 100));
  Backing(s, p, b, bb, 8, b.bassStyle2, b.groove, true, true);

  s.Section(8);  // bridge: pad and second lead, lighter drums
  s.Line(p.lead2, Tune(b.tuneC, 92));
  s.Add(p.bass, Bass(c, BassStyle::Half, 33, 88));
  s.Add(p.pad, Harmony(c, PadStyle::Sustain, 60, 68));
  s.Add(p.arp, Harmony(c, PadStyle::Arp16, 69, 64));
  s.Add(p.drums, Drums(b.halfGroove, b.fill, 8));

  auto variation = [&](int leadVelocity) {
    s.Section(8);  // the arpeggio takes the lead, the second lead sings A an octave down
    s.Add(p.lead2, Shift(ParseNotes(Tune(b.tuneA, leadVelocity)), -12));
    s.Add(p.lead, Louder(Harmony(a, PadStyle::Arp16, 72, 80), 0));
    Backing(s, p, b, a, 8, b.bassStyle2, b.groove, false, true);
  };
  variation(96);
  Score probe = s;
  probe.Section(12);
  if (probe.Seconds() < 90.5) variation(100);

  s.Section(8);
  s.Line(p.lead, Tune(b.tuneB, 104));
  s.Add(p.lead2, Harmonize(ParseNotes(Tune(b.tuneB, 88)), 2));
  Backing(s, p, b, bb, 8, b.bassStyle, b.groove, true, true);

  s.Section(4);
  auto ch = ParseChords(b.introChords);
  s.Line(p.rhythm, Tune(b.riff, 100));
  s.Add(p.lead2, Harmony(ch, PadStyle::Sustain, 64, 70));
  Backing(s, p, b, ch, 4, b.bassStyle, b.groove, true, false);
  if (s.Seconds() < 90) throw std::runtime_error(std::string(b.id) + " loops too soon");
  return s;
}

// Boss form: riff, A, B, the riff over the second lead, A harmonised, (C for the final boss), B again.
Score BossPiece(const Band& b) {
  Score s(b.id, b.bpm, b.shift, b.sharps, true);
  const Parts p = MakeParts(s, b);
  auto a = ParseChords(b.chordsA), bb = ParseChords(b.chordsB);
  Intro(s, p, b, false);

  s.Section(8);
  s.Line(p.lead, Tune(b.tuneA, 100));
  Backing(s, p, b, a, 8, b.bassStyle, b.groove, true, true);

  s.Section(8);
  s.Line(p.lead, Tune(b.tuneB, 100));
  Backing(s, p, b, bb, 8, b.bassStyle2, b.groove, true, true);

  Intro(s, p, b, true);
  s.Add(p.pad, Harmony(ParseChords(b.introChords), PadStyle::Sustain, 57, 64));

  s.Section(8);
  s.Line(p.lead, Tune(b.tuneA, 104));
  s.Add(p.lead2, Harmonize(ParseNotes(Tune(b.tuneA, 90)), -2));
  Backing(s, p, b, a, 8, b.bassStyle2, b.groove, true, true);

  if (*b.tuneC) {
    auto c = ParseChords(b.chordsC);
    s.Section(8);
    s.Line(p.lead2, Tune(b.tuneC, 100));
    s.Add(p.lead, Harmony(c, PadStyle::Arp16, 72, 76));
    Backing(s, p, b, c, 8, b.bassStyle, b.halfGroove, false, true);
  }

  s.Section(8);
  s.Line(p.lead, Tune(b.tuneB, 104));
  s.Add(p.lead2, Harmonize(ParseNotes(Tune(b.tuneB, 88)), 2));
  Backing(s, p, b, bb, 8, b.bassStyle, b.groove, true, true);
  return s;
}

namespace {

const char* const kRock = "K:x.......x.x..... S:....x.......x... H:x.x.x.x.x.x.x.x. ";
const char* const kRockFill = "K:x.......x....... S:....x...x.xxXxXX H:x.x.x.x......... ";
const char* const kHalfTime = "K:x.........x..... S:........x....... H:x.x.x.x.x.x.x.x. ";

}  // namespace

// Stage 1: a driving opener in E minor.
Score Stage1Theme() {
  return StagePiece({"b01", 148, -5, 1, 81, 62, 30, 50, 34, 80, BassStyle::Drive8, BassStyle::Octave8,
                     PadStyle::Pulse8, true, kRock, kRockFill, kHalfTime, "Am Am Am E",
                     "o4 l8 a a > c < a > d < a > e d | c < a g a e g a b | a a > c < a > d < a > e d | e4 d c < b4 g+4 |",
                     "Am F G Em Am F G E",
                     "o5 a4 e8 a8 b4 > c4 | < a2 f4 a4 | g4. a8 b4 > d4 | < b2. e4 | a4 e8 a8 b4 > c4 | d4 c8 < b8 a4 > c4 | "
                     "d4. e8 d4 c4 | < b2 g+2 |",
                     "Dm G C Am Dm Em F E",
                     "o5 f4. e8 d4 a4 | g4. f8 d2 | e4. d8 c4 g4 | a2. r4 | a4. g8 f4 > d4 | c4 < b8 a8 g4 e4 | "
                     "f4 a4 > c4 f4 | e2 < b2 |",
                     "Fmaj7 G Em7 Am Fmaj7 G Esus4 E",
                     "o5 c1 | d1 | < b1 | > c2 e2 | f1 | d2 g2 | e1 | e2 < g+2 |"});
}

// Stage 2: the canyon, syncopated and climbing, in G minor.
Score Stage2Theme() {
  return StagePiece({"b02", 140, -2, -2, 84, 61, 27, 48, 36, 12, BassStyle::Syncopated, BassStyle::Octave8,
                     PadStyle::Comp, false,
                     "K:x..x..x...x..x.. S:....x.......x... H:x.xxx.xxx.xxx.xx T:..............o. ",
                     "K:x..x..x......... S:....x.......o.o. M:........x.x..... F:............x.x. ",
                     "K:x.........x..... S:........x....... H:x.x.x.x.x.x.x.x. T:..............o. ",
                     "Am C:2 G:2 Am Em",
                     "o4 l8 a4 a > c < a4 g a | > c4 c d c4 < a g | a4 a > c < a4 g a | > e4 d c d4 e4 |",
                     "Am D Am D F G Am E",
                     "o4 e4 a4 b4 > c4 | d4. c8 < b4 a4 | e4 a4 b4 > c4 | f+4. e8 d4 c4 | c4. < a8 f4 a4 | "
                     "b4. a8 g4 b4 | > c4 < b4 a4 > c4 | < b2 g+2 |",
                     "Dm Em F G Dm Em F E",
                     "o4 d4 f4 a4 f4 | e4 g4 b4 g4 | f4 a4 > c4 < a4 | g4 b4 > d4 < b4 | > f2 e4 d4 | e2 d4 < b4 | "
                     "> c4 < a4 f4 a4 | g+2 e2 |",
                     "F C G Am F C E E",
                     "o5 c2 < a2 | g1 | b2 > d2 | c1 | < a2 > c2 | e1 | e2 d2 | < b1 |"});
}

// Stage 3: the fortress, mechanical and heavy, in C minor.
Score Stage3Theme() {
  return StagePiece({"b03", 132, 3, -3, 29, 57, 30, 50, 38, 80, BassStyle::Gallop, BassStyle::Drive8,
                     PadStyle::Pulse8, true,
                     "K:x.x...x.x.x..... S:....X.......X... H:x.x.x.x.x.x.x.x. ",
                     "K:x.x...x.x....... S:....X...X.X.XXXX H:x.x.x.x......... ",
                     "K:x.x.......x..... S:........X....... H:x.x.x.x.x.x.x.x. ",
                     "Am Am F E",
                     "o3 l8 q5 a a a > c < a a b- a | a a a > c < a a g g+ | a a a > c < a a b- a | a a a > e d c < b g+ |",
                     "Am Am F E Am Am Bb E",
                     "o4 a2 > c4 < b4 | a4 e4 f4 e4 | f2 a4 g4 | g+2. e4 | a2 > c4 d4 | e4 d4 c4 < b4 | b-2 > d4 c4 | "
                     "< b2 g+2 |",
                     "Dm E Am Am Bb C E E",
                     "o4 d4. e8 f4 a4 | g+4 a4 b4 > c4 | < a2 e2 | a1 | b-4. a8 g4 f4 | e4 g4 > c4 e4 | d2 c2 | < b1 |",
                     "F F Dm Dm Bb Bb E E",
                     "o5 c1 | < a1 | f1 | a1 | b-1 | > d1 | < b1 | g+1 |"});
}

// Stage 4: orbit, wide and fast over a four-to-the-floor beat, in F-sharp minor.
Score Stage4Theme() {
  return StagePiece({"b04", 160, -3, 3, 80, 88, 90, 95, 39, 81, BassStyle::Octave8, BassStyle::Drive8,
                     PadStyle::Stab8, false,
                     "K:x...x...x...x... L:....x.......x... H:x...x...x...x... O:..x...x...x...x. ",
                     "K:x...x...x...x... L:....x...x.x.xxxx H:x...x...x....... ",
                     "K:x.......x....... H:..x...x...x...x. ",
                     "Am F G E",
                     "o5 l8 a e > c < a e > c < a e | f c a f c a f c | g d b g d b g d | e < b > g+ e < b > g+ e < b |",
                     "Am Fmaj7 C G Am Fmaj7 C E",
                     "o5 e2 a4 e4 | c2. < a4 | > g2 e4 c4 | d2. < b4 | > e2 a4 b4 | > c2. < a4 | g4 e4 c4 e4 | < b2 g+2 |",
                     "Dm7 G Cmaj7 Fmaj7 Dm7 G Esus4 E",
                     "o5 f4. e8 d4 a4 | g2 d2 | e4. d8 c4 g4 | a2 f2 | f4 a4 > c4 < a4 | g4 b4 > d4 < b4 | a2 e2 | "
                     "g+2 e2 |",
                     "Fmaj7 Fmaj7 Cmaj7 Cmaj7 Dm7 Dm7 Esus4 E",
                     "o5 a1 | g1 | e1 | g1 | f1 | a1 | b1 | g+1 |"});
}

// Stage 5: the enemy core, dark and relentless, in B minor.
Score Stage5Theme() {
  return StagePiece({"b05", 168, 2, 2, 81, 52, 30, 19, 38, 80, BassStyle::Pulse16, BassStyle::Drive8,
                     PadStyle::Pulse8, true,
                     "K:x.x.x.x.x.x.x.x. S:....X.......X... H:x.x.x.x.x.x.x.x. ",
                     "K:x.x.x.x.x.x.x.x. S:....X...XXXXXXXX ",
                     "K:x.......x.x..... S:........X....... R:x.x.x.x.x.x.x.x. ",
                     "Am Am Am Am",
                     "o3 l16 q5 (a a a a > c < a a a b- a a a g+ a a a)4 |",
                     "Am Bb Am E Dm E Am E",
                     "o5 a4. b-8 a4 e4 | f2 d4 f4 | e4. f8 e4 c4 | < b2 g+2 | > d4. e8 f4 a4 | g+4 f4 e4 d4 | "
                     "c4 < b4 a4 g+4 | a2 b2 |",
                     "F G Am Am F G E E",
                     "o4 c4 d4 e4 f4 | g4 a4 b4 g4 | a2. e4 | a2 > c2 | < a4 b4 > c4 d4 | e4 f4 g4 e4 | e2. d4 | "
                     "< b2 g+2 |",
                     "Dm Dm Am Am Bb Bb E E",
                     "o5 d1 | f1 | e1 | c1 | d1 | f1 | e1 | g+1 |"});
}

// Boss 1: tense and quick, in D minor.
Score Boss1Theme() {
  return BossPiece({"bBoss1", 160, 5, -1, 81, 62, 30, 50, 38, 80, BassStyle::Gallop, BassStyle::Drive8,
                    PadStyle::Pulse8, true,
                    "K:x.x...x.x.x..... S:....x.......x... H:x.x.x.x.x.x.x.x. ", kRockFill, kHalfTime, "Am Am Am Am",
                    "o4 l16 q5 ((a a > c < a > d < a > e < a)2 (a a > c < a > f < a > e < a)2)2 |",
                    "Am F Dm E Am F Bb E",
                    "o5 e4 e8 f8 e4 d4 | c4 c8 d8 c4 < a4 | > d4 d8 e8 f4 a4 | g+2 e2 | e4 e8 f8 e4 d4 | "
                    "c4 c8 d8 c4 f4 | f4 e8 d8 d4 < b-4 | g+2. r4 |",
                    "Dm Am Dm Am Bb F E E",
                    "o4 f4. g8 a4 f4 | e4. f8 e4 c4 | d4. e8 f4 a4 | > c2 < a2 | b-4. a8 g4 f4 | a4. g8 f4 c4 | "
                    "d4 e4 f4 g+4 | b2 g+2 |",
                    "", ""});
}

// Boss 2: restless syncopation over a circle of fifths, in F minor.
Score Boss2Theme() {
  return BossPiece({"bBoss2", 164, -4, -4, 84, 56, 30, 48, 36, 81, BassStyle::Octave8, BassStyle::Syncopated,
                    PadStyle::Stab8, true,
                    "K:x..x..x.x..x.... S:....x.......x..x H:xoxoxoxoxoxoxoxo ",
                    "K:x..x..x......... S:....x...x.x.xxxx H:xoxoxoxo........ ", kHalfTime, "Am Am Am E",
                    "o4 l8 q6 a > c < b > d c e d < b | a > c < b > d c e f e | < a > c < b > d c e d < b | "
                    "a > c < b > d c e g+ e |",
                    "Am Dm G C F Dm E E",
                    "o5 a4. g8 f4 e4 | d4. e8 f4 a4 | g4. f8 e4 d4 | c4. d8 e4 g4 | f4. e8 d4 c4 | < b4. > c8 d4 f4 | "
                    "e2 d4 c4 | < b2 g+2 |",
                    "F G Em Am F G E E",
                    "o5 c8 d8 e4 e8 f8 g4 | f8 e8 d4 d8 e8 f4 | e8 d8 c4 c8 d8 e4 | a2. r4 | c8 d8 e4 e8 f8 g4 | "
                    "f8 e8 d4 d8 e8 f4 | e4 d4 c4 < b4 | g+2. r4 |",
                    "", ""});
}

// Boss 3: slow-heavy and crushing, in C-sharp minor.
Score Boss3Theme() {
  return BossPiece({"bBoss3", 138, 4, 4, 29, 61, 30, 19, 34, 80, BassStyle::Drive8, BassStyle::Pulse16,
                    PadStyle::Pulse8, true,
                    "K:x.x.......x.x... S:........X....... H:x.x.x.x.x.x.x.x. ",
                    "K:x.x.......x..... S:........X...XXXX H:x.x.x.x.x.x..... ",
                    "K:x.x.......x.x... S:........X....... R:x.x.x.x.x.x.x.x. ", "Am Am Am E",
                    "o3 l8 q6 a4 a a b-4 a a | a4 a a > c4 < b g+ | a4 a a b-4 a a | a4 > e d c4 < b g+ |",
                    "Am Bb Am E Am Bb C E",
                    "o4 a2 b-4 a4 | f2. d4 | e2 f4 e4 | g+2. e4 | a2 > c4 < b4 | b-2. a4 | g2 > c4 e4 | e2 d4 < b4 |",
                    "Dm Dm Am Am Bb C E E",
                    "o4 d4 f4 a4 > d4 | c2 < a2 | e4 a4 > c4 e4 | d2 c2 | < b-4 > d4 f4 b-4 | g2 e2 | g+2 e2 | d2 < b2 |",
                    "", ""});
}

// Boss 4: the rival, a fast duel of guitar and synth in A minor.
Score Boss4Theme() {
  return BossPiece({"bBoss4", 176, 0, 0, 30, 81, 29, 50, 33, 80, BassStyle::Octave8, BassStyle::Drive8,
                    PadStyle::Comp, true,
                    "K:x...x.x.x...x.x. S:....x.......x... R:x.x.x.x.x.x.x.x. ",
                    "K:x...x.x......... S:....x...x.xxxxxx R:x.x.x.x......... ", kHalfTime, "Am Am Am E",
                    "o5 l16 q6 e d+ e f e d c < b a b > c d e c < a > c | f e f g f e d c < b > c d e f d < b > d | "
                    "e d+ e f e d c < b a b > c d e c < a > c | < b > c d e d c < b a g+ a b g+ e g+ b > d |",
                    "Am Dm E Am F Dm E E",
                    "o5 a4 > c4 < b4 a4 | d4. e8 f4 a4 | g+4 f4 e4 d4 | e2. r4 | f4 e4 d4 c4 | d4 c4 < b4 a4 | "
                    "b4 > c4 d4 e4 | g+2. r4 |",
                    "F G Em Am Dm G C E",
                    "o5 c4. d8 e4 f4 | g2 d2 | e4. f8 g4 a4 | a2 e2 | f4 e4 d4 c4 | b4 a4 g4 f4 | e4 g4 > c4 e4 | "
                    "e2 < g+2 |",
                    "", ""});
}

// Boss 5: the final boss, organ, choir and brass over double kick, in E-flat minor.
Score Boss5Theme() {
  return BossPiece({"bBoss5", 150, -6, -6, 61, 52, 30, 19, 38, 48, BassStyle::Pulse16, BassStyle::Drive8,
                    PadStyle::Pulse8, true,
                    "K:x.x.x.x.x.x.x.x. S:....X.......X... H:x.x.x.x.x.x.x.x. ",
                    "K:x.x.x.x.x.x.x.x. S:....X...X.X.X.X. T:.........x...... M:...........x.... F:.............x.x ",
                    "K:x.......x.x..... S:........X....... R:x.x.x.x.x.x.x.x. ", "Am Am Am E",
                    "o3 l8 q6 a a > a < a b- b- > b- < b- | a a > a < a g+ g+ > g+ < g+ | a a > a < a b- b- > b- < b- | "
                    "a a > a < a > c < b a g+ |",
                    "Am F Dm E Am F Bb E",
                    "o4 a2 > c2 | < a2 f2 | d2 f2 | e1 | a2 > c2 | e2 d4 c4 | d2 < b-2 | g+1 |",
                    "Dm Am Bb F Dm Am E E",
                    "o5 d4. c8 d4 f4 | e4. d8 c4 < a4 | b-4. a8 b-4 > d4 | c2. < a4 | > d4. e8 f4 a4 | g+4 f4 e4 c4 | "
                    "b2 > c4 d4 | < b2 g+2 |",
                    "Am Am F F Dm Dm E E",
                    "o5 e1 | a1 | f1 | c1 | d1 | f1 | e1 | g+1 |"});
}

}  // namespace snd
