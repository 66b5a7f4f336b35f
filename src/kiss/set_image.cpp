// What an edit may change in the set, and the change found by comparing after it.
#include "kiss/set_image.h"

#include <algorithm>
#include <utility>

namespace quillon {

namespace {

// The run between the common start and the common end of the two orders,
// or none when they are the same.
std::optional<SetChange::Order> changedRun(int column, const std::vector<CelEntry*>& before,
                                           const std::vector<CelEntry*>& after) {
    // Two indexes mark the run: head counts equal entries from the front, tail equal ones from the
    // back. Before A B C D and after A C B D give head 1 and tail 1, so the runs are B C and C B.
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    // Both sizes are tested because one order may be just the beginning of the other: A B against
    // A B C stops at head 2, and the run is then empty before and C after.
    if (head == before.size() && head == after.size()) return std::nullopt;
    std::size_t tail = 0;
    // The tail may not reach into the common start. With A A before and A after, head is 1 and
    // shorter - head is 0, so the tail stays 0; counting the same A again would put the end of a
    // run in front of its begin.
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    auto run = [&](const std::vector<CelEntry*>& v) {
        return std::vector<CelEntry*>(v.begin() + static_cast<std::ptrdiff_t>(head),
                                      v.end() - static_cast<std::ptrdiff_t>(tail));
    };
    return SetChange::Order{column, head, {run(before), run(after)}};
}

}  // namespace

// Copies only the parts named and keeps the mask, so that changeSince compares the same ones. The
// cels are remembered by address as well as by value, so their entries must still exist when the
// comparison runs.
SetImage::SetImage(const SetModel& set, unsigned parts, CelEntry* cel) : parts_(parts) {
    // allCels takes precedence over oneCel: the single cel is not imaged a second time, which
    // would report its differences twice.
    if ((parts & SetPart::allCels) != 0) {
        for (const CelColumn& column : set.columns) {
            for (CelEntry* e = column.first; e != nullptr; e = e->next) cels_.push_back(imageOf(e));
        }
    } else if ((parts & SetPart::oneCel) != 0 && cel != nullptr) {
        cels_.push_back(imageOf(cel));
    }
    if ((parts & SetPart::positions) != 0) positions_ = set.positions;
    if ((parts & SetPart::header) != 0) header_ = set.header();
    if ((parts & SetPart::keptLines) != 0) {
        for (int k = 0; k < keptLists; ++k) kept_[static_cast<std::size_t>(k)] = keptList(set, k);
    }
    if ((parts & SetPart::order) != 0) {
        for (int c = 0; c < 2; ++c) order_[static_cast<std::size_t>(c)] = entriesOf(set.columns[c]);
    }
}

SetImage::CelImage SetImage::imageOf(CelEntry* cel) {
    CelImage image{cel, CelNumbers::of(*cel), {}, cel->linesAbove};
    for (std::size_t f = 0; f < image.texts.size(); ++f) {
        image.texts[f] = celText(*cel, static_cast<CelText>(f));
    }
    return image;
}

// Reads the cel again through the pointer in the image and adds a record, old value first, for
// each thing that differs; an unchanged cel adds nothing.
void SetImage::compareCel(const CelImage& image, SetChange& change) {
    const CelEntry& now = *image.cel;
    const CelNumbers numbers = CelNumbers::of(now);
    // The old numbers with today's object number put in. If these equal the current numbers, the
    // object number is the only one that can have changed, and the short record is enough; if any
    // other number differs too, the whole before and after sets are recorded instead.
    CelNumbers sameNumber = image.numbers;
    sameNumber.objectNo = numbers.objectNo;
    if (sameNumber == numbers && numbers.objectNo != image.numbers.objectNo) {
        change.objectNumbers.push_back({image.cel, {image.numbers.objectNo, numbers.objectNo}});
    } else if (numbers != image.numbers) {
        change.numbers.push_back({image.cel, {image.numbers, numbers}});
    }
    for (std::size_t f = 0; f < image.texts.size(); ++f) {
        const auto field = static_cast<CelText>(f);
        std::string text = celText(now, field);
        if (text != image.texts[f]) {
            change.texts.push_back({image.cel, field, {image.texts[f], std::move(text)}});
        }
    }
    if (now.linesAbove != image.linesAbove) {
        change.linesAbove.push_back({image.cel, {image.linesAbove, now.linesAbove}});
    }
}

// Every cell of the rows of either table is compared; a row the other table
// lacks reads as "*" there.
void SetImage::comparePositions(const SetModel& set, SetChange& change) const {
    const PositionTable& before = *positions_;
    const PositionTable& after = set.positions;
    // Taking the larger row count covers a table that grew as well as one that shrank.
    const int rows = std::max(before.rows(), after.rows());
    for (int o = 0; o < rows; ++o) {
        for (int s = 0; s < PositionTable::sets; ++s) {
            const PositionTable::Cell& b = before.at(o, s);
            const PositionTable::Cell& a = after.at(o, s);
            if (!(a == b)) change.positions.push_back({o, s, {b, a}});
        }
    }
    // A table can grow without any cell differing, as from 128 to 131 rows of "*", and the writer
    // writes every row, so the row counts are recorded for that case too.
    if (before.rows() != after.rows() || !change.positions.empty()) {
        change.positionRows = {before.rows(), after.rows()};
    }
}

// Must be given the set the image was taken from. A cel added since then has no image, so its
// fields are not compared here.
SetChange SetImage::changeSince(const SetModel& set) const {
    SetChange change;
    for (const CelImage& image : cels_) compareCel(image, change);
    if (positions_) comparePositions(set, change);
    if ((parts_ & SetPart::header) != 0) {
        SetHeader now = set.header();
        if (!(now == header_)) change.header.push_back({header_, std::move(now)});
    }
    if ((parts_ & SetPart::keptLines) != 0) {
        for (int k = 0; k < keptLists; ++k) {
            const KeptLines& before = kept_[static_cast<std::size_t>(k)];
            if (keptList(set, k) != before) change.kept.push_back({k, {before, keptList(set, k)}});
        }
    }
    if ((parts_ & SetPart::order) != 0) {
        for (int c = 0; c < 2; ++c) {
            // Each column is compared by itself, so a cel moved from one column to the other gives
            // a run in both.
            if (auto run =
                    changedRun(c, order_[static_cast<std::size_t>(c)], entriesOf(set.columns[c]))) {
                change.order.push_back(std::move(*run));
            }
        }
    }
    // Growing by push_back can leave spare capacity, and the change outlives the edit, so the
    // lists that may be long are asked to give it back.
    change.objectNumbers.shrink_to_fit();
    change.numbers.shrink_to_fit();
    change.texts.shrink_to_fit();
    change.positions.shrink_to_fit();
    return change;
}

}  // namespace quillon
