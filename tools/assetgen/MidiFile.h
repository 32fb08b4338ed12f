#pragma once
// A small Standard MIDI File writer and reader for the game's music.
#include <cstdint>
#include <string>
#include <vector>

namespace snd {

// One track under construction. Events are kept with their absolute tick and sorted when encoded.
class MidiTrack {
 public:
  void NoteOn(uint32_t tick, int channel, int key, int velocity);
  void NoteOff(uint32_t tick, int channel, int key);
  void Program(uint32_t tick, int channel, int program);
  void Control(uint32_t tick, int channel, int controller, int value);
  void Tempo(uint32_t tick, double bpm);
  void TimeSignature(uint32_t tick, int numerator, int denominatorPow2);
  void KeySignature(uint32_t tick, int sharps, bool minor);
  void Name(const std::string& name);
  // The track's bytes (without the chunk header), ending with end-of-track at endTick.
  std::vector<uint8_t> Encode(uint32_t endTick, bool runningStatus) const;

 private:
  struct Event {
    uint32_t tick;
    int order;     // within one tick: note-offs, meta, controls, note-ons
    uint32_t seq;  // insertion order breaks the remaining ties
    std::vector<uint8_t> bytes;
  };
  void Add(uint32_t tick, int order, std::vector<uint8_t> bytes);
  std::vector<Event> events_;
};

// A format 1 file with the given ticks per quarter note.
std::vector<uint8_t> EncodeSmf(int division, const std::vector<MidiTrack>& tracks, uint32_t endTick,
                               bool runningStatus = true);

// What the reader gives back: every event with its absolute tick.
struct SmfEvent {
  uint32_t tick = 0;
  uint8_t status = 0;  // 0xFF for meta, 0xF0/0xF7 for sysex
  uint8_t data1 = 0, data2 = 0;
  uint8_t metaType = 0;
  std::vector<uint8_t> data;  // meta and sysex payload
  int Channel() const { return status & 0x0F; }
  int Kind() const { return status & 0xF0; }
  bool IsNoteOn() const { return Kind() == 0x90 && data2 > 0; }
  bool IsNoteOff() const { return Kind() == 0x80 || (Kind() == 0x90 && data2 == 0); }
};
struct SmfTrack {
  std::vector<SmfEvent> events;
  bool endOfTrack = false;
};
struct Smf {
  int format = 0;
  int division = 0;
  std::vector<SmfTrack> tracks;
};
// Parses a whole file; returns false with a reason on malformed input.
bool ParseSmf(const std::vector<uint8_t>& bytes, Smf& out, std::string& error);

}  // namespace snd
