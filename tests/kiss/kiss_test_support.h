// Shared pieces of the set-file tests: a console, file helpers, screen text.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "kiss/set_model.h"
#include "platform/charset/cp932.h"
#include "platform/dos/dos_files.h"
#include "platform/machine/console_port.h"
#include "platform/machine/run_control.h"
#include "support/temp_dir.h"

namespace quillon::test {

namespace fs = std::filesystem;

// Whole-file helpers on host paths.
inline void writeHostFile(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
inline std::string readHostFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
inline unsigned modeOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}
// The process's file-creation mask.
inline unsigned currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}
// Names in a directory, sorted.
inline std::vector<std::string> dirNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// What the console shows from row 1 to the cursor row: each row's text in
// UTF-8 without trailing blanks, rows joined by "\n". As long as nothing
// wraps or scrolls, this is exactly the text that was written.
inline std::string consoleText(const ConsolePort& console) {
    const TextScreen& s = console.screen();
    std::string out;
    for (int y = 1; y <= s.cursorRow(); ++y) {
        std::string row;
        for (int x = 1; x <= TextScreen::columns; ++x) row += static_cast<char>(s.cell(x, y).byte);
        while (!row.empty() && row.back() == ' ') row.pop_back();
        if (y > 1) out += "\n";
        out += cp932::toUtf8(row);
    }
    return out;
}

// A console, a set and the files of one directory, as a run has them.
struct KissRig {
    explicit KissRig(const fs::path& dir = ".") : files(dir.string()) {}
    RunControl run;
    ConsolePort console{run};
    DosFiles files;
    SetModel set;
};

// The cels of the left column in list order.
inline std::vector<const CelEntry*> leftCels(const SetModel& set) {
    std::vector<const CelEntry*> cels;
    for (const CelEntry* e = set.columns[0].first; e != nullptr; e = e->next) cels.push_back(e);
    return cels;
}

// CP932 from readable UTF-8 (test data).
inline std::string sj(std::string_view utf8) {
    return cp932::fromUtf8(utf8);
}

}  // namespace quillon::test
