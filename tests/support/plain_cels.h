// The plain cels of the list tests: "C00.CEL", "C01.CEL" ... on objects 0, 1 ...
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillon::test {

// n plain cels, taken as a list of whichever row type a test builds its set
// from (any row made of a name and an object number).
struct PlainCels {
    int count;

    // The rows "C00.CEL" ... with object numbers 0 ... count-1.
    template <typename Row>
    operator std::vector<Row>() const {
        std::vector<Row> rows;
        for (int i = 0; i < count; ++i) {
            std::string name = "C" + std::to_string(i / 10) + std::to_string(i % 10) + ".CEL";
            rows.push_back({name, static_cast<std::uint16_t>(i)});
        }
        return rows;
    }
};

// The plain cels C00.CEL ... with object numbers 0 ... n-1.
inline PlainCels plainCels(int n) {
    return {n};
}

}  // namespace quillon::test
