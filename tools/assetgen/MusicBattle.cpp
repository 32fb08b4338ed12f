// Music of the five stages and the five bosses. Each piece is a band (lead, second lead, rhythm
// chords, pad, bass, broken chords, drums) with its own key, tempo, tunes, bass lines, strumming,
// figures and grooves; only the forms below are common.
#include <stdexcept>

#include "MusicPieces.h"

namespace snd {
namespace {

// Everything that makes one piece its own; StagePiece and BossPiece read it to lay out a whole
// score. Tunes and chords are written in A minor, and shift moves them to the piece's key.
struct Band {
  const char* id;
  double bpm;
  int shift, sharps;  // from A minor to the piece's key, and that key's signature
  // Given in the piece's own key; BassLow subtracts shift to bring it back to A minor terms.
  int bassFloor;      // the bass's lowest key once in the piece's key
  int bassVelocity;
  int leadVolume;     // CC7 of the lead
  // Passed straight to Score::Part as each part's program.
  int lead, lead2, rhythm, pad, bass, arp;  // General MIDI programs
  bool powerChords;
  // A bass line pairs a letter with a step count; in these bands the counts add up to 16 per bar,
  // matching the 16 characters of strum and padRhythm and the 16 entries of figure.
  const char* bassA;  // one-bar cycles
  const char* bassB;
  const char* bassC;  // the bridge's
  const char* strum;  // the rhythm part's strokes
  const char* padRhythm;
  const char* figure;  // broken chords
  // A drum pattern is a row per letter, a colon and 16 steps, with rows separated by spaces; fill
  // and light use the same layout.
  const char* groove;
  const char* fill;
  const char* light;  // the intro's and the bridge's lighter groove
  // The A, B and C chord strings hold eight chord names against their eight-bar tunes.
  const char* introChords;
  const char* riff;  // four bars
  const char* chordsA;
  const char* tuneA;  // eight bars each
  const char* chordsB;
  const char* tuneB;
  const char* chordsC;
  // BossPiece tests its first character to decide whether to play a C section; StagePiece always
  // plays the bridge.
  const char* tuneC;  // may be empty for a boss
};

// Indices returned by Score::Part, one per instrument, used to aim every Add and Line.
struct Parts {
  int lead, lead2, rhythm, pad, bass, arp, drums;
};

// Channels 0 to 5 go to the melodic parts in a fixed order and drums to kDrumChannel; only the
// lead takes its volume from the band.
Parts MakeParts(Score& s, const Band& b) {
  return {s.Part({"Lead", 0, b.lead, b.leadVolume, 60, 45, 10}),
          s.Part({"Second lead", 1, b.lead2, 84, 76, 55, 0}),
          s.Part({"Rhythm", 2, b.rhythm, 76, 44, 30, 0}),
          s.Part({"Pad", 3, b.pad, 66, 64, 70, 20}),
          s.Part({"Bass", 4, b.bass, 98, 64, 15, 0}),
          s.Part({"Broken chords", 5, b.arp, 58, 92, 50, 0}),
          s.Part({"Drums", kDrumChannel, 0, 92, 64, 25, 0})};
}

// The chords from `ticks` on.
std::vector<Chord> After(std::vector<Chord> chords, uint32_t ticks) {
  // Drops whole chords that end by `ticks` and shortens the first remaining chord by what is left,
  // so its length stays positive. With one-bar chords and ticks = 1.5 bars, the first chord goes
  // and the second keeps half a bar; ticks past the total gives an empty list.
  while (!chords.empty() && ticks >= chords.front().length) {
    ticks -= chords.front().length;
    chords.erase(chords.begin());
  }
  if (!chords.empty()) chords.front().length -= ticks;
  return chords;
}

// For Stage 1 this is 31 - (-5) = 36.
int BassLow(const Band& b) { return b.bassFloor - b.shift; }

void Strumming(Score& s, const Parts& p, const Band& b, const std::vector<Chord>& ch, int velocity) {
  // Power chords replace the full voicing when the band asks for them, and the third argument to
  // Strum changes along with it.
  s.Add(p.rhythm, Strum(b.powerChords ? Power(ch) : ch, b.strum, b.powerChords ? 45 : 55, velocity));
}

// The rhythm section under one section's chords.
void Backing(Score& s, const Parts& p, const Band& b, const std::vector<Chord>& ch, int bars, const char* bass,
             bool figure, bool strum, int fillEvery = 4) {
  // Bass, pad and drums always play; strumming and the broken-chord figure play only when asked
  // for.
  s.Add(p.bass, Bass(ch, bass, BassLow(b), b.bassVelocity));
  s.Add(p.pad, Strum(ch, b.padRhythm, 57, 60));
  if (strum) Strumming(s, p, b, ch, 78);
  if (figure) s.Add(p.arp, Figure(ch, b.figure, 69, 62));
  s.Add(p.drums, Drums(b.groove, b.fill, bars, fillEvery));
}

// Puts a velocity and q7 in front of the tune: Tune("o5 a4", 96) gives "v96 q7 o5 a4".
std::string Tune(const char* tune, int velocity) { return "v" + std::to_string(velocity) + " q7 " + tune; }

}  // namespace

// Stage form, built up over its length: the riff alone, A over a light beat, A in two voices with
// the band in, B, a quiet bridge, a variation (twice for the quicker pieces, so no stage repeats
// within 90 s), B a tone higher as the climax, and the riff home, whose last chord leads back to the first.
Score StagePiece(const Band& b) {
  Score s(b.id, b.bpm, b.shift, b.sharps, true);
  const Parts p = MakeParts(s, b);
  const auto intro = ParseChords(b.introChords), a = ParseChords(b.chordsA), bb = ParseChords(b.chordsB),
             c = ParseChords(b.chordsC);

  // The four-bar intro: the riff on the rhythm part with broken chords from the start, the bass a
  // bar later, and the light drums only for the last two bars.
  s.Section(4);
  s.Line(p.rhythm, Tune(b.riff, 92));
  s.Add(p.arp, Figure(intro, b.figure, 69, 50));
  // After drops the first bar's chords, so the bass placed at kBar still lines up with the
  // harmony.
  s.Add(p.bass, Bass(After(intro, kBar), b.bassC, BassLow(b), b.bassVelocity - 10), kBar);
  // Two bars of the light groove with a fill every two bars, starting halfway through the intro.
  s.Add(p.drums, Drums(b.light, b.fill, 2, 2, false), 2 * kBar);

  // A over the light groove, with only bass and pad underneath.
  s.Section(8);
  s.Line(p.lead, Tune(b.tuneA, 96));
  s.Add(p.bass, Bass(a, b.bassA, BassLow(b), b.bassVelocity - 6));
  s.Add(p.pad, Strum(a, b.padRhythm, 57, 56));
  s.Add(p.drums, Drums(b.light, b.fill, 8));

  s.Section(8);
  s.Line(p.lead, Tune(b.tuneA, 100));
  // The second lead is built from the same tune string, softer at 86, and passed through Harmonize
  // with -2.
  s.Add(p.lead2, Harmonize(ParseNotes(Tune(b.tuneA, 86)), -2));
  Backing(s, p, b, a, 8, b.bassA, false, true);

  s.Section(8);
  s.Line(p.lead, Tune(b.tuneB, 100));
  Backing(s, p, b, bb, 8, b.bassB, true, true);

  s.Section(8);  // bridge: the second lead over pad and broken chords
  s.Line(p.lead2, Tune(b.tuneC, 92));
  s.Add(p.bass, Bass(c, b.bassC, BassLow(b), b.bassVelocity - 4));
  s.Add(p.pad, Strum(c, b.padRhythm, 60, 66));
  s.Add(p.arp, Figure(c, b.figure, 69, 60));
  s.Add(p.drums, Drums(b.light, b.fill, 8));

  // Reuses A's chords under bassB's line; the length check below calls it once or twice.
  auto variation = [&](int velocity) {
    s.Section(8);  // the lead breaks the chords up high, the second lead sings A an octave down
    s.Add(p.lead2, Shift(ParseNotes(Tune(b.tuneA, velocity)), -12));
    s.Add(p.lead, Figure(a, b.figure, 64, velocity - 20));
    Backing(s, p, b, a, 8, b.bassB, false, true);
  };
  variation(94);
  // The probe copies the score so far and opens a 12-bar section, as long as the climax and ending
  // still to come. If the finished piece would run under 90.5 s, the variation plays a second
  // time.
  Score probe = s;
  probe.Section(12);
  if (probe.Seconds() < 90.5) variation(98);

  s.Section(8);  // climax: B a tone up in two voices, everything in, a fill every other bar
  s.Transpose(2);
  s.Line(p.lead, Tune(b.tuneB, 106));
  s.Add(p.lead2, Harmonize(ParseNotes(Tune(b.tuneB, 92)), 2));
  s.Add(p.pad, Strum(bb, b.padRhythm, 64, 64));
  s.Add(p.arp, Louder(Figure(bb, b.figure, 69, 62), 8));
  Strumming(s, p, b, bb, 86);
  s.Add(p.bass, Bass(bb, b.bassA, BassLow(b), b.bassVelocity + 6));
  // The climax drums are 6 louder than the band's groove and fill every second bar, under the
  // cabasa line added next.
  s.Add(p.drums, Louder(Drums(b.groove, b.fill, 8, 2), 6));
  s.Add(p.drums, Groove("A:.xoxoxoxoxoxoxox ", 8));  // a cabasa drives the climax on

  s.Section(4);  // the riff home
  s.Line(p.rhythm, Tune(b.riff, 100));
  // The second lead plays one stroke per pattern cycle of the intro chords under the riff.
  s.Add(p.lead2, Strum(intro, "x---------------", 64, 70));
  s.Add(p.bass, Bass(intro, b.bassA, BassLow(b), b.bassVelocity));
  s.Add(p.arp, Figure(intro, b.figure, 69, 56));
  s.Add(p.drums, Drums(b.groove, b.fill, 4));
  // The 90.5 s threshold used for the variation leaves half a second above this limit; a piece
  // that still falls short throws with its id.
  if (s.Seconds() < 90) throw std::runtime_error(std::string(b.id) + " loops too soon");
  return s;
}

// Boss form, at full weight from the first bar: riff, A, B, the riff over the second lead,
// A in two voices, (C for the final boss), B in two voices.
Score BossPiece(const Band& b) {
  // Unlike the stage form, there is no light intro: bass, figure and drums play from the first
  // bar.
  Score s(b.id, b.bpm, b.shift, b.sharps, true);
  const Parts p = MakeParts(s, b);
  const auto intro = ParseChords(b.introChords), a = ParseChords(b.chordsA), bb = ParseChords(b.chordsB);
  // The first pass gives the riff to the rhythm part at velocity 104; the second gives it to the
  // second lead at 96 and adds strumming under it.
  auto riff = [&](bool second) {
    s.Section(4);
    s.Line(second ? p.lead2 : p.rhythm, Tune(b.riff, second ? 96 : 104));
    s.Add(p.bass, Bass(intro, b.bassA, BassLow(b), b.bassVelocity));
    s.Add(p.arp, Figure(intro, b.figure, 69, 58));
    if (second) Strumming(s, p, b, intro, 80);
    s.Add(p.drums, Drums(b.groove, b.fill, 4));
  };

  riff(false);
  s.Section(8);
  s.Line(p.lead, Tune(b.tuneA, 102));
  Backing(s, p, b, a, 8, b.bassA, true, true);

  s.Section(8);
  s.Line(p.lead, Tune(b.tuneB, 102));
  Backing(s, p, b, bb, 8, b.bassB, true, true);

  riff(true);
  // The pad joins only the second riff section, after the lambda has opened it.
  s.Add(p.pad, Strum(intro, b.padRhythm, 57, 64));

  s.Section(8);
  s.Line(p.lead, Tune(b.tuneA, 106));
  s.Add(p.lead2, Harmonize(ParseNotes(Tune(b.tuneA, 90)), -2));
  Backing(s, p, b, a, 8, b.bassB, true, true);

  // Of the bosses, only Boss 5 has a tuneC. light, chordsC and bassC are read nowhere else in a
  // boss piece, so Bosses 1 to 4 leave them empty or unused.
  if (*b.tuneC) {
    const auto c = ParseChords(b.chordsC);
    s.Section(8);
    s.Line(p.lead2, Tune(b.tuneC, 100));
    // In C the lead breaks the chords up with the figure pattern while the second lead takes the
    // tune.
    s.Add(p.lead, Figure(c, b.figure, 64, 78));
    s.Add(p.bass, Bass(c, b.bassC, BassLow(b), b.bassVelocity));
    s.Add(p.pad, Strum(c, b.padRhythm, 57, 64));
    Strumming(s, p, b, c, 76);
    s.Add(p.drums, Drums(b.light, b.fill, 8));
  }

  s.Section(8);
  s.Line(p.lead, Tune(b.tuneB, 106));
  s.Add(p.lead2, Harmonize(ParseNotes(Tune(b.tuneB, 88)), 2));
  // The final B section fills every second bar instead of every fourth.
  Backing(s, p, b, bb, 8, b.bassA, true, true, 2);
  return s;
}

// Stage 1: a driving opener in E minor.
Score Stage1Theme() {
  // A shift of -5 takes A minor to E minor with one sharp, and BassLow is 31 + 5 = 36.
  return StagePiece({
      .id = "b01", .bpm = 148, .shift = -5, .sharps = 1, .bassFloor = 31, .bassVelocity = 88, .leadVolume = 100,
      .lead = 81, .lead2 = 62, .rhythm = 30, .pad = 50, .bass = 34, .arp = 80, .powerChords = true,
      .bassA = "R:2 R:2 O:2 R:2 F:2 R:2 O:2 R:1 R:1",
      .bassB = "R:3 R:3 R:2 F:3 F:3 O:2",
      .bassC = "R:6 F:2 R:8_",
      .strum = "x-.x-.x-x-.x-.x-",
      .padRhythm = "x-------x-------",
      .figure = "0 1 2 3 2 1 0 1 2 3 4 3 2 1 2 1",
      .groove = "K:x.....x.x...x... S:....x.......x..o H:x.x.x.x.x.x.x... O:..............x. ",
      .fill = "K:x.....x.x....... S:....x.....x.xXXX H:x.x.x.x.x....... ",
      .light = "K:x.......x..x.... S:........x....... P:x...x...x...x... ",
      .introChords = "Am Am Am E",
      .riff = "o4 l8 a a > c < a > d < a > e d | c < a g a e g a b | a a > c < a > d < a > e d | e4 d c < b4 g+4 |",
      .chordsA = "Am F G Em Am F G E",
      .tuneA = "o5 a4 e8 a8 b4 > c4 | < a2 f4 a4 | g4. a8 b4 > d4 | < b2. e4 | a4 e8 a8 b4 > c4 | d4 c8 < b8 a4 > c4 | "
               "d4. e8 d4 c4 | < b2 g+2 |",
      .chordsB = "Dm G C Am Dm Em F E",
      .tuneB = "o5 f4. e8 d4 a4 | g4. f8 d2 | e4. d8 c4 g4 | a2. r4 | a4. g8 f4 > d4 | c4 < b8 a8 g4 e4 | "
               "f4 a4 > c4 f4 | e2 < b2 |",
      .chordsC = "Fmaj7 G Em7 Am Fmaj7 G Esus4 E",
      .tuneC = "o5 c1 | d1 | < b1 | > c2 e2 | f1 | d2 g2 | e1 | e2 < g+2 |",
  });
}

// Stage 2: the canyon, syncopated and climbing, in G minor.
Score Stage2Theme() {
  // A shift of -2 gives G minor, and sharps -2 writes two flats; BassLow is 31 + 2 = 33.
  return StagePiece({
      .id = "b02", .bpm = 140, .shift = -2, .sharps = -2, .bassFloor = 31, .bassVelocity = 88, .leadVolume = 100,
      .lead = 84, .lead2 = 61, .rhythm = 27, .pad = 48, .bass = 36, .arp = 12, .powerChords = false,
      .bassA = "R:3 R:3 O:2 .:2 R:1 F:3 A:2",
      .bassB = "R:2 .:1 R:1 O:2 R:2 T:2 F:2 O:2 R:2",
      .bassC = "R:8 F:4 O:4",
      .strum = "x-.x..x--.x-.x..",
      .padRhythm = "x-----x---------",
      .figure = "0 . 2 1 . 3 2 . 4 3 . 2 1 . 2 .",
      .groove = "K:x..x..x...x..x.. S:....x.......x... H:x.xxx.xxx.xxx.xx W:....x.......x... ",
      .fill = "K:x..x..x......... S:....x.......o.o. M:........x.x..... F:............x.x. ",
      .light = "K:x.....x...x..... S:........x....... W:x.x.x.x.x.x.x.x. ",
      .introChords = "Am C:2 G:2 Am Em",
      .riff = "o4 l8 a4 a > c < a4 g a | > c4 c d c4 < a g | a4 a > c < a4 g a | > e4 d c d4 e4 |",
      .chordsA = "Am D Am D F G Am E",
      .tuneA = "o4 e4 a4 b4 > c4 | d4. c8 < b4 a4 | e4 a4 b4 > c4 | f+4. e8 d4 c4 | c4. < a8 f4 a4 | "
               "b4. a8 g4 b4 | > c4 < b4 a4 > c4 | < b2 g+2 |",
      .chordsB = "Dm Em F G Dm Em F E",
      .tuneB = "o4 d4 f4 a4 f4 | e4 g4 b4 g4 | f4 a4 > c4 < a4 | g4 b4 > d4 < b4 | > f2 e4 d4 | e2 d4 < b4 | "
               "> c4 < a4 f4 a4 | g+2 e2 |",
      .chordsC = "F C G Am F C E E",
      .tuneC = "o5 c2 < a2 | g1 | b2 > d2 | c1 | < a2 > c2 | e1 | e2 d2 | < b1 |",
  });
}

// Stage 3: the fortress, mechanical and heavy, in C minor.
Score Stage3Theme() {
  // A shift of 3 gives C minor with three flats; BassLow is 31 - 3 = 28, and the riff starts in
  // octave 3.
  return StagePiece({
      .id = "b03", .bpm = 132, .shift = 3, .sharps = -3, .bassFloor = 31, .bassVelocity = 90, .leadVolume = 100,
      .lead = 29, .lead2 = 57, .rhythm = 30, .pad = 50, .bass = 38, .arp = 8, .powerChords = true,
      .bassA = "R:2 R:1 R:1 R:2 R:1 R:1 O:2 R:1 R:1 F:2 T:2",
      .bassB = "R:4 R:2 R:2 D:4 F:2 A:2",
      .bassC = "R:4 D:4 R:4 F:4",
      .strum = "x-xx-xx-x-xx-xx-",
      .padRhythm = "x-----------x---",
      .figure = "0 0 3 0 1 0 3 0 2 0 3 0 1 0 4 0",
      .groove = "k:x.x...x.x.x..... s:....X.......X... H:xgxgxgxgxgxgxgxg V:x...x...x...x... ",
      .fill = "k:x.x...x.x....... s:....X...X.X.XXXX H:xgxgxgxg........ ",
      .light = "k:x.x.......x..... s:........X....... V:x...x...x...x... ",
      .introChords = "Am Am F E",
      .riff = "o3 l8 q5 a a a > c < a a b- a | a a a > c < a a g g+ | a a a > c < a a b- a | a a a > e d c < b g+ |",
      .chordsA = "Am Am F E Am Am Bb E",
      .tuneA = "o4 a2 > c4 < b4 | a4 e4 f4 e4 | f2 a4 g4 | g+2. e4 | a2 > c4 d4 | e4 d4 c4 < b4 | b-2 > d4 c4 | "
               "< b2 g+2 |",
      .chordsB = "Dm E Am Am Bb C E E",
      .tuneB = "o4 d4. e8 f4 a4 | g+4 a4 b4 > c4 | < a2 e2 | a1 | b-4. a8 g4 f4 | e4 g4 > c4 e4 | d2 c2 | < b1 |",
      .chordsC = "F F Dm Dm Bb Bb E E",
      .tuneC = "o5 c1 | < a1 | f1 | a1 | b-1 | > d1 | < b1 | g+1 |",
  });
}

// Stage 4: orbit, wide and fast over a four-to-the-floor beat, in F-sharp minor.
Score Stage4Theme() {
  // A shift of -3 gives F-sharp minor with three sharps; with bassFloor 30, BassLow is 33, the
  // same as Stage 2.
  return StagePiece({
      .id = "b04", .bpm = 160, .shift = -3, .sharps = 3, .bassFloor = 30, .bassVelocity = 86, .leadVolume = 100,
      .lead = 80, .lead2 = 88, .rhythm = 90, .pad = 95, .bass = 39, .arp = 81, .powerChords = false,
      .bassA = "R:2 O:2 R:2 O:2 F:2 O:2 T:2 O:2",
      .bassB = "R:1 .:1 O:2 R:1 .:1 O:2 F:1 .:1 O:2 R:2 A:2",
      .bassC = "R:12 F:4",
      .strum = "..X--.x-..x--.x-",
      .padRhythm = "x---------------",
      .figure = "0 2 4 6 4 2 0 2 1 3 5 3 1 3 5 7",
      .groove = "K:x...x...x...x... L:....x.......x... O:..x...x...x...x. H:x...x...x...x... ",
      .fill = "K:x...x...x...x... L:....x...x.x.xxxx H:x...x...x....... ",
      .light = "K:x.......x....... H:..x...x...x...x. ",
      .introChords = "Am F G E",
      .riff = "o5 l8 a e > c < a e > c < a e | f c a f c a f c | g d b g d b g d | e < b > g+ e < b > g+ e < b |",
      .chordsA = "Am Fmaj7 C G Am Fmaj7 C E",
      .tuneA = "o5 e2 a4 e4 | c2. < a4 | > g2 e4 c4 | d2. < b4 | > e2 a4 b4 | > c2. < a4 | g4 e4 c4 e4 | < b2 g+2 |",
      .chordsB = "Dm7 G Cmaj7 Fmaj7 Dm7 G Esus4 E",
      .tuneB = "o5 f4. e8 d4 a4 | g2 d2 | e4. d8 c4 g4 | a2 f2 | f4 a4 > c4 < a4 | g4 b4 > d4 < b4 | a2 e2 | "
               "g+2 e2 |",
      .chordsC = "Fmaj7 Fmaj7 Cmaj7 Cmaj7 Dm7 Dm7 Esus4 E",
      .tuneC = "o5 a1 | g1 | e1 | g1 | f1 | a1 | b1 | g+1 |",
  });
}

// Stage 5: the enemy core, dark and relentless, in B minor.
Score Stage5Theme() {
  // A shift of 2 gives B minor with two sharps; BassLow is 29. At 168 bpm it is the fastest of the
  // stage pieces.
  return StagePiece({
      .id = "b05", .bpm = 168, .shift = 2, .sharps = 2, .bassFloor = 31, .bassVelocity = 90, .leadVolume = 100,
      .lead = 81, .lead2 = 52, .rhythm = 30, .pad = 19, .bass = 38, .arp = 80, .powerChords = true,
      .bassA = "R:1 R:1 R:1 O:1 R:1 R:1 F:1 R:1 R:1 R:1 O:1 R:1 S:1 R:1 F:1 R:1",
      .bassB = "R:2 R:1 R:1 O:2 R:2 R:1 R:1 F:2 T:2 F:2",
      .bassC = "R:4 R:4 R:4 A:4",
      .strum = "x-x-xxx-x-x-xxx-",
      .padRhythm = "x-------x---x---",
      .figure = "5 4 3 2 1 0 1 2 5 4 3 2 3 2 1 0",
      .groove = "K:x.x.x.x.x.x.x.x. S:....X.......X... H:x...x...x...x... B:..x...x...x...x. ",
      .fill = "K:x.x.x.x.x.x.x.x. S:....X...XXXXXXXX ",
      .light = "K:x.......x.x..... S:........X....... R:x.x.x.x.x.x.x.x. ",
      .introChords = "Am Bb Am E",
      .riff = "o3 l16 q5 (a a a a > c < a a a b- a a a g+ a a a)4 |",
      .chordsA = "Am Bb Am E Dm E Am E",
      .tuneA = "o5 a4. b-8 a4 e4 | f2 d4 f4 | e4. f8 e4 c4 | < b2 g+2 | > d4. e8 f4 a4 | g+4 f4 e4 d4 | "
               "c4 < b4 a4 g+4 | a2 b2 |",
      .chordsB = "F G Am Am F G E E",
      .tuneB = "o4 c4 d4 e4 f4 | g4 a4 b4 g4 | a2. e4 | a2 > c2 | < a4 b4 > c4 d4 | e4 f4 g4 e4 | e2. d4 | "
               "< b2 g+2 |",
      .chordsC = "Dm Dm Am Am Bb Bb E E",
      .tuneC = "o5 d1 | f1 | e1 | c1 | d1 | f1 | e1 | g+1 |",
  });
}

// Boss 1: tense and quick, in D minor.
Score Boss1Theme() {
  // A shift of 5 gives D minor with one flat; bassFloor 26 makes BassLow 21. The empty tuneC skips
  // the C section.
  return BossPiece({
      .id = "bBoss1", .bpm = 160, .shift = 5, .sharps = -1, .bassFloor = 26, .bassVelocity = 100, .leadVolume = 100,
      .lead = 87, .lead2 = 63, .rhythm = 30, .pad = 89, .bass = 38, .arp = 80, .powerChords = true,
      .bassA = "R:1 R:1 O:1 R:1 R:1 R:1 F:1 R:1 R:1 R:1 O:1 R:1 T:1 R:1 F:1 O:1",
      .bassB = "R:2 R:2 R:1 R:1 O:2 R:2 F:2 R:1 R:1 A:2",
      .bassC = "R:8 R:8",
      .strum = "x-x-xx-x-x-xx-x-",
      .padRhythm = "x-------x-----x-",
      .figure = "0 1 2 0 1 2 0 1 2 3 2 1 0 1 2 3",
      .groove = "K:xx....x.xx....x. S:....X.......X... H:xoxoxoxoxoxoxoxo ",
      .fill = "K:xx....x.xx...... S:....X...X.X.XXXX T:........x.x..... ",
      .light = "",
      .introChords = "Am Am Dm E",
      .riff = "o4 l16 q5 ((a a > c < a > d < a > e < a)2 (a a > c < a > f < a > e < a)2)2 |",
      .chordsA = "Am F Dm E Am F Bb E",
      .tuneA = "o5 e4 e8 f8 e4 d4 | c4 c8 d8 c4 < a4 | > d4 d8 e8 f4 a4 | g+2 e2 | e4 e8 f8 e4 d4 | "
               "c4 c8 d8 c4 f4 | f4 e8 d8 d4 < b-4 | g+2. r4 |",
      .chordsB = "Dm Am Dm Am Bb F E E",
      .tuneB = "o4 f4. g8 a4 f4 | e4. f8 e4 c4 | d4. e8 f4 a4 | > c2 < a2 | b-4. a8 g4 f4 | a4. g8 f4 c4 | "
               "d4 e4 f4 g+4 | b2 g+2 |",
      .chordsC = "",
      .tuneC = "",
  });
}

// Boss 2: restless syncopation over a circle of fifths, in F minor.
Score Boss2Theme() {
  // A shift of -4 gives F minor with four flats; BassLow is 28 + 4 = 32.
  return BossPiece({
      .id = "bBoss2", .bpm = 164, .shift = -4, .sharps = -4, .bassFloor = 28, .bassVelocity = 100, .leadVolume = 100,
      .lead = 84, .lead2 = 56, .rhythm = 30, .pad = 48, .bass = 36, .arp = 81, .powerChords = true,
      .bassA = "R:3 R:1 O:2 R:2 R:1 F:3 R:2 O:2",
      .bassB = "R:1 R:1 R:2 O:1 R:1 R:2 F:1 F:1 F:2 T:1 F:1 A:2",
      .bassC = "R:8 R:8",
      .strum = "x--x--x-.x..x-x-",
      .padRhythm = "x-----x---x-----",
      .figure = "2 . 1 . 0 . 3 . 2 . 1 . 4 . 3 .",
      .groove = "K:x..x.xx..x.x.x.. s:....X..x....X... P:xxxxxxxxxxxxxxxx ",
      .fill = "K:x..x.xx......... s:....X...x.x.xxxx P:xoxoxoxo........ ",
      .light = "",
      .introChords = "Am Am Am E",
      .riff = "o4 l8 q6 a > c < b > d c e d < b | a > c < b > d c e f e | < a > c < b > d c e d < b | "
              "a > c < b > d c e g+ e |",
      .chordsA = "Am Dm G C F Dm E E",
      .tuneA = "o5 a4. g8 f4 e4 | d4. e8 f4 a4 | g4. f8 e4 d4 | c4. d8 e4 g4 | f4. e8 d4 c4 | < b4. > c8 d4 f4 | "
               "e2 d4 c4 | < b2 g+2 |",
      .chordsB = "F G Em Am F G E E",
      .tuneB = "o5 c8 d8 e4 e8 f8 g4 | f8 e8 d4 d8 e8 f4 | e8 d8 c4 c8 d8 e4 | a2. r4 | c8 d8 e4 e8 f8 g4 | "
               "f8 e8 d4 d8 e8 f4 | e4 d4 c4 < b4 | g+2. r4 |",
      .chordsC = "",
      .tuneC = "",
  });
}

// Boss 3: slow-heavy and crushing, in C-sharp minor.
Score Boss3Theme() {
  // A shift of 4 gives C-sharp minor with four sharps; BassLow is 29 - 4 = 25.
  return BossPiece({
      .id = "bBoss3", .bpm = 144, .shift = 4, .sharps = 4, .bassFloor = 29, .bassVelocity = 104, .leadVolume = 100,
      .lead = 29, .lead2 = 61, .rhythm = 30, .pad = 19, .bass = 34, .arp = 80, .powerChords = true,
      .bassA = "R:4 R:2 R:2 R:1 R:1 R:2 D:4",
      .bassB = "R:2 R:2 R:2 R:2 D:2 D:2 F:2 A:2",
      .bassC = "R:16_",
      .strum = "x---x.x.x---x.xx",
      .padRhythm = "x---------------",
      .figure = "0 - 1 - 2 - 1 - 0 - 3 - 2 - 1 -",
      .groove = "k:xxx.xxx.xxx.xxx. s:....X.......X... R:x.x.x.x.x.x.x.x. Y:....x.......x... ",
      .fill = "k:xxx.xxx......... s:....X...X...XXXX F:........x.x.x... R:x.x.x.x......... ",
      .light = "",
      .introChords = "Am Bb Am E",
      .riff = "o3 l8 q6 a4 a a b-4 a a | a4 a a > c4 < b g+ | a4 a a b-4 a a | a4 > e d c4 < b g+ |",
      .chordsA = "Am Bb Am E Am Bb C E",
      .tuneA = "o4 a2 b-4 a4 | f2. d4 | e2 f4 e4 | g+2. e4 | a2 > c4 < b4 | b-2. a4 | g2 > c4 e4 | e2 d4 < b4 |",
      .chordsB = "Dm Dm Am Am Bb C E E",
      .tuneB = "o4 d4 f4 a4 > d4 | c2 < a2 | e4 a4 > c4 e4 | d2 c2 | < b-4 > d4 f4 b-4 | g2 e2 | g+2 e2 | d2 < b2 |",
      .chordsC = "",
      .tuneC = "",
  });
}

// Boss 4: the rival, a fast duel of guitar and synth in A minor.
Score Boss4Theme() {
  // A shift of 0 leaves the piece in A minor, so BassLow equals bassFloor, 26.
  return BossPiece({
      .id = "bBoss4", .bpm = 176, .shift = 0, .sharps = 0, .bassFloor = 26, .bassVelocity = 100, .leadVolume = 100,
      .lead = 30, .lead2 = 81, .rhythm = 29, .pad = 50, .bass = 33, .arp = 80, .powerChords = true,
      .bassA = "R:1 O:1 F:1 O:1 R:1 O:1 T:1 O:1 R:1 O:1 F:1 O:1 S:1 O:1 F:1 A:1",
      .bassB = "R:2 O:1 R:1 F:2 R:1 O:1 R:2 T:1 F:1 O:2 A:2",
      .bassC = "R:8 R:8",
      .strum = "x---x-xxx---x-xx",
      .padRhythm = "x---x---x---x---",
      .figure = "0 3 1 4 2 5 3 6 4 5 3 4 2 3 1 2",
      .groove = "K:x.xxx.xxx.xxx.xx L:....x.......x... R:x.x.x.x.x.x.x.x. ",
      .fill = "K:x.xxx.xx........ S:....x...x.xxxxxx R:x.x.x.x......... ",
      .light = "",
      .introChords = "Am Dm Am E",
      .riff = "o5 l16 q6 e d+ e f e d c < b a b > c d e c < a > c | f e f g f e d c < b > c d e f d < b > d | "
              "e d+ e f e d c < b a b > c d e c < a > c | < b > c d e d c < b a g+ a b g+ e g+ b > d |",
      .chordsA = "Am Dm E Am F Dm E E",
      .tuneA = "o5 a4 > c4 < b4 a4 | d4. e8 f4 a4 | g+4 f4 e4 d4 | e2. r4 | f4 e4 d4 c4 | d4 c4 < b4 a4 | "
               "b4 > c4 d4 e4 | g+2. r4 |",
      .chordsB = "F G Em Am Dm G C E",
      .tuneB = "o5 c4. d8 e4 f4 | g2 d2 | e4. f8 g4 a4 | a2 e2 | f4 e4 d4 c4 | b4 a4 g4 f4 | e4 g4 > c4 e4 | "
               "e2 < g+2 |",
      .chordsC = "",
      .tuneC = "",
  });
}

// Boss 5: the final boss, organ, choir and brass over double kick, in E-flat minor.
Score Boss5Theme() {
  // A shift of -6 gives E-flat minor with six flats; BassLow is 29 + 6 = 35. It is the only band
  // with a lead CC7 above 100 and the only boss with a tuneC, so only it plays the C section.
  return BossPiece({
      .id = "bBoss5", .bpm = 180, .shift = -6, .sharps = -6, .bassFloor = 29, .bassVelocity = 104, .leadVolume = 122,
      .lead = 61, .lead2 = 52, .rhythm = 30, .pad = 19, .bass = 38, .arp = 48, .powerChords = true,
      .bassA = "R:1 R:1 R:1 R:1 O:1 R:1 R:1 R:1 F:1 F:1 R:1 R:1 D:1 R:1 A:1 A:1",
      .bassB = "R:3 R:3 R:2 F:3 T:3 O:2",
      .bassC = "R:4 O:4 R:4 D:4",
      .strum = "x-x.x-x.x-x.xxxx",
      .padRhythm = "x-----------x-x-",
      .figure = "0 1 2 3 4 5 6 5 4 3 2 1 2 3 2 1",
      .groove = "K:xxxxxxxxxxxxxxxx S:....X.......X... Z:x...x...x...x... ",
      .fill = "K:xxxxxxxxxxxxxxxx S:....X...X.X.X.X. T:.........x...... M:...........x.... F:.............x.x ",
      .light = "K:x.x.x.x.x.x.x.x. S:........X....... R:x.x.x.x.x.x.x.x. ",
      .introChords = "Am Bb Am E",
      .riff = "o3 l8 q6 a a > a < a b- b- > b- < b- | a a > a < a g+ g+ > g+ < g+ | a a > a < a b- b- > b- < b- | "
              "a a > a < a > c < b a g+ |",
      .chordsA = "Am F Dm E Am F Bb E",
      .tuneA = "o5 a2 > c2 | < a2 f2 | d2 f2 | e1 | a2 > c2 | e2 d4 c4 | d2 < b-2 | g+1 |",
      .chordsB = "Dm Am Bb F Dm Am E E",
      .tuneB = "o5 d4. c8 d4 f4 | e4. d8 c4 < a4 | b-4. a8 b-4 > d4 | c2. < a4 | > d4. e8 f4 a4 | g+4 f4 e4 c4 | "
               "b2 > c4 d4 | < b2 g+2 |",
      .chordsC = "Am Am F F Dm Dm E E",
      .tuneC = "o5 e1 | a1 | f1 | c1 | d1 | f1 | e1 | g+1 |",
  });
}

}  // namespace snd
