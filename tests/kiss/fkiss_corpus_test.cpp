// Every real CNF through the edits that renumber, move, rename and renumber one object: its FKiSS
// names the same cels afterwards, and nothing else a viewer reads changes.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "kiss/cel_rename.h"
#include "kiss/cnf_encoding.h"
#include "kiss/cnf_layout.h"
#include "kiss/cnf_reader.h"
#include "kiss/cnf_writer.h"
#include "kiss/fkiss_references.h"
#include "kiss/object_number.h"
#include "kiss/renumbering.h"
#include "kiss/set_references.h"
#include "kiss_test_support.h"
#include "platform/dos/dos_name.h"
#include "support/corpus.h"

namespace quillon::test {
namespace {

namespace fs = std::filesystem;

// The cels a number names: the folded names of the undeleted cels that carry it.
std::multiset<std::string> celsOf(const SetModel& set, std::uint32_t objectNo) {
    std::multiset<std::string> names;
    for (const CelEntry* e = set.columns[0].first; e != nullptr; e = e->next) {
        if (!e->isDeleted() && e->objectNo == objectNo) names.insert(dos_name::folded(e->name));
    }
    return names;
}

// True when an undeleted cel line has the name.
bool hasCelLine(const SetModel& set, std::string_view name) {
    for (const CelEntry* e = set.columns[0].first; e != nullptr; e = e->next) {
        if (!e->isDeleted() && dos_name::sameIgnoringCase(e->name, name)) return true;
    }
    return false;
}

// What a viewer reads of a set, cel names taken through `renamed` (old to new,
// folded): each cel with its fix value, sets and its object's positions, and
// each FKiSS line with its references blanked, each object reference with the
// cels it names and each name reference naming a cel with that cel's name.
struct LineView {
    std::string blanked;             // the line with its references' bytes left out
    std::vector<std::string> names;  // per reference, what it names ("" nothing)
};
struct View {
    std::multiset<std::string> cels;
    std::vector<LineView> fkiss;     // in the order the lines are written
    std::size_t nameReferences = 0;  // those naming a cel line
};

View viewOf(const SetModel& set, const std::map<std::string, std::string>& renamed = {}) {
    auto name = [&renamed](std::string_view n) {
        const std::string f = dos_name::folded(n);
        const auto it = renamed.find(f);
        return it == renamed.end() ? f : it->second;
    };
    View view;
    for (const CelEntry* e = set.columns[0].first; e != nullptr; e = e->next) {
        if (e->isDeleted()) continue;
        std::string cel = name(e->name) + "|" + std::to_string(e->fixValue) + "|" +
                          e->setFlags.str() + "|" + e->otherTokens + "|" +
                          std::to_string(e->paletteFile);
        for (int s = 0; s < PositionTable::sets; ++s)
            cel += "|" + set.positions.at(e->objectNo, s).str();
        view.cels.insert(cel);
    }
    set_refs::forEachKeptLine(set, [&](const std::string& line) {
        const fkiss::LineRefs refs = fkiss::findReferences(line);
        if (!refs.code) return;
        std::vector<fkiss::Replacement> blanks;
        LineView lineView;
        for (const fkiss::ObjectRef& r : refs.objects) {
            blanks.push_back({r.offset, r.length, ""});
            std::multiset<std::string> names;
            for (const std::string& c : celsOf(set, r.number)) names.insert(name(c));
            std::string named;
            for (const std::string& n : names) named += n + ",";
            lineView.names.push_back(named);
        }
        for (const fkiss::NameRef& r : refs.names) {
            const std::string text = line.substr(r.offset, r.length);
            if (!hasCelLine(set, text)) continue;
            ++view.nameReferences;
            blanks.push_back({r.offset, r.length, ""});
            lineView.names.push_back(name(text));
        }
        lineView.blanked = fkiss::replaced(line, blanks);
        view.fkiss.push_back(lineView);
    });
    return view;
}

// A folder holding a file for each cel of a CNF's set, and the set read back
// after each save as a viewer would read it.
struct CorpusRig {
    TempDir dir;
    KissRig rig{dir.path()};
    CnfWriter writer{rig.set, rig.report, rig.files};

    explicit CorpusRig(const std::string& bytes) {
        CnfReader(rig.set, rig.report, rig.files).readBytes(bytes);
        rig.set.cnfOutputName = "KISS.CNF";
        rig.set.saveAllowed = true;
        writeStandInCels(rig.set, dir);
    }
    // The set saved and read back into `out`.
    void savedAndRead(SetModel& out) {
        const std::string text = cnf_layout::fileText(rig.set, "KISS.CNF");
        CnfReader(out, rig.report, rig.files)
            .readBytes(cnf_encoding::fileBytes(text, rig.set.encoding));
    }
};

// The first cel, with the lines above it, to the end of the list.
bool moveFirstToEnd(SetModel& set) {
    CelEntry* first = set.columns[0].first;
    if (first == nullptr || first->next == nullptr) return false;
    set.columns[0].first = first->next;
    first->next->prev = nullptr;
    set.appendCel(0, first);
    return true;
}

// Every reference names after the edit what it named before; one that named
// no cel may name one now (its number stays as it stands).
void expectSameReferences(const View& was, const View& is) {
    ASSERT_EQ(is.fkiss.size(), was.fkiss.size());
    for (std::size_t i = 0; i < was.fkiss.size(); ++i) {
        const LineView& a = was.fkiss[i];
        const LineView& b = is.fkiss[i];
        ASSERT_EQ(b.blanked, a.blanked);
        ASSERT_EQ(b.names.size(), a.names.size()) << a.blanked;
        for (std::size_t k = 0; k < a.names.size(); ++k) {
            if (a.names[k].empty()) continue;
            EXPECT_EQ(b.names[k], a.names[k]) << a.blanked;
        }
    }
}

// The first cel, undeleted, whose FKiSS references `pick` accepts.
template <class Pick>
CelEntry* firstNamed(SetModel& set, const Pick& pick) {
    for (CelEntry* e = set.columns[0].first; e != nullptr; e = e->next) {
        if (!e->isDeleted() && pick(*e)) return e;
    }
    return nullptr;
}

// True when a FKiSS name reference names the cel's file.
bool namedByFile(const SetModel& set, const CelEntry& cel) {
    bool named = false;
    set_refs::forEachKeptLine(set, [&](const std::string& line) {
        for (const fkiss::NameRef& r : fkiss::findReferences(line).names) {
            if (fkiss::namesFile(line, r, cel.name)) named = true;
        }
    });
    return named;
}

// A number no cel has and no FKiSS names.
std::uint16_t freeNumber(const SetModel& set) {
    for (std::uint16_t n = 200;; ++n) {
        if (celsOf(set, n).empty() && set_refs::objectReferences(set, n) == 0) return n;
    }
}

enum class Edit { renumber, moveAndRenumber, rename, lonesNewNumber };

// Makes the edit; false when the set has nothing it applies to.
bool makeEdit(CorpusRig& r, Edit edit, std::map<std::string, std::string>& renamed) {
    SetModel& set = r.rig.set;
    switch (edit) {
        case Edit::renumber:
            renumberObjects(set);
            return true;
        case Edit::moveAndRenumber:
            if (!moveFirstToEnd(set)) return false;
            renumberObjects(set);
            return true;
        case Edit::rename: {
            CelEntry* cel = firstNamed(set, [&](const CelEntry& e) {
                return DosFiles::isLocalName(e.name) && namedByFile(set, e);
            });
            if (cel == nullptr) return false;
            renamed[dos_name::folded(cel->name)] = "ZQRENAME.CEL";
            return renameCelFile(set, r.rig.files, r.writer, *cel, "ZQRENAME.CEL", "zqRename.cel")
                .renamed;
        }
        case Edit::lonesNewNumber: {
            CelEntry* cel = firstNamed(set, [&](const CelEntry& e) {
                return celsOf(set, e.objectNo).size() == 1 &&
                       (namedByFile(set, e) || set_refs::objectReferences(set, e.objectNo) > 0);
            });
            if (cel == nullptr) return false;
            return changeObjectNumber(set, *cel, freeNumber(set)).movedWhole;
        }
    }
    return false;
}

TEST(FkissCorpus, EditsKeepEveryReferenceNamingTheSameCels) {
    const std::vector<fs::path> files = everyCorpusCnf();
    if (files.empty()) GTEST_SKIP() << "no corpus";
    std::map<Edit, int> made;
    for (const fs::path& file : files) {
        const std::string bytes = readHostFile(file);
        for (Edit edit :
             {Edit::renumber, Edit::moveAndRenumber, Edit::rename, Edit::lonesNewNumber}) {
            SCOPED_TRACE(file.string() + " edit " + std::to_string(static_cast<int>(edit)));
            CorpusRig r(bytes);
            SetModel before;
            r.savedAndRead(before);
            std::map<std::string, std::string> renamed;
            if (!makeEdit(r, edit, renamed)) continue;
            ++made[edit];
            SetModel after;
            r.savedAndRead(after);
            // The lines of the moved cel are compared in their new place.
            if (edit == Edit::moveAndRenumber) moveFirstToEnd(before);
            const View was = viewOf(before, renamed);
            const View is = viewOf(after);
            EXPECT_EQ(is.nameReferences, was.nameReferences);
            EXPECT_TRUE(is.cels == was.cels) << "a cel's fields or positions changed";
            expectSameReferences(was, is);
            for (const auto& [from, to] : renamed) EXPECT_TRUE(r.dir.exists(to)) << to;
        }
    }
    // The corpus has sets of each kind: with FKiSS names and lone named cels.
    EXPECT_GT(made[Edit::rename], 20);
    EXPECT_GT(made[Edit::lonesNewNumber], 20);
}

}  // namespace
}  // namespace quillon::test
