// The CNF check over the real sets: no error in a set that viewers load, and every finding kept
// as a golden file, so that a change in what the check says is seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "check/cnf_check.h"
#include "platform/catalog/catalog.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_name.h"
#include "support/corpus.h"
#include "support/english_texts.h"
#include "support/golden.h"

namespace quillon {
namespace {

// The English the check speaks in these tests.
using test::englishTexts;

namespace fs = std::filesystem;

const fs::path kSets = test::corpusPath() / "sets";

// The errors the real sets do have, each read by hand: FKiSS lines that name objects no cel line
// of the CNF has (neither 612 nor 412 is on any line, commented out or not), so the viewer's
// menu entry and the press event they name can never be met.
const std::vector<std::string> kTrueErrors = {
    "BathTime_UltraKiss.cnf:85: error: FKiSS names object #612, which no cel has",
    "BathTime_UltraKiss.cnf:90: error: FKiSS names object #412, which no cel has",
};

// The CNF files of a folder as the host names them, in byte order.
std::vector<std::string> cnfsIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 4 && dos_name::sameIgnoringCase(name.substr(name.size() - 4), ".cnf"))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(CorpusCheck, RealSetsHaveNoFalseErrorsAndTheirFindingsAreKept) {
    if (!fs::exists(kSets)) GTEST_SKIP() << "no corpus at " << kSets;
    for (const auto& set : fs::directory_iterator(kSets)) {
        if (!set.is_directory()) continue;
        const std::string setName = set.path().filename().string();
        SCOPED_TRACE(setName);
        DosFiles files(set.path().string());
        std::string out;
        for (const std::string& cnf : cnfsIn(set.path())) {
            const CheckedCnf checked = checkCnf(files, cnf, englishTexts());
            ASSERT_TRUE(checked.read) << cnf;
            for (const Finding& f : checked.findings) {
                const std::string line = cnf + ":" + std::to_string(f.line) + ": " +
                                         (f.severity == Severity::error ? "error" : "warning") +
                                         ": " + f.text;
                out += line + "\n";
                if (f.severity == Severity::error) {
                    EXPECT_NE(std::find(kTrueErrors.begin(), kTrueErrors.end(), line),
                              kTrueErrors.end())
                        << line;
                }
            }
        }
        test::expectGolden("tests/check/golden/" + setName + ".txt", out);
    }
}

}  // namespace
}  // namespace quillon
