#pragma once
#include <cstddef>
#include <string>

// Makes the folder that `filePath` is to be written in, with any missing parents, private to the
// player (mode 0700). Nothing to do for a file in the working directory or in a folder that exists.
// False, with a message on stderr, when the folder cannot be made.
bool MakeFolderFor(const std::string& filePath);
// The folder `path` is in: "." for a bare name, "/" for a file at the root.
std::string FolderOf(const std::string& path);
// Writes all of `bytes` from the start of the file `fd` is open on; false (errno set) when it cannot.
bool WriteAll(int fd, const void* bytes, size_t size);
// Flushes a folder's list of names to the disk (best effort: some file systems refuse).
void SyncFolder(const std::string& folder);
