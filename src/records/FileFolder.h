#pragma once
#include <string>

// Makes the folder that `filePath` is to be written in, with any missing parents, private to the
// player (mode 0700). Nothing to do for a file in the working directory or in a folder that exists.
// False, with a message on stderr, when the folder cannot be made.
bool MakeFolderFor(const std::string& filePath);
