// Saves stopped after every change to the disk: the CNF is always the old or the new text, and the
// next start says what it found.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/console_report.h"
#include "app/program.h"
#include "app_test_support.h"
#include "kiss/cnf_layout.h"
#include "kiss/cnf_writer.h"
#include "platform/machine/console_port.h"
#include "platform/machine/key_code.h"
#include "support/cel_rows.h"
#include "support/host_files.h"
#include "support/scripted_input.h"
#include "support/temp_dir.h"

namespace quillon {
namespace {

using test::addCel;
using test::ScriptedInput;
using test::TempDir;
using testing::screenRows;

// A CNF of one cel whose comment tells the versions apart.
std::string cnfText(const std::string& comment) {
    SetModel set;
    addCel(set, {.name = "A.CEL", .objectNo = 0, .comment = comment});
    set.kcfName = "COL.KCF";
    set.screenSize = "640,400";
    return cnf_layout::fileText(set, "KISS.CNF");
}

// The set that a save writes, with its comment.
struct Saver {
    RunControl run;
    ConsolePort console{run};
    ConsoleReport report{console};
    DosFiles files;
    SetModel set;
    CnfWriter writer{set, report, files};
    explicit Saver(const std::string& dir) : files(dir) {
        set.cnfOutputName = "KISS.CNF";
        set.kcfName = "COL.KCF";
        set.screenSize = "640,400";
        addCel(set, {"A.CEL", 0});
        set.saveAllowed = true;
    }
    bool save(const std::string& comment) {
        set.columns[0].first->comment = comment;
        return writer.save() == SaveResult::written;
    }
};

// For the run's first save and for a later one (its backup already made):
// stop after 0, 1, 2, ... changes until the save goes through unstopped.
TEST(SaveStop, EveryStopLeavesTheOldOrTheNewCnfAndTheNextStartSaysSo) {
    for (const bool later : {false, true}) {
        bool completed = false;
        for (int stop = 0; !completed && stop < 20; ++stop) {
            SCOPED_TRACE(std::string(later ? "later save" : "first save") + ", stop after " +
                         std::to_string(stop) + " changes");
            TempDir dir;
            dir.write("KISS.CNF", cnfText("old"));
            dir.write("KISS.BAK", cnfText("older"));
            dir.write("COL.KCF", std::string(320, '\0'));
            Saver saver(dir.path());
            if (later) {
                ASSERT_TRUE(saver.save("first"));
            }
            const std::string before = dir.read("KISS.CNF");
            const std::string backupBefore = dir.read("KISS.BAK");
            saver.files.stopAfterChanges(stop);
            completed = saver.save("new");
            saver.files.stopAfterChanges(std::nullopt);

            const std::string cnf = dir.read("KISS.CNF");
            const std::string now = cnfText("new");
            ASSERT_TRUE(cnf == before || cnf == now) << "KISS.CNF is neither text";
            if (completed) {
                EXPECT_EQ(cnf, now);
                // Creating, writing, the swap of the new file with the old
                // one, the backup: four changes in the first save; creating,
                // writing, the output: three later.
                EXPECT_EQ(stop, later ? 3 : 4);
            }
            const std::string backup = dir.read("KISS.BAK");
            EXPECT_TRUE(backup == backupBefore || (!later && backup == cnfText("old")))
                << "the backup is the old backup or the file the run began with";

            // The next start reads KISS.CNF, and asks about every file the
            // stopped save left beside it before it does.
            std::vector<std::string> leftovers;
            for (const std::string& n : test::dirNames(dir.path())) {
                if (n.find(".$") != std::string::npos) leftovers.push_back(n);
            }
            EXPECT_LE(leftovers.size(), 1u) << "a stop leaves one temporary file at most";
            ScriptedInput keys(std::string(leftovers.size(), 'N'));
            Program start(dir.path(), &keys);
            EXPECT_EQ(start.run({}), 3);
            EXPECT_EQ(start.set().cnfInputName, "KISS.CNF");
            const std::string comment = start.set().columns[0].first->comment.str();
            EXPECT_TRUE(comment == "new" || comment == (later ? "first" : "old")) << comment;
            EXPECT_EQ(keys.waits.size(), leftovers.size() + 1)
                << "one question per file left, then the editor";
        }
        EXPECT_TRUE(completed) << "the save goes through once it is not stopped";
    }
}

}  // namespace
}  // namespace quillon
