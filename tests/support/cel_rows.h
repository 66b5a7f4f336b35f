// The cels of a test set written as rows: a name and an object number, the rest as a new entry
// has it unless a row says otherwise; and stand-in files on disk for the cels of a set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kiss/set_model.h"
#include "platform/dos/dos_files.h"
#include "support/temp_dir.h"

namespace quillon::test {

// One cel of a test set. The name and comment are the bytes the set holds
// (CP932: see sj()); the other fields start as a new entry's.
struct CelRow {
    std::string name = {};
    std::uint16_t objectNo = noObject;
    std::uint8_t flags = 0;  // CelFlag bits
    // The index of the cel's group head among the rows addCels appends
    // together (addCel alone links none); none when negative.
    int head = -1;
    std::uint32_t fixValue = 0;
    std::string comment = {};
    std::string sets = std::string(allSets);
};

// A new entry made from the row, linked after the last entry of the column.
inline CelEntry* addCel(SetModel& set, const CelRow& row, int column = 0) {
    CelEntry* e = set.newCelEntry();
    e->name = row.name;
    e->objectNo = row.objectNo;
    e->flags = row.flags;
    e->fixValue = row.fixValue;
    e->comment = row.comment;
    e->setFlags = row.sets;
    set.appendCel(column, e);
    return e;
}

// The rows appended to the column in their order, each group head linked;
// the new entries in the same order.
inline std::vector<CelEntry*> addCels(SetModel& set, const std::vector<CelRow>& rows,
                                      int column = 0) {
    std::vector<CelEntry*> cels;
    for (const CelRow& row : rows) cels.push_back(addCel(set, row, column));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].head >= 0) cels[i]->groupHead = cels[static_cast<std::size_t>(rows[i].head)];
    }
    return cels;
}

// A file "cel" in the folder for each cel of the left column whose name is
// a file of the folder itself, for the tests that read a CNF they did not write.
inline void writeStandInCels(const SetModel& set, const TempDir& dir) {
    for (const CelEntry* e = set.columns[0].first; e != nullptr; e = e->next) {
        if (DosFiles::isLocalName(e->name) && !e->name.empty()) dir.write(e->name, "cel");
    }
}

// The plain cels of the list tests: "C00.CEL", "C01.CEL" ... on objects 0 ... n-1.
inline std::vector<CelRow> plainCels(int n) {
    std::vector<CelRow> rows;
    for (int i = 0; i < n; ++i) {
        std::string name = "C" + std::to_string(i / 10) + std::to_string(i % 10) + ".CEL";
        rows.push_back({name, static_cast<std::uint16_t>(i)});
    }
    return rows;
}

}  // namespace quillon::test
