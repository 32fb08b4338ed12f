#pragma once
// The game's music is written in a small note language and arranged in sections by code.
//
// Notes:  c d e f g a b, then + or # (sharp) or - (flat), then a length (1 2 4 8 16 32,
//         3 6 12 24 for triplets) with dots; ^8 ties on more length. r is a rest.
// Others: o4 sets the octave (o4 c is middle C), < and > step it; l8 sets the default length;
//         v100 the velocity; q6 plays notes for 6/8 of their length (q8 legato);
//         [ceg]2 is a chord; (...)3 repeats; | checks that a bar line falls there.
// Pieces are written in C major / A minor and moved to their key when encoded.
#include <cstdint>
#include <string>
#include <vector>

namespace snd {

constexpr uint32_t kQuarter = 480;
constexpr uint32_t kBar = 4 * kQuarter;  // every piece is in 4/4
constexpr int kDrumChannel = 9;

struct Note {
  uint32_t tick = 0;
  uint32_t length = 0;
  int key = 60;
  int velocity = 96;
};
using Notes = std::vector<Note>;

// Parses the note language; throws std::runtime_error naming the fault.
Notes ParseNotes(const std::string& text, uint32_t* totalTicks = nullptr);

struct Chord {
  uint32_t length = kBar;
  int root = 0;                // pitch class
  int bass = 0;                // pitch class of the bass (root unless written C/E)
  std::vector<int> intervals;  // above the root, 0 first
};
// "Am F C:2 G:2 Dm7*2 C/E": one bar per chord unless :N (1/N bar) or *N (N bars).
std::vector<Chord> ParseChords(const std::string& text);

// Accompaniment made from chords. Each piece writes its own patterns; `step` is the grid
// (a sixteenth, or kQuarter / 3 for triplet eighths), and a pattern repeats for as long as the chords last.
//
// Bass: "R:2 O:2 F:1 A:1 .:2" is tone:steps. R the chord's bass note, O its octave, F the fifth,
// D the fifth below, T the third, S the seventh, A a step leading to the next chord's bass, . a rest.
// Notes are played slightly short; a step ending in _ is held for its full length.
Notes Bass(const std::vector<Chord>& chords, const std::string& cycle, int low, int velocity,
           uint32_t step = kQuarter / 4);
// Struck chords: "x--.X-x." with x a stroke, X an accented one, - holding it, . a rest.
Notes Strum(const std::vector<Chord>& chords, const std::string& rhythm, int centre, int velocity,
            uint32_t step = kQuarter / 4);
// Broken chords: "0 2 1 - 3 ." with n the chord's n-th tone counted up from the voicing's lowest
// (past the last tone it goes on an octave higher), - holding, . a rest.
Notes Figure(const std::vector<Chord>& chords, const std::string& steps, int centre, int velocity,
             uint32_t step = kQuarter / 4);
// Chords with the third left out.
std::vector<Chord> Power(std::vector<Chord> chords);

// Drum grooves: lines "K:x...x...x...x..." joined by spaces; 16 steps per bar, or 12 for a
// triplet (shuffle) bar.
// Letters: K kick, k acoustic kick, S snare, s electric snare, c side stick, L clap, H closed hat,
// P pedal hat, O open hat, R ride, B ride bell, C crash, Z second crash, Y china, T high tom,
// M mid tom, F floor tom, W tambourine, V cowbell, A cabasa.
// Steps: X accent, x normal, o soft, g ghost, . rest.
Notes Groove(const std::string& pattern, int bars);
// A groove for `bars` bars whose every fillEvery-th bar is the fill, with a crash on the first beat.
Notes Drums(const std::string& groove, const std::string& fill, int bars, int fillEvery = 4, bool crash = true);

// Helpers for reusing lines.
Notes Shift(Notes notes, int semitones);
Notes Louder(Notes notes, int delta);
Notes Harmonize(const Notes& notes, int scaleSteps);  // diatonic, in C major / A minor
Notes Join(Notes a, const Notes& b);

struct Instrument {
  std::string name;
  int channel;
  int program;  // General MIDI, 0-based
  int volume;   // CC7
  int pan = 64;
  int reverb = 40;
  int chorus = 0;
};

class Score {
 public:
  // tonicShift moves the C major / A minor writing to the piece's key; keySharps and minor
  // are that key's signature.
  Score(std::string name, double bpm, int tonicShift, int keySharps, bool minor);
  int Part(const Instrument& instrument);
  // Starts a section of `bars` bars after the previous one.
  void Section(int bars);
  // Adds notes to a part, relative to the current section; they must fit within it.
  void Add(int part, const Notes& notes, uint32_t offset = 0);
  // Parses a line that must fill the section exactly.
  void Line(int part, const std::string& text);
  void TempoHere(double bpm, uint32_t offset = 0);
  // Moves what is added to the melodic parts in the current section by this many semitones.
  void Transpose(int semitones) { sectionShift_ = semitones; }
  // Raises or lowers every part's volume (CC7) by about this many decibels.
  void SetLoudness(double db);
  uint32_t LengthTicks() const { return sectionStart_ + sectionTicks_; }
  double Seconds() const;
  std::vector<uint8_t> Encode() const;
  const std::string& Name() const { return name_; }

 private:
  struct PartData {
    Instrument instrument;
    Notes notes;
  };
  std::string name_;
  int shift_, sharps_;
  bool minor_;
  std::vector<std::pair<uint32_t, double>> tempos_;
  std::vector<PartData> parts_;
  uint32_t sectionStart_ = 0, sectionTicks_ = 0;
  int sectionShift_ = 0;
  double loudness_ = 1.0;
};

struct MusicPiece {
  std::string id;
  bool loops = true;
  double seconds = 0;
  std::vector<uint8_t> smf;
};
std::vector<MusicPiece> ComposeMusic();

}  // namespace snd
