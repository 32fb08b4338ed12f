// The music files: well-formed MIDI, seamless loops, lengths that fit where they play.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include <unistd.h>

#include "AssetGen.h"
#include "MidiFile.h"
#include "MusicScore.h"
#include "WavFile.h"

namespace {

using snd::Smf;

// The fifteen piece ids the music tests walk through. Each names Sound/<id>.mid under the game
// directory, and the generation test expects exactly these MIDI files.
const char* const kPieces[] = {"bTitle", "bSelect", "b01",    "b02",    "b03",    "b04",     "b05",     "bBoss1",
                               "bBoss2", "bBoss3",  "bBoss4", "bBoss5", "bResult", "bClear", "bRanking"};

std::string SoundPath(const std::string& file) { return std::string(VORTELLA_GAME_DIR) + "/Sound/" + file; }

// Failures are recorded with EXPECT, not ASSERT. A missing or unparsable file marks the test
// failed, yet the Smf is still returned and the caller's loop goes on to the next piece.
Smf LoadPiece(const std::string& id) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(snd::ReadFileBytes(SoundPath(id + ".mid"), bytes)) << id;
  Smf smf;
  std::string error;
  EXPECT_TRUE(snd::ParseSmf(bytes, smf, error)) << id << ": " << error;
  return smf;
}

// Seconds up to a tick, following the tempo changes of every track.
double SecondsAt(const Smf& smf, uint32_t tick) {
  // Tempo metas carry microseconds per quarter note in three big-endian bytes, and 500000 (120
  // beats per minute) holds until the first change. Changes from all tracks share one map keyed by
  // tick, so a later track's change at the same tick overwrites an earlier one.
  std::map<uint32_t, uint32_t> tempo{{0, 500000}};
  for (const auto& t : smf.tracks)
    for (const auto& e : t.events)
      if (e.status == 0xFF && e.metaType == 0x51) tempo[e.tick] = (e.data[0] << 16) | (e.data[1] << 8) | e.data[2];
  double s = 0;
  // Each tempo span adds its ticks times seconds per quarter, divided by the division. A span
  // stops at the next change or at the target tick, whichever comes first. Example: at division
  // 480 and 500000, 960 ticks give 960 × 0.5 / 480 = 1 second.
  for (auto it = tempo.begin(); it != tempo.end() && it->first < tick; ++it) {
    auto next = std::next(it);
    uint32_t to = (next == tempo.end() || next->first > tick) ? tick : next->first;
    s += (to - it->first) * (it->second / 1e6) / smf.division;
  }
  return s;
}

// SMF delta times cannot be negative, so a track's last event holds its largest tick. An empty
// track counts as tick 0.
uint32_t EndTick(const Smf& smf) {
  uint32_t end = 0;
  for (const auto& t : smf.tracks) end = std::max(end, t.events.empty() ? 0 : t.events.back().tick);
  return end;
}

// One track holds name and tempo metas, a program change, a two-note chord, a controller and a
// drum hit. It is encoded with running status on and then off, and both byte streams must parse
// back to the same eleven events, the last being end-of-track at the requested tick 101000.
TEST(MusicSmf, WriterAndReaderAgreeWithAndWithoutRunningStatus) {
  snd::MidiTrack t;
  t.Name("Lead");
  t.Tempo(0, 150);
  t.Program(0, 2, 81);
  t.NoteOn(0, 2, 60, 100);
  t.NoteOn(0, 2, 64, 90);
  t.NoteOff(240, 2, 60);
  t.NoteOff(240, 2, 64);
  t.Control(300, 2, 7, 99);
  t.NoteOn(100000, 9, 36, 127);  // a delta needing three bytes
  t.NoteOff(100060, 9, 36);
  for (bool running : {true, false}) {
    std::vector<uint8_t> bytes = snd::EncodeSmf(480, {t}, 101000, running);
    Smf smf;
    std::string error;
    ASSERT_TRUE(snd::ParseSmf(bytes, smf, error)) << error;
    EXPECT_EQ(smf.format, 1);
    EXPECT_EQ(smf.division, 480);
    ASSERT_EQ(smf.tracks.size(), 1u);
    const auto& ev = smf.tracks[0].events;
    ASSERT_EQ(ev.size(), 11u);
    EXPECT_EQ(ev[0].metaType, 0x03);
    EXPECT_EQ(std::string(ev[0].data.begin(), ev[0].data.end()), "Lead");
    EXPECT_EQ(ev[1].metaType, 0x51);
    EXPECT_EQ(ev[2].Kind(), 0xC0);
    EXPECT_EQ(ev[2].data1, 81);
    EXPECT_TRUE(ev[3].IsNoteOn());
    EXPECT_EQ(ev[4].data1, 64);
    EXPECT_TRUE(ev[5].IsNoteOff());
    EXPECT_EQ(ev[5].tick, 240u);
    EXPECT_EQ(ev[7].Kind(), 0xB0);
    EXPECT_EQ(ev[8].tick, 100000u);
    EXPECT_EQ(ev[8].Channel(), 9);
    EXPECT_TRUE(ev[9].IsNoteOff());
    EXPECT_EQ(ev[10].metaType, 0x2F);
    EXPECT_EQ(ev[10].tick, 101000u);
  }
  // Running status omits a status byte equal to the previous one, so the same events take fewer
  // bytes.
  EXPECT_LT(snd::EncodeSmf(480, {t}, 101000, true).size(), snd::EncodeSmf(480, {t}, 101000, false).size());
}

// Each case damages a valid one-track file. By the SMF layout the header is 14 bytes, followed by
// "MTrk" and a four-byte big-endian length ending at byte 21, so byte 21 is the low length byte
// and byte 23 is the status after the first one-byte delta.
TEST(MusicSmf, ReaderRejectsBrokenFiles) {
  snd::MidiTrack t;
  t.NoteOn(0, 0, 60, 100);
  t.NoteOff(480, 0, 60);
  const std::vector<uint8_t> good = snd::EncodeSmf(480, {t}, 480);
  struct Case { const char* what; std::vector<uint8_t> bytes; };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"cut in the middle of the track", std::vector<uint8_t>(good.begin(), good.end() - 5)});
  std::vector<uint8_t> noEnd = good;  // end-of-track replaced by a text meta of the same size
  // The byte two from the end is the 2F of FF 2F 00; writing 01 there gives FF 01 00.
  noEnd.at(noEnd.size() - 2) = 0x01;
  cases.push_back({"no end of track", noEnd});
  std::vector<uint8_t> bare = good;  // first status byte turned into a data byte
  bare[23] = 0x10;
  cases.push_back({"data byte before any status", bare});
  std::vector<uint8_t> longTrack = good;
  longTrack[21] = 0x7F;
  cases.push_back({"track length past the file", longTrack});
  for (const Case& c : cases) {
    Smf smf;
    std::string error;
    EXPECT_FALSE(snd::ParseSmf(c.bytes, smf, error)) << c.what;
  }
}

// The ticks work out at 480 per quarter. The c eighth is at 0, and d4. lasts 720 from 240. The
// chord strikes c, e and g together at 960, and the rest ends at 1680. The group played twice
// gives e, then c an octave up (72) after >, ending with c at 2040. Last, b2.^8 ties 960 + 480 +
// 240 = 1680 ticks from 2160, reaching 3840.
TEST(MusicNotation, ReadsLengthsOctavesChordsAndRepeats) {
  uint32_t total = 0;
  snd::Notes n = snd::ParseNotes("o4 l8 q8 c d4. [ceg]4 r8 (e16 > c16 <)2 b2.^8 |", &total);
  EXPECT_EQ(total, 2 * snd::kBar);
  ASSERT_EQ(n.size(), 10u);
  EXPECT_EQ(n[0].key, 60);
  EXPECT_EQ(n[1].key, 62);
  EXPECT_EQ(n[1].length, 720u);
  EXPECT_EQ(n[2].key, 60);
  EXPECT_EQ(n[4].key, 67);
  EXPECT_EQ(n[4].tick, 960u);
  EXPECT_EQ(n[6].key, 72);
  EXPECT_EQ(n[8].tick, 2040u);
  EXPECT_EQ(n[9].key, 71);
  EXPECT_EQ(n[9].tick, 2160u);
  EXPECT_EQ(n[9].length, 1680u);
  // Each string is malformed in one way and must throw runtime_error.
  for (const char* bad : {"c4 |", "x4", "c7", "(c4", "[ce"}) EXPECT_THROW(snd::ParseNotes(bad), std::runtime_error) << bad;
}

TEST(MusicNotation, PatternsFollowTheChords) {
  const auto chords = snd::ParseChords("Am C");
  struct Expect { uint32_t tick, length; int key; };
  auto check = [](const snd::Notes& got, const std::vector<Expect>& want, const char* what) {
    ASSERT_GE(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(got[i].tick, want[i].tick) << what << " note " << i;
      EXPECT_EQ(got[i].length, want[i].length) << what << " note " << i;
      EXPECT_EQ(got[i].key, want[i].key) << what << " note " << i;
    }
  };
  // Root, octave, fifth, third, then a step up to the next chord's root; the second bar leads
  // back round to the first chord.
  const snd::Notes bass = snd::Bass(chords, "R:4 O:2 F:2 T:4 A:4", 33, 90);
  ASSERT_EQ(bass.size(), 10u);
  // Bass notes sound 7/8 of their step, so 480 becomes 420 and 240 becomes 210. From root 33 the
  // octave is 45, the fifth 40, the minor third 36 and the step to C's root 35. Five steps per
  // chord over two chords give ten notes.
  check(bass, {{0, 420, 33}, {480, 210, 45}, {720, 210, 40}, {960, 420, 36}, {1440, 420, 35}}, "bass");
  EXPECT_EQ(bass[5].key, 36);
  EXPECT_EQ(bass[9].key, 34);
  // A stroke held over three steps, an accented one, rests.
  const snd::Notes strum = snd::Strum(chords, "x--.X...", 57, 70);
  // Eight steps of 120 ticks fill half a bar, so the pattern plays twice per chord: 2 strokes × 3
  // notes × 2 × 2 chords = 24. Strokes end 15 ticks early: x-- is 360 → 345 and X is 120 → 105.
  check(strum, {{0, 345, 57}, {0, 345, 60}, {0, 345, 64}, {480, 105, 57}}, "strum");
  EXPECT_GT(strum[3].velocity, strum[0].velocity);
  EXPECT_EQ(strum.size(), 4u * 3u * 2u);
  // A stroke held across a chord change strikes the new chord where it begins.
  const snd::Notes across = snd::Strum(snd::ParseChords("Am:2 C:2"), "x---------------", 57, 70);
  // The sixteen-step hold splits at 960, where C begins. Each part is 960 − 15 = 945 long, with C
  // voiced as 60, 64, 67.
  check(across, {{0, 945, 57}, {0, 945, 60}, {0, 945, 64}, {960, 945, 60}, {960, 945, 64}, {960, 945, 67}}, "across");
  EXPECT_EQ(across.size(), 6u);
  // Tones counted up past the chord into the next octave; a held step; a rest.
  const snd::Notes figure = snd::Figure(chords, "0 1 2 3 - .", 57, 70);
  // Steps are 120 ticks and notes end 10 early. Tone 3 wraps to A an octave up (69), the held step
  // stretches it from 240 to 230, and the six-step figure restarts at 720.
  check(figure, {{0, 110, 57}, {120, 110, 60}, {240, 110, 64}, {360, 230, 69}, {720, 110, 57}}, "figure");
  // A twelve-step drum line is a bar of triplet eighths.
  const snd::Notes ride = snd::Groove("R:x..x.xx..x.x ", 1);
  ASSERT_EQ(ride.size(), 6u);
  // Twelve steps share 1920 ticks at 160 each, so hits on steps 3 and 5 fall at 480 and 800.
  EXPECT_EQ(ride[1].tick, 480u);
  EXPECT_EQ(ride[2].tick, 800u);

  EXPECT_THROW(snd::Bass(chords, "Q:4", 33, 90), std::runtime_error);
  EXPECT_THROW(snd::Bass(chords, "R:0", 33, 90), std::runtime_error);
  EXPECT_THROW(snd::Strum(chords, "x-y-", 57, 70), std::runtime_error);
  EXPECT_THROW(snd::Figure(chords, "0 z", 57, 70), std::runtime_error);
  EXPECT_THROW(snd::Groove("K:x.x.x ", 1), std::runtime_error);
}

TEST(MusicFiles, EveryPieceIsAMultiTrackFileWithSeveralChannels) {
  for (const char* id : kPieces) {
    SCOPED_TRACE(id);
    Smf smf = LoadPiece(id);
    // Each piece must have at least five tracks and note-ons on four or more channels, including
    // channel 9, the General MIDI percussion channel. It also needs a tempo meta and end-of-track
    // on every track.
    EXPECT_EQ(smf.format, 1);
    EXPECT_GE(smf.tracks.size(), 5u);
    std::set<int> channels;
    bool tempo = false, drums = false;
    for (const auto& t : smf.tracks) {
      EXPECT_TRUE(t.endOfTrack);
      for (const auto& e : t.events) {
        if (e.IsNoteOn()) channels.insert(e.Channel());
        if (e.IsNoteOn() && e.Channel() == 9) drums = true;
        if (e.status == 0xFF && e.metaType == 0x51) tempo = true;
      }
    }
    EXPECT_GE(channels.size(), 4u);
    EXPECT_TRUE(drums);
    EXPECT_TRUE(tempo);
  }
}

// Looping repeats the whole file: every track must end together on a bar line with nothing held,
// and the first beat must sound at once.
TEST(MusicFiles, PiecesEndOnABarLineWithEveryNoteReleased) {
  for (const char* id : kPieces) {
    SCOPED_TRACE(id);
    Smf smf = LoadPiece(id);
    const uint32_t end = EndTick(smf);
    // A bar is four quarters, so division 480 gives 1920-tick bars, and the end tick must be a
    // multiple of that.
    const uint32_t bar = 4 * smf.division;
    EXPECT_EQ(end % bar, 0u);
    bool soundsAtOnce = false;
    for (const auto& t : smf.tracks) {
      ASSERT_FALSE(t.events.empty());
      EXPECT_EQ(t.events.back().tick, end) << "every track ends at the loop point";
      // Open notes are counted per channel and key, so overlapping strikes of one key need as many
      // note-offs. A note-off with nothing open fails, and any count left above zero would sound
      // across the loop point.
      std::map<std::pair<int, int>, int> held;
      for (const auto& e : t.events) {
        if (e.IsNoteOn()) {
          ++held[{e.Channel(), e.data1}];
          EXPECT_LT(e.tick, end);
          if (e.tick == 0) soundsAtOnce = true;
        } else if (e.IsNoteOff()) {
          auto& n = held[{e.Channel(), e.data1}];
          EXPECT_GT(n, 0) << "note-off without a note at tick " << e.tick;
          if (n > 0) --n;
        }
      }
      for (const auto& [key, n] : held) EXPECT_EQ(n, 0) << "channel " << key.first << " key " << key.second << " left on";
    }
    EXPECT_TRUE(soundsAtOnce);
  }
}

TEST(MusicFiles, LengthsFitWhereThePiecesPlay) {
  struct Case { const char* id; double minSeconds, maxSeconds; };
  const Case cases[] = {
      {"bTitle", 60, 120},  {"bSelect", 30, 60},  {"b01", 90, 120},     {"b02", 90, 120},    {"b03", 90, 120},
      {"b04", 90, 120},     {"b05", 90, 120},     {"bBoss1", 45, 90},   {"bBoss2", 45, 90},  {"bBoss3", 45, 90},
      {"bBoss4", 45, 90},   {"bBoss5", 60, 120},  {"bResult", 15, 30},  {"bClear", 26, 28},  {"bRanking", 30, 60},
  };
  for (const Case& c : cases) {
    Smf smf = LoadPiece(c.id);
    // Playing time is the seconds up to the last event, following every tempo change; bClear's
    // range, 26 to 28 seconds, is the narrowest.
    const double s = SecondsAt(smf, EndTick(smf));
    EXPECT_GE(s, c.minSeconds) << c.id;
    EXPECT_LE(s, c.maxSeconds) << c.id;
  }
}

TEST(MusicFiles, GenerationIsByteIdenticalAndComplete) {
  namespace fs = std::filesystem;
  // The process id keeps concurrent runs out of each other's temporary directory. WriteSounds runs
  // twice, into sibling folders a and b.
  const fs::path root = fs::temp_directory_path() / ("vortella-sounds-" + std::to_string(::getpid()));
  ASSERT_TRUE(WriteSounds((root / "a").string()));
  ASSERT_TRUE(WriteSounds((root / "b").string()));
  std::set<std::string> names;
  // Only names found under a are compared, each against the same name under b. The name set must
  // equal the 15 .mid pieces plus the 16 .wav effects.
  for (const auto& entry : fs::directory_iterator(root / "a" / "Sound")) {
    const std::string name = entry.path().filename().string();
    names.insert(name);
    std::vector<uint8_t> a, b, shipped;
    ASSERT_TRUE(snd::ReadFileBytes(entry.path().string(), a));
    ASSERT_TRUE(snd::ReadFileBytes((root / "b" / "Sound" / name).string(), b));
    EXPECT_EQ(a, b) << name;
  }
  std::set<std::string> expected;
  for (const char* id : kPieces) expected.insert(std::string(id) + ".mid");
  for (const char* id : {"BurstS", "BurstM", "BurstL", "Beam", "Slash", "Trance", "LRKirikae", "UDKirikae", "Bom",
                         "T_Kirikae", "T_Enter", "Alerm", "Canncel", "ResultChange", "ScorePlus", "Menu"})
    expected.insert(std::string(id) + ".wav");
  EXPECT_EQ(names, expected);
  fs::remove_all(root);
}

}  // namespace
