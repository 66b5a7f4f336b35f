// The --check run: what it prints for the names it is given, and its exit codes.
#include "app/check_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/catalog/catalog.h"
#include "platform/front_ends/platform_options.h"
#include "support/temp_dir.h"

namespace quillon {
namespace {

using test::TempDir;

// Runs the check in English; the exit code, and what it printed in `out`.
int check(const std::vector<std::string>& names, std::string& out, bool quiet = false) {
    std::ostringstream printed;
    // The expected lines in these tests are English, so the language is loaded explicitly and does
    // not depend on the environment.
    Catalog english;
    english.loadLanguage("en");
    const int code = runCheck(names, english, quiet, printed);
    // Replaces what the string held, so a test can reuse one string and still compare a single
    // run's output.
    out = printed.str();
    return code;
}

TEST(CheckRun, ExitCodesPrintedLinesAndQuiet) {
    TempDir dir;
    dir.write("A.KCF", std::string(320, '\0'));
    dir.write("GOOD.CNF", "%A.KCF\n");
    // The missing cel stands on the second line, which is where the :2: in the expected output
    // comes from. That one line gives both an error and a warning.
    dir.write("BAD.CNF", "%A.KCF\n#0 NONE.CEL :\n");
    std::string out;
    EXPECT_EQ(check({dir.at("GOOD.CNF")}, out), check_exit::clean);
    EXPECT_EQ(out, dir.at("GOOD.CNF") + ": 0 errors, 0 warnings\n");

    EXPECT_EQ(check({dir.at("BAD.CNF")}, out), check_exit::errors);
    const std::string bad = dir.at("BAD.CNF");
    EXPECT_EQ(out, bad + ":2: error: cel file NONE.CEL does not exist\n" + bad +
                       ":2: warning: cel NONE.CEL is in no set\n" + bad +
                       ": 1 errors, 1 warnings\n");
    // Quiet drops the warning and the line of totals but keeps the error, and the exit code stays
    // the same.
    EXPECT_EQ(check({bad}, out, true), check_exit::errors);
    EXPECT_EQ(out, bad + ":2: error: cel file NONE.CEL does not exist\n");

    // A CNF that cannot be read outweighs one with errors.
    EXPECT_EQ(check({bad, dir.at("NONE.CNF")}, out), check_exit::unreadable);
    // Searched for rather than compared whole, since the lines for BAD.CNF are printed as well.
    EXPECT_NE(out.find(dir.at("NONE.CNF") + ": error: the CNF cannot be read"), std::string::npos);
}

TEST(CheckRun, AFolderIsEachOfItsCnfsLongNamesToo) {
    TempDir dir;
    dir.write("A.KCF", std::string(320, '\0'));
    dir.write("KISS.CNF", "%A.KCF\n");
    dir.write("A Longer Name.cnf", "%A.KCF\n");
    dir.write("NOTES.TXT", "");
    std::string out;
    // NOTES.TXT is passed over, and the two CNFs are reported in name order, although KISS.CNF was
    // written first.
    EXPECT_EQ(check({dir.path().string()}, out), check_exit::clean);
    EXPECT_EQ(out, dir.at("A Longer Name.cnf") + ": 0 errors, 0 warnings\n" + dir.at("KISS.CNF") +
                       ": 0 errors, 0 warnings\n");
    TempDir empty;
    // A folder without a CNF must not pass as clean: nothing was checked.
    EXPECT_EQ(check({empty.path().string()}, out), check_exit::unreadable);
    EXPECT_EQ(out, empty.path().string() + ": error: no CNF to check here\n");
}

TEST(CheckRun, TheOptionChoosesTheLanguageOverTheEnvironment) {
    EXPECT_EQ(languageCode(LanguageRequest::unset, nullptr), "ja");
    EXPECT_EQ(languageCode(LanguageRequest::unset, "en"), "en");
    // The environment's value has to be exactly en; a full locale name falls back to Japanese.
    EXPECT_EQ(languageCode(LanguageRequest::unset, "en_US.UTF-8"), "ja");
    // A language asked for by option wins in both directions, whatever the environment holds.
    EXPECT_EQ(languageCode(LanguageRequest::japanese, "en"), "ja");
    EXPECT_EQ(languageCode(LanguageRequest::english, "ja"), "en");
}

}  // namespace
}  // namespace quillon
