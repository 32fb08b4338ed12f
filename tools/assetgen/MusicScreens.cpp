// Music of the title, select, result, ending and ranking screens.
#include "MusicPieces.h"

namespace snd {

// The main theme's first phrase.
const char* const kMainTheme =
    "e4. g8 > c2 | < b4. a8 g4 d4 | e4. f8 g4 a4 | b2 g2 | a4. > c8 f4 e8 d8 | e4. d8 c4 < g4 | "
    "a4 > c4 f4 e8 d8 | d1 |";

// Grand and calm: horns over strings and choir, harp rolling underneath. D major.
Score TitleTheme() {
  Score s("bTitle", 84, 2, 2, false);
  // Part returns the index that every later Line and Add call names, so all parts are declared
  // before the first Section. The drum part puts kDrumChannel where the other parts give 0 to 7.
  const int horn = s.Part({"Horn", 0, 60, 100, 56, 60});
  const int trumpet = s.Part({"Trumpet", 1, 56, 92, 72, 60});
  const int strings = s.Part({"Strings", 2, 48, 84, 64, 70});
  const int choir = s.Part({"Choir", 3, 52, 72, 64, 80});
  const int harp = s.Part({"Harp", 4, 46, 82, 40, 60});
  const int bass = s.Part({"Basses", 5, 43, 96, 64, 50});
  const int timp = s.Part({"Timpani", 6, 47, 96, 64, 50});
  const int violins = s.Part({"Violins", 7, 48, 100, 80, 70});
  const int drums = s.Part({"Drums", kDrumChannel, 0, 80, 64, 50});

  // Four bars: the horn line has four bars between its '|' marks. The chord list is three whole
  // chords plus Gsus4:2 and G:2, which together fill the fourth bar.
  s.Section(4);  // intro
  auto intro = ParseChords("C Am F Gsus4:2 G:2");
  s.Add(strings, Strum(intro, "x---------------", 55, 72));
  s.Add(harp, Figure(intro, "0 - 1 - 2 - 3 - 4 - 3 - 2 - 1 -", 60, 66));
  s.Add(bass, Bass(intro, "R:16_", 36, 84));
  s.Line(horn, "o4 v88 q8 g2. a4 | e1 | f2 a2 | g1 |");
  // A parenthesised group repeats by the count after it. In the last bar, (g16)8 gives eight
  // sixteenths (half a bar), and g2 completes it.
  s.Line(timp, "o2 v90 c1 | r1 | r1 | (g16)8 g2 |");
  s.Add(drums, Groove("C:X............... ", 1));

  s.Section(8);  // the theme on the horn
  auto a = ParseChords("C G/B Am Em/G F C/E Dm7 G");
  // kMainTheme has no o, v or q settings of its own, so each use prepends them. The horn takes it
  // at o4 here; the trumpet at o5 and the horn's harmony at o5 v94 take it later.
  s.Line(horn, std::string("o4 v100 q7 ") + kMainTheme);
  s.Add(strings, Strum(a, "x-------x------.", 52, 72));
  s.Add(harp, Figure(a, "0 - 2 - 1 - 3 - 2 - 4 - 3 - 5 -", 64, 62));
  // 8 + 6 + 2 = 16. Every Bass pattern in these themes adds its lengths to 16, the same count as
  // the characters in the sixteen-character Strum patterns beside it.
  s.Add(bass, Bass(a, "R:8 R:6 F:2", 36, 86));
  s.Add(choir, Strum(a, "x---------------", 60, 60));
  s.Line(timp, "o2 v84 c2 r2 | r1 | r1 | r1 | r1 | r1 | r1 | g4 r4 (g16)4 g4 |");

  s.Section(8);  // strings sing, the horn answers
  // Eight chords, one per bar, to match Section(8) and the eight bars of the violin line.
  auto b = ParseChords("Am Em F C Dm Am Bb G");
  s.Line(violins, "o5 v100 q8 c4. < b8 a4 e4 | g4. f8 e2 | f4 a4 > c4 f4 | e2. c4 | d4. c8 < a4 f4 | a4. g8 e2 | "
                  "f4. g8 a4 b-4 | b2 g2 |");
  s.Line(horn, "o4 v84 q8 e1 | e1 | f1 | g1 | f1 | e1 | d1 | d2 < b2 |");
  s.Add(strings, Strum(b, "x---------------", 50, 70));
  s.Add(harp, Figure(b, "0 2 4 5 4 2 1 3", 60, 56));
  s.Add(bass, Bass(b, "R:12 F:4", 36, 86));
  s.Add(drums, Groove("C:x............... ", 1));

  s.Section(8);  // everyone: trumpets carry the theme
  s.Line(trumpet, std::string("o5 v100 q7 ") + kMainTheme);
  // The theme is parsed a second time rather than taken from the trumpet's Line. That lets the
  // horn copy carry its own velocity (94 against 100) before Harmonize moves it.
  s.Add(horn, Harmonize(ParseNotes(std::string("o5 v94 q7 ") + kMainTheme), -2));
  s.Line(violins, "o5 v92 q8 c1 | d1 | c1 | < b1 | > c1 | c1 | c1 | < b1 |");
  // This reuses progression `a` from the horn's statement, so the trumpets' restatement has the
  // same harmony, now with a busier strum.
  s.Add(strings, Strum(a, "X-x-x-x-X-x-xxx-", 55, 66));
  s.Add(choir, Strum(a, "x---------------", 60, 70));
  s.Add(harp, Figure(a, "0 1 2 1 3 2 4 3 5 4 3 2 4 3 2 1", 64, 56));
  s.Add(bass, Bass(a, "R:4 F:4 O:4 F:4", 36, 88));
  // Traced: the two-bar group in parentheses repeats 3 times, giving 6 bars. A bar of g4 r4 g4 r4
  // and a bar of sixteen sixteenths (g16)16 follow. That is 8 bars, matching Section(8).
  s.Line(timp, "o2 v92 (c4 r4 c8 c8 r4 | r1 |)3 g4 r4 g4 r4 | (g16)16 |");
  // Both patterns share the kick row. The second adds snare hits across its last steps, so it
  // serves as the fill.
  s.Add(drums, Drums("K:x.......x....... S:....o.......o... ", "K:x.......x....... S:....o...o.o.oooo ", 8, 4));

  s.Section(4);  // back toward the opening
  auto turn = ParseChords("F G Am Gsus4:2 G:2");
  s.Line(trumpet, "o5 v92 q7 c2 < a2 | b2 g2 | a4 > c4 e4 d8 c8 | d1 |");
  s.Add(strings, Strum(turn, "x---------------", 55, 70));
  s.Add(choir, Strum(turn, "x-------x-------", 60, 60));
  s.Add(harp, Figure(turn, "0 - 1 - 2 - 3 - 4 - 5 - 4 - 2 -", 60, 62));
  s.Add(bass, Bass(turn, "R:16_", 36, 86));
  s.Line(timp, "o2 v80 f2 r2 | g2 r2 | r1 | (g16)8 r2 |");
  return s;
}

// Light and expectant: vibraphone over electric piano and a soft groove. F major.
Score SelectTheme() {
  Score s("bSelect", 120, 5, -1, false);
  const int vibes = s.Part({"Vibraphone", 0, 11, 104, 70, 50});
  const int piano = s.Part({"Electric Piano", 1, 4, 82, 52, 40, 30});
  const int arp = s.Part({"Pulse", 2, 80, 56, 90, 40});
  const int bass = s.Part({"Bass", 3, 33, 100, 64, 20});
  const int pad = s.Part({"Strings", 4, 49, 64, 64, 60});
  const int drums = s.Part({"Drums", kDrumChannel, 0, 88, 64, 30});
  // Sixteen steps per row. The fill keeps the kick and c rows, stops the hats after step 11 and
  // puts T hits on steps 13 to 16.
  const std::string groove = "K:x.....x...x..... c:....x.......x... H:x.xox.xox.xox.xo ";
  const std::string fill = "K:x.....x...x..... c:....x.......x... H:x.x.x.x.x.x..... T:............x.xo ";

  s.Section(4);
  auto intro = ParseChords("Cmaj7 Am7 Fmaj7 G");
  s.Add(piano, Strum(intro, "x-.x-.x---x.x-..", 60, 74));
  s.Add(arp, Figure(intro, "0 2 1 3 2 1 4 2", 65, 60));
  s.Add(bass, Bass(intro, "R:3 R:1 F:4 O:3 O:1 F:4", 36, 88));
  // The intro has only hats and kick, with no c row, so the full groove starts with the theme.
  s.Add(drums, Drums("H:x.xox.xox.xox.xo K:x.......x....... ", fill, 4));

  auto a = ParseChords("C Am F G C Am Dm7 G");
  s.Section(8);
  // l8 makes bare notes eighths. Bar 1 traced: e4 (a quarter) plus six eighths g e d c d e makes
  // one bar.
  s.Line(vibes, "o5 l8 q6 v96 e4 g e d c d e | c4 < a4 > c4 d4 | c < a > c d e4 d4 | d2 < g2 | "
                "> e4 g e d c d e | a4 g4 e4 c4 | d e f e d4 c4 | d2. r4 |");
  s.Add(piano, Strum(a, "x-.x-.x---x.x-..", 58, 72));
  s.Add(bass, Bass(a, "R:3 O:3 F:2 R:3 O:3 A:2", 36, 88));
  s.Add(pad, Strum(a, "x-----------.x--", 64, 56));
  s.Add(drums, Drums(groove, fill, 8));

  auto b = ParseChords("Fmaj7 Em7 Dm7 Cmaj7 Fmaj7 Em7 Dm7 G7sus4");
  s.Section(8);
  s.Line(vibes, "o5 l8 q6 v96 a4. g a4 c4 | g4. f g4 < b4 | > f4. e f4 a4 | g2 e2 | a4. g a4 > c4 | < b4. a b4 g4 | "
                "a g f e d4 e4 | d1 |");
  s.Add(piano, Strum(b, "x-.x-.x---x.x-..", 58, 72));
  s.Add(arp, Figure(b, "0 2 1 3 2 1 4 2", 65, 52));
  s.Add(bass, Bass(b, "R:4 F:3 T:1 O:4 F:4", 36, 88));
  s.Add(pad, Strum(b, "x-----------.x--", 60, 56));
  s.Add(drums, Drums(groove, fill, 8));

  auto turn = ParseChords("Dm7 G Dm7 G7sus4");
  s.Section(4);
  s.Line(vibes, "o5 l8 q6 v88 f4 a g f4 e4 | d2 < b2 | > f4 a g f4 a4 | g2. r4 |");
  s.Add(piano, Strum(turn, "x-.x-.x---x.x-..", 60, 72));
  s.Add(arp, Figure(turn, "0 2 1 3 2 1 4 2", 65, 56));
  s.Add(bass, Bass(turn, "R:3 R:1 F:4 O:3 O:1 F:4", 36, 88));
  s.Add(drums, Drums(groove, fill, 4));
  return s;
}

// Bright and pleased with itself: trumpet tune over a bouncing band. B-flat major.
Score ResultTheme() {
  Score s("bResult", 132, -2, -2, false);
  const int trumpet = s.Part({"Trumpet", 0, 56, 96, 64, 50});
  const int brass = s.Part({"Brass", 1, 61, 78, 48, 50});
  const int strings = s.Part({"Strings", 2, 48, 72, 80, 60});
  const int glock = s.Part({"Glockenspiel", 3, 9, 70, 96, 60});
  const int bass = s.Part({"Bass", 4, 33, 100, 64, 20});
  const int drums = s.Part({"Drums", kDrumChannel, 0, 92, 64, 30});
  const std::string groove = "K:x.....x.x....... S:....x.......x... H:x.x.x.x.x.x.x.x. ";
  // Against the groove, the fill turns the last four snare steps into hits and drops the hats
  // after step 11.
  const std::string fill = "K:x.....x.x....... S:....x.......xxxx H:x.x.x.x.x.x..... ";

  // Six whole chords, then Dm7:2 and G:2 sharing one bar, then C: eight bars for Section(8).
  auto a = ParseChords("C F/C C G Am F Dm7:2 G:2 C");
  s.Section(8);
  const std::string tune = "o5 l8 q6 v100 c4 e g > c4 < g4 | a4 f4 c2 | e4 g e c4 e4 | d2. r4 | e4 a4 e4 c4 | "
                           "f4 a4 > c4 < a4 | f4 e4 d4 g4 | e2 c4 r4 |";
  s.Line(trumpet, tune);
  // The glockenspiel doubles the trumpet from the same `tune` string. It is softened by
  // Louder(-20) and moved by Shift(12), so changing `tune` changes both parts.
  s.Add(glock, Shift(Louder(ParseNotes(tune), -20), 12));
  s.Add(brass, Strum(a, "..x-..x-..x.x-x.", 60, 76));
  s.Add(strings, Strum(a, "x-------------x-", 55, 64));
  s.Add(bass, Bass(a, "R:3 O:1 R:2 F:2 R:3 O:1 T:2 F:2", 36, 90));
  s.Add(drums, Drums(groove, fill, 8));

  auto b = ParseChords("F G Em:2 Am:2 Dm7:2 G:2");
  s.Section(4);
  s.Line(trumpet, "o5 q7 v96 a4. g8 f4 a4 | g4. f8 e4 d4 | e4 c4 e4 a4 | f4 e4 d4 < b4 |");
  s.Add(brass, Strum(b, "x------.x---x---", 60, 72));
  s.Add(strings, Strum(b, "x--x--x-x--x--x-", 64, 60));
  s.Add(bass, Bass(b, "R:3 O:1 R:2 F:2 R:3 O:1 T:2 F:2", 36, 90));
  s.Add(drums, Drums(groove, fill, 4));
  return s;
}

// The ending: the title's opening call answered by a new, warmer tune, then a slowing cadence
// home. G major. Plays once.
Score ClearTheme() {
  Score s("bClear", 98, -5, 1, false);
  const int trumpet = s.Part({"Trumpet", 0, 56, 94, 64, 70});
  const int horn = s.Part({"Horn", 1, 60, 92, 48, 70});
  const int strings = s.Part({"Strings", 2, 48, 86, 64, 80});
  const int choir = s.Part({"Choir", 3, 52, 74, 64, 90});
  const int harp = s.Part({"Harp", 4, 46, 80, 40, 70});
  const int bass = s.Part({"Basses", 5, 43, 96, 64, 60});
  const int timp = s.Part({"Timpani", 6, 47, 96, 64, 60});
  const int drums = s.Part({"Drums", kDrumChannel, 0, 80, 64, 60});

  // The first bar matches kMainTheme's opening, e4. g8 > c2; the rest of the tune differs.
  const std::string tune = "e4. g8 > c2 | < a4. g8 e4 c4 | d4. e8 f4 a4 | g2. e4 | f4. e8 d4 c4 | e4. d8 c4 < a4 | "
                           "b4 > c4 d4 f4 | e2 d2 |";
  auto a = ParseChords("C Am Dm C F Am G7 C:2 G:2");
  s.Section(8);
  s.Line(trumpet, "o5 v96 q8 " + tune);
  // As in the title's last section, the horn harmony is parsed separately so it can sit at v88
  // under the trumpet's v96.
  s.Add(horn, Harmonize(ParseNotes("o5 v88 q8 " + tune), -2));
  s.Add(strings, Strum(a, "x-------x-------", 55, 76));
  s.Add(choir, Strum(a, "x---------------", 62, 64));
  s.Add(harp, Figure(a, "0 1 2 4 3 2 1 2 0 1 2 4 5 4 2 1", 64, 58));
  s.Add(bass, Bass(a, "R:8_ F:8_", 36, 88));
  // Last bar: g4 r4 is half a bar, (g32)8 is eight thirty-seconds (a quarter), and g4 completes
  // the bar.
  s.Line(timp, "o2 v90 c1 | r1 | r1 | r1 | r1 | r1 | d2 r2 | g4 r4 (g32)8 g4 |");
  s.Add(drums, Groove("C:X............... ", 1));

  const auto f = ParseChords("F");
  // Three one-bar sections follow, so each TempoHere call lands at a bar boundary.
  s.Section(1);
  s.Line(trumpet, "o5 v96 q8 a4. g8 f4 a4 |");
  s.Add(strings, Strum(f, "x---------------", 55, 78));
  s.Add(choir, Strum(f, "x---------------", 62, 66));
  s.Add(harp, Figure(f, "0 1 2 3 4 5 6 7 8 7 6 5 4 3 2 1", 64, 58));
  s.Add(bass, Bass(f, "R:8_ R:8_", 36, 88));
  s.Section(1);
  // The tempo steps down here to 90 and to 84 at the final bar. This produces the slowing cadence.
  s.TempoHere(90);
  const auto g = ParseChords("Gsus4:2 G:2");
  s.Line(trumpet, "o5 v100 q8 g2. b4 |");
  s.Add(strings, Strum(g, "x---------------", 55, 80));
  s.Add(choir, Strum(g, "x---------------", 62, 68));
  s.Add(bass, Bass(ParseChords("G"), "R:16_", 36, 90));
  // Twenty-four thirty-seconds (three quarters) plus g4 make exactly one bar.
  s.Line(timp, "o2 v70 (g32)24 g4 |");
  s.Section(1);  // the last chord, released before the file ends
  s.TempoHere(84);
  // c2.^8 r8 is three quarters tied to an eighth, then an eighth rest: one full bar, with the note
  // released before the section ends.
  s.Line(trumpet, "o6 v104 q8 c2.^8 r8 |");
  s.Add(horn, ParseNotes("o5 v96 q8 e2.^8 r8 |"));
  s.Add(strings, ParseNotes("v84 o3 [cg>eg]2.^8 r8 |"));
  s.Add(choir, ParseNotes("v76 o4 [ceg>c]2.^8 r8 |"));
  // Eight thirty-seconds (c g c e g c e g) make a quarter. Then c2^8 adds five eighths and r8 one
  // eighth, filling the bar.
  s.Add(harp, ParseNotes("o3 v80 l32 c g > c e g > c e g c2^8 r8 |"));
  s.Add(bass, ParseNotes("o2 v96 c2.^8 r8 |"));
  s.Line(timp, "o2 v100 c4 r2. |");
  s.Add(drums, Groove("C:X............... ", 1));
  return s;
}

// Cool and unhurried: flute over electric piano, fretless bass and brushes. E-flat major.
Score RankingTheme() {
  Score s("bRanking", 92, 3, -3, false);
  const int flute = s.Part({"Flute", 0, 73, 100, 70, 70});
  const int piano = s.Part({"Electric Piano", 1, 4, 84, 50, 60, 40});
  const int pad = s.Part({"Pad", 2, 89, 66, 64, 80});
  const int bass = s.Part({"Fretless", 3, 35, 100, 64, 30});
  const int vibes = s.Part({"Vibraphone", 4, 11, 72, 90, 60});
  const int drums = s.Part({"Drums", kDrumChannel, 0, 80, 64, 40});
  // A gentle shuffle: the ride, the comping and the vibraphone swing in triplets.
  const uint32_t swung = kQuarter / 3;
  // Each row has twelve steps, one bar at the triplet step. The fill differs only in the c row's
  // last three steps.
  const std::string groove = "R:x..x.xx..x.x c:...o.....o.. K:x.......o... ";
  const std::string fill = "R:x..x.xx..x.. c:...o.....ooo K:x.......o... ";

  auto a = ParseChords("Cmaj7 Am9 Dm9 G7sus4 Cmaj7 Am9 Fmaj7 G7sus4");
  s.Section(8);
  // Bar 3 traced: c4^6 is 1/4 + 1/6, d12 is 1/12, and with e4 and f4 the total is one bar. The 1/6
  // + 1/12 pair fills the quarter in triplet values.
  s.Line(flute, "o5 l8 q7 v92 e2 d4 c4 | < a2. r4 | > c4^6 d12 e4 f4 | d2. r4 | e2 g4 e4 | d4 c4 < a4 g4 | "
                "a2 > c4 d4 | d2. r4 |");
  s.Add(piano, Strum(a, "...x-...x-.x", 58, 70, swung));
  s.Add(pad, Strum(a, "x---------------", 60, 56));
  s.Add(bass, Bass(a, "R:6 F:2 O:4 T:4", 36, 84));
  s.Add(drums, Drums(groove, fill, 8));

  auto b = ParseChords("Fmaj7 Em7 Dm9 Am9 Fmaj7 Em7 Dm7 G7sus4");
  s.Section(8);
  s.Line(flute, "o5 l8 q7 v92 a2 g4 f4 | g2 e2 | f4 e4 d4 c4 | c2 < a2 | > a4^6 g12 f4 e4 | g2. e4 | f4 e4 d4 c4 | "
                "d2. r4 |");
  // Twelve tokens, one per triplet step given by `swung`, so the vibraphone figure spans one bar.
  s.Add(vibes, Figure(b, "0 - 2 1 - 3 2 - 4 3 - 1", 64, 56, swung));
  s.Add(piano, Strum(b, "...x-...x-.x", 58, 68, swung));
  s.Add(pad, Strum(b, "x---------------", 60, 56));
  // Like every Bass pattern here, it adds to 16 even though the piano and drums run on twelve
  // steps.
  s.Add(bass, Bass(b, "R:4 T:4 F:4 A:4", 36, 84));
  s.Add(drums, Drums(groove, fill, 8));
  return s;
}

}  // namespace snd
