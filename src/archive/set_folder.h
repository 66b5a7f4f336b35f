// The folder an archive's set goes to: a new one beside the archive, or one that already holds the
// same files.
#pragma once

#include <string>
#include <vector>

namespace quillon {

// One unpacked file: its name's parts (CP932) and its bytes.
struct TreeFile {
    std::vector<std::string> parts;
    std::string bytes;
};

// Everything an archive puts on disk.
struct UnpackedTree {
    std::vector<std::vector<std::string>> folders;  // folder members, by their parts
    std::vector<TreeFile> files;
};

// Where the set was put.
struct PlacedSet {
    bool ok = false;
    std::string folder;      // host path
    bool reused = false;     // an existing folder held the same files
    bool savedWork = false;  // an existing folder held the start file, its files changed since
};

// True when the host folder holds exactly the tree: every file with the same
// bytes, every folder, and nothing else (a link or any other entry in it
// makes it another folder).
bool holdsSameFiles(const std::string& hostFolder, const UnpackedTree& tree);

// Writes the tree into an existing empty folder; false when writing fails,
// in which case everything it created is removed again. Files are created
// exclusively and never through a link, so nothing on disk is overwritten.
bool writeIntoFolder(const std::string& hostFolder, const UnpackedTree& tree);

// Puts the tree beside the archive in the folder named `stem`, or the first
// of stem-2, stem-3, ... stem-999 that either does not exist (the tree is
// written into a partial folder, which then takes that name in one step) or
// already holds the same files (it is used as it is). With `startFile` (the
// parts of the set's start file), a folder that holds that file as a regular
// file is used as it is too, whatever else changed in it.
PlacedSet placeSet(const std::string& besideFolder, const std::string& stem,
                   const UnpackedTree& tree, const std::vector<std::string>& startFile = {});

}  // namespace quillon
