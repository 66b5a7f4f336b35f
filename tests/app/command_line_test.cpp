// The system's command-line parser: switches by their second character, names, a third name.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_test_support.h"

namespace quillon {
namespace {

// One row of the table: the words given and everything the parser must make of them.
struct ParseCase {
    const char* what;
    std::vector<std::string> words;
    RunMode mode;
    // Off unless the @ switch is given.
    bool ignoreHidden;
    // The opposite sense of the field above: splitting is on from the start, and the underscore
    // switch turns it off.
    bool splitUnderscore;
    std::string file1;
    std::string file2;
    // Set by a third name. The first two names are kept even then, so file1 and file2 are still
    // compared.
    bool tooMany;
};

// Cases print as their description.
using test::PrintTo;

// Holds no state, since parsing needs nothing but the words.
class CommandLineTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineTable, ParsesAsTheRulesSay) {
    const ParseCase& c = GetParam();
    const CommandLine line = parseCommandLine(c.words);
    EXPECT_EQ(line.mode, c.mode) << c.what;
    EXPECT_EQ(line.options.ignoreHidden, c.ignoreHidden) << c.what;
    EXPECT_EQ(line.options.splitUnderscoreCels, c.splitUnderscore) << c.what;
    EXPECT_EQ(line.cnfFile1, c.file1) << c.what;
    EXPECT_EQ(line.cnfFile2, c.file2) << c.what;
    EXPECT_EQ(line.tooManyNames, c.tooMany) << c.what;
}

// Short names that keep each table row on a line where possible.
const RunMode D = RunMode::Default, E = RunMode::Edit, N = RunMode::New, H = RunMode::Help;

// The columns follow ParseCase: description, words, mode, ignoreHidden, splitUnderscore, two
// names, tooMany. For example, A.CNF -n B.CNF -@ fills both names in order, sets the mode to New
// and turns ignoreHidden on, so switches may stand between names. An unknown switch, a lone dash
// or a lone slash changes nothing and is not taken for a name. Help is still recognised after a
// third name, and the names before it stay as they were. Empty words are skipped without using up
// a name, so A and B land in the first and second place.
INSTANTIATE_TEST_SUITE_P(
    Words, CommandLineTable,
    ::testing::Values(
        ParseCase{"nothing", {}, D, false, true, "", "", false},
        ParseCase{"e and E", {"-e"}, E, false, true, "", "", false},
        ParseCase{"slash E", {"/E"}, E, false, true, "", "", false},
        ParseCase{"n", {"-n"}, N, false, true, "", "", false},
        ParseCase{"slash N", {"/N"}, N, false, true, "", "", false},
        ParseCase{"h", {"-h"}, H, false, true, "", "", false},
        ParseCase{"slash H", {"/H"}, H, false, true, "", "", false},
        ParseCase{"only the second character counts", {"-edit"}, E, false, true, "", "", false},
        ParseCase{"-nexus is New", {"-nexus"}, N, false, true, "", "", false},
        ParseCase{"underscore", {"-_"}, D, false, false, "", "", false},
        ParseCase{"at sign", {"/@"}, D, true, true, "", "", false},
        ParseCase{"options add up", {"-_", "-@"}, D, true, false, "", "", false},
        ParseCase{"later mode wins: e then n", {"-e", "-n"}, N, false, true, "", "", false},
        ParseCase{"later mode wins: n then e", {"-n", "-e"}, E, false, true, "", "", false},
        ParseCase{"unknown letter", {"-x"}, D, false, true, "", "", false},
        ParseCase{"lone dash and slash", {"-", "/"}, D, false, true, "", "", false},
        ParseCase{"double dash is a switch with '-'", {"--"}, D, false, true, "", "", false},
        ParseCase{"one name", {"A.CNF"}, D, false, true, "A.CNF", "", false},
        ParseCase{"two names", {"A.CNF", "B.CNF"}, D, false, true, "A.CNF", "B.CNF", false},
        ParseCase{"names and switches mixed",
                  {"A.CNF", "-n", "B.CNF", "-@"},
                  N,
                  true,
                  true,
                  "A.CNF",
                  "B.CNF",
                  false},
        ParseCase{"third name", {"A", "B", "C"}, D, false, true, "A", "B", true},
        ParseCase{"third name with help", {"-h", "A", "B", "C"}, H, false, true, "A", "B", true},
        ParseCase{
            "help after the third name", {"A", "B", "C", "-h"}, H, false, true, "A", "B", true},
        ParseCase{"empty words leave their slot empty",
                  {"", "A", "", "B"},
                  D,
                  false,
                  true,
                  "A",
                  "B",
                  false},
        ParseCase{
            "a name may start with a dot", {".\\X.CNF"}, D, false, true, ".\\X.CNF", "", false}),
    testing::caseName<ParseCase>);

}  // namespace
}  // namespace quillon
