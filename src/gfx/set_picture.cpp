// The picture of one set of the set model as a viewer draws it: every cel at its object's place, in
// its colours.
#include "gfx/set_picture.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "kiss/set_model.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_name.h"

namespace quillon {

namespace {

// The farthest a position is taken from the field: far enough to leave any
// cel outside it, near enough that no sum overflows.
constexpr long long kFarthest = 1 << 20;

// The integer at the start of s (an optional '-' and digits), held at
// +-kFarthest; false when s does not start with one.
bool leadingInteger(std::string_view s, long long& value) {
    const char* end = s.data() + s.size();
    long long v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), end, v);
    if (ptr == s.data()) return false;
    if (ec == std::errc::result_out_of_range) v = s.front() == '-' ? -kFarthest : kFarthest;
    value = std::clamp(v, -kFarthest, kFarthest);
    return true;
}

// "x,y" (blanks around either number dropped) as two integers; false for anything else.
bool integerPair(std::string_view s, long long& x, long long& y) {
    const auto trim = [](std::string_view t) {
        const std::size_t from = t.find_first_not_of(" \t");
        if (from == std::string_view::npos) return std::string_view();
        return t.substr(from, t.find_last_not_of(" \t") - from + 1);
    };
    const std::size_t comma = s.find(',');
    if (comma == std::string_view::npos) return false;
    const std::string_view a = trim(s.substr(0, comma));
    const std::string_view b = trim(s.substr(comma + 1));
    return leadingInteger(a, x) && leadingInteger(b, y);
}

// A one-number value such as the palette group or the border colour; 0 when it holds none.
int numberOf(std::string_view s, int limit) {
    const std::size_t from = s.find_first_not_of(" \t");
    long long v = 0;
    if (from == std::string_view::npos || !leadingInteger(s.substr(from), v)) return 0;
    return static_cast<int>(std::clamp<long long>(v, 0, limit));
}

// The palette files of a set, each read once (by its name as DOS folds it);
// none for a file that cannot be read.
class PaletteFiles {
  public:
    explicit PaletteFiles(const DosFiles& files) : files_(files) {}
    const KcfPalettes* get(std::string_view name) {
        if (name.empty()) return nullptr;
        const std::string key = dos_name::folded(name.substr(0, dos_name::kMaxPathBytes));
        auto it = read_.find(key);
        if (it == read_.end()) {
            KcfPalettes p;
            std::optional<KcfPalettes> got;
            if (readKcf(files_, name.substr(0, dos_name::kMaxPathBytes), p) == IoResult::ok) {
                got = std::move(p);
            }
            it = read_.emplace(key, std::move(got)).first;
        }
        return it->second ? &*it->second : nullptr;
    }

  private:
    const DosFiles& files_;
    std::map<std::string, std::optional<KcfPalettes>> read_;
};

// A colour laid over another by the alpha of the upper one.
std::uint8_t blend(std::uint8_t over, std::uint8_t under, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((over * alpha + under * (255 - alpha) + 127) / 255);
}

}  // namespace

void fieldSizeOf(const SetModel& set, int& width, int& height) {
    long long w = 0, h = 0;
    if (integerPair(set.screenSize.str(), w, h) && w > 0 && h > 0) {
        width = static_cast<int>(std::min<long long>(w, maxFieldSide));
        height = static_cast<int>(std::min<long long>(h, maxFieldSide));
        return;
    }
    width = defaultFieldWidth;
    height = defaultFieldHeight;
}

void objectPositionOf(const SetModel& set, int object, int s, int& x, int& y) {
    long long px = 0, py = 0;
    if (!PositionTable::valid(object, s) ||
        !integerPair(set.positions.at(object, s).str(), px, py)) {
        px = py = 0;
    }
    x = static_cast<int>(px);
    y = static_cast<int>(py);
}

void SetPicture::build(const SetModel& set, const DosFiles& files, int s, ImageDecoder* images) {
    set_ = std::clamp(s, 0, PositionTable::sets - 1);
    cels_.clear();
    unreadable_ = 0;
    fieldSizeOf(set, width_, height_);
    const FieldRect field{0, 0, width_, height_};
    const int group = numberOf(set.paletteGroups[static_cast<std::size_t>(set_)].str(), 255);

    PaletteFiles palettes(files);
    const CelPalette first{palettes.get(set.kcfName.str()), group};
    background_ = paletteColour(first, 0);
    picture_.border = paletteColour(first, numberOf(set.outerColor.str(), 255));

    for (const CelEntry* e = set.columns[0].first; e != nullptr; e = e->next) {
        if (e->isDeleted() || !e->inSet(set_)) continue;
        int x = 0, y = 0;
        objectPositionOf(set, e->objectNo, set_, x, y);
        const CelPalette colours{palettes.get(set.paletteFileOf(*e)), group};
        SetPictureCel cel{e, {}};
        if (readPlacedCel(files, e->name.str(), x, y, colours, field, cel.placed, images) !=
            IoResult::ok) {
            ++unreadable_;
            continue;
        }
        cels_.push_back(std::move(cel));
    }
    compose();
}

// The cels are laid from the last to the first, so that the first cel line
// ends on top.
void SetPicture::compose() {
    const Rgba border = picture_.border;
    picture_ = Picture::filled(width_, height_, background_);
    picture_.border = border;
    top_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), -1);
    const FieldRect field{0, 0, width_, height_};
    for (std::size_t i = cels_.size(); i-- > 0;) {
        const PlacedCel& p = cels_[i].placed;
        const FieldRect shown = p.part.intersect(field);
        for (int y = shown.y; y < shown.y + shown.height; ++y) {
            for (int x = shown.x; x < shown.x + shown.width; ++x) {
                const Rgba over = p.pixels.at(x - p.part.x, y - p.part.y);
                if (over.a == 0) continue;
                if (over.a == 255) {
                    picture_.set(x, y, over);
                } else {
                    const Rgba under = picture_.at(x, y);
                    picture_.set(x, y,
                                 {blend(over.r, under.r, over.a), blend(over.g, under.g, over.a),
                                  blend(over.b, under.b, over.a), 255});
                }
                top_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                     static_cast<std::size_t>(x)] = static_cast<int>(i);
            }
        }
    }
}

const CelEntry* SetPicture::celAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height) return nullptr;
    const int i = top_[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture_.width) +
                       static_cast<std::size_t>(x)];
    return i < 0 ? nullptr : cels_[static_cast<std::size_t>(i)].cel;
}

FieldRect SetPicture::objectRect(int object) const {
    FieldRect r;
    for (const SetPictureCel& c : cels_) {
        if (c.cel->objectNo == object) r = r.unite(c.placed.whole);
    }
    return r;
}

void SetPicture::moveObject(int object, int dx, int dy) {
    for (SetPictureCel& c : cels_) {
        if (c.cel->objectNo != object) continue;
        c.placed.whole.x += dx;
        c.placed.whole.y += dy;
        c.placed.part.x += dx;
        c.placed.part.y += dy;
    }
    compose();
}

}  // namespace quillon
