// The shared corpus of real sets, loose CNFs and archives that the corpus tests read, and its
// names.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace quillon::test {

// The corpus folder (`sets/`, `cnf/`, `archives/`); a fresh clone has none,
// and the tests that need it skip. Every test program is built knowing it
// (the support library is not, so this stays in the header).
inline std::filesystem::path corpusPath() {
    return QUILLON_CORPUS_DIR;
}

// A name in small letters, ASCII letters only: the corpus names its files in
// either case.
inline std::string lowerCase(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Every file below the folders whose extension is ".cnf" in any case,
// sorted; an absent folder gives none.
inline std::vector<std::filesystem::path> cnfFilesBelow(
    std::initializer_list<std::filesystem::path> dirs) {
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& dir : dirs) {
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
            if (e.is_regular_file() && lowerCase(e.path().extension().string()) == ".cnf") {
                files.push_back(e.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The loose CNFs of the corpus (its `cnf/` folder), sorted.
inline std::vector<std::filesystem::path> looseCorpusCnfs() {
    return cnfFilesBelow({corpusPath() / "cnf"});
}

// Every CNF of the corpus: the loose ones and those of the whole sets, sorted.
inline std::vector<std::filesystem::path> everyCorpusCnf() {
    return cnfFilesBelow({corpusPath() / "cnf", corpusPath() / "sets"});
}

}  // namespace quillon::test
