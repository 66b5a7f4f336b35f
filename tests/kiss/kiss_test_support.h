// Shared pieces of the set-file tests: a recording report, file helpers.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "kiss/cnf_reader.h"
#include "kiss/set_model.h"
#include "platform/dos/dos_files.h"
#include "recording_report.h"
#include "support/cel_rows.h"
#include "support/cp932_text.h"
#include "support/host_files.h"
#include "support/temp_dir.h"

namespace quillon::test {

namespace fs = std::filesystem;

// The process's file-creation mask.
inline unsigned currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// A report, a set and the files of one directory, as a run has them.
struct KissRig {
    explicit KissRig(const fs::path& dir = ".") : files(dir.string()) {}
    RecordingReport report;
    DosFiles files;
    SetModel set;

    // Reads a CNF's bytes into the set, as the reader reads a file.
    void readBytes(std::string_view bytes) { CnfReader(set, report, files).readBytes(bytes); }
};

// The cels of the left column in list order.
inline std::vector<const CelEntry*> leftCels(const SetModel& set) {
    std::vector<const CelEntry*> cels;
    for (const CelEntry* e = set.columns[0].first; e != nullptr; e = e->next) cels.push_back(e);
    return cels;
}

}  // namespace quillon::test
