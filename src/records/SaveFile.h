#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

// Save.sav: the ranking table as five records of eight little-endian 32-bit integers, 160 bytes,
// best rank first. Each record holds the three name glyphs, the score, the chain total, the best
// chain, the style flag and the ship flag, in that order. No header, no checksum.
class SaveFile {
 public:
  static constexpr int kRecords = 5;
  static constexpr int kFieldsPerRecord = 8;
  static constexpr int kFields = kRecords * kFieldsPerRecord;
  static constexpr int kBytes = kFields * 4;

  enum class ReadResult {
    Ok,          // a whole table was read
    Missing,     // no file: nothing read
    Unreadable,  // there is a file but it cannot be read: nothing read
    Damaged,     // shorter or longer than a table: the whole fields at its start were read
  };

  explicit SaveFile(std::string path_ = "Save.sav") : path(std::move(path_)) {}

  std::string path;  // relative to the working directory unless absolute
  // Set for a folder of the player's that is made on the first save (an installed game's);
  // otherwise a missing folder fails the write.
  bool makeFolder = false;

  // Reads the fields in file order into `fields`. Fields the file does not hold completely keep
  // their values.
  ReadResult Read(int32_t (&fields)[kFields]) const;
  // The same for a file's bytes already in memory (Ok, or Damaged when not exactly a table).
  static ReadResult Decode(const unsigned char* bytes, size_t size, int32_t (&fields)[kFields]);
  // Writes a whole table. A Save.sav that is a symbolic link is written through to its target.
  // The new table goes to a side file first, is flushed, and replaces the old one by a rename, so
  // a write cut off at any moment leaves the whole old table or the whole new one. When the side
  // file cannot be made (a folder the player cannot write), the table is written in place. A
  // regular file that was not a whole table is kept beside it as BackupPath(), or the first free
  // BackupPath().1, .2, ... rather than lost. False when nothing was written.
  bool Write(const int32_t (&fields)[kFields]) const;

  std::string TempPath() const { return path + ".tmp"; }
  std::string BackupPath() const { return path + ".bak"; }
};
