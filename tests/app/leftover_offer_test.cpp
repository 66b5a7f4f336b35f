// The offer of the files an earlier save left: a file taken, none taken, and the run's end at a
// question told apart, with what stays on disk in each case.
#include "app/leftover_offer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/dos/dos_files.h"
#include "support/scripted_console.h"
#include "support/temp_dir.h"

namespace quillon {
namespace {

using test::ScriptedConsole;
using test::TempDir;

TEST(LeftoverOffer, TakenNoneTakenAndTheRunsEndAreToldApart) {
    struct Case {
        const char* what;
        std::vector<std::string> files;  // written with the bytes "x", KISS.CNF with "cnf"
        const char* cnf;
        const char* keys;  // one answer a wait; the run ends when they are used up
        OfferOutcome outcome;
        LeftoverChoice choice;
        std::vector<std::string> kept;  // the files still there afterwards
        int exitCode;                   // the run's exit code; 0 while it goes on
    };
    const Case cases[] = {
        {"a backup taken stays after the save",
         {"KISS.BAK"},
         "",
         "y",
         OfferOutcome::taken,
         {"KISS.BAK", "KISS.CNF", ""},
         {"KISS.BAK"},
         0},
        {"a temporary file taken goes with the save",
         {"KISS.$$$"},
         "",
         "Y",
         OfferOutcome::taken,
         {"KISS.$$$", "KISS.CNF", "KISS.$$$"},
         {"KISS.$$$"},
         0},
        {"declined", {"KISS.BAK"}, "", "n", OfferOutcome::noneTaken, {}, {"KISS.BAK"}, 0},
        {"deleted", {"KISS.BAK"}, "", "d", OfferOutcome::noneTaken, {}, {}, 0},
        {"nothing to offer asks nothing",
         {"A.CEL"},
         "",
         "",
         OfferOutcome::noneTaken,
         {},
         {"A.CEL"},
         0},
        {"the run ends at the question",
         {"KISS.BAK"},
         "",
         "",
         OfferOutcome::runEnded,
         {},
         {"KISS.BAK"},
         3},
        {"the run ends at the second question, the first answer done",
         {"A.BAK", "B.BAK"},
         "",
         "D",
         OfferOutcome::runEnded,
         {},
         {"B.BAK"},
         3},
        {"beside a CNF: its temporary file taken, the CNF's name kept",
         {"KISS.CNF", "KISS.$01"},
         "KISS.CNF",
         "y",
         OfferOutcome::taken,
         {"KISS.$01", "KISS.CNF", "KISS.$01"},
         {"KISS.$01", "KISS.CNF"},
         0},
        {"beside a CNF: the run ends at the question",
         {"KISS.CNF", "KISS.$$$"},
         "KISS.CNF",
         "",
         OfferOutcome::runEnded,
         {},
         {"KISS.$$$", "KISS.CNF"},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        for (const std::string& name : c.files) dir.write(name, name == "KISS.CNF" ? "cnf" : "x");
        DosFiles files(dir.path().string());
        ScriptedConsole console;
        console.input.add(c.keys);
        const LeftoverOffer offer = offerLeftover(console.port, files, c.cnf);
        EXPECT_EQ(offer.outcome, c.outcome);
        EXPECT_EQ(offer.choice.input, c.choice.input);
        EXPECT_EQ(offer.choice.output, c.choice.output);
        EXPECT_EQ(offer.choice.served, c.choice.served);
        std::vector<std::string> kept;
        for (const std::string& name : c.files) {
            if (dir.exists(name)) kept.push_back(name);
        }
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(console.run.ended(), c.exitCode != 0);
        EXPECT_EQ(console.run.exitCode(), c.exitCode);
    }
}

}  // namespace
}  // namespace quillon
