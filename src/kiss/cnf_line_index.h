// Where a CNF's lines went in the set model: the line of each cel, set line and palette file.
#pragma once

#include <cstdint>
#include <vector>

namespace quillon {

// Filled by the reader when it is given one (CnfReader::setLineIndex), so that
// what is said of the model can name the line of the file it came from. Line
// numbers count from 1, as the reader's messages do.
struct CnfLineIndex {
    // A '$' line or a continuation line of a record.
    struct SetLine {
        std::uint32_t line = 0;
        int set = 0;                    // the record's set; 10 and more for records past the tenth
        std::uint32_t firstObject = 0;  // the object of the line's first position
        std::uint32_t positions = 0;    // positions the line gave
        bool opensRecord = false;       // a '$' line (it carries the palette group)
    };

    // The line of the i-th cel line that gave a cel, in file order (the order
    // of the left column just after the read).
    std::vector<std::uint32_t> celLines;
    std::vector<SetLine> setLines;
    // The line of each '%' line that named a palette file (paletteFiles order).
    std::vector<std::uint32_t> paletteLines;
    // Lines of no kind the reader knows, and '#' lines that gave no cel.
    std::vector<std::uint32_t> ignoredLines;
};

}  // namespace quillon
