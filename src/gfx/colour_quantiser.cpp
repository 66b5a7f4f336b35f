// A palette of 255 colours made for a 32-bit picture, and the picture mapped onto it.
#include "gfx/colour_quantiser.h"

#include <dlfcn.h>
#include <libimagequant.h>

#include <algorithm>
#include <memory>

namespace quillon {

namespace {

// The quantiser's speed setting: 1 slowest and best, 10 fastest. It works
// on a histogram of at most 2^15 colours (below), where 10 keeps a
// screenful of tens of thousands of colours within half a frame's time on
// one core and the real 32-bit cels keep a mean square error well below 5.
constexpr int quantiserSpeed = 10;
constexpr int pictureColours = 255;  // entry 0 stays the background
constexpr std::uint32_t noColour = 0xFFFFFFFF;

// A picture with more colours than its palette can hold gets its palette
// from a histogram of its colours cut to 5 bits a channel (2^15 coarse
// buckets, each standing for the mean of its colours: a few thousand
// entries for a screenful, which the quantiser takes in a few
// milliseconds), and each pixel the entry nearest to its colour cut to 6
// bits a channel (2^18 buckets, each standing for the middle of its colours).
constexpr std::size_t coarseBuckets = std::size_t{1} << 15;
constexpr int bucketBits = 6;
constexpr std::size_t buckets = std::size_t{1} << (3 * bucketBits);

// The quantiser's library may be built to share its work among threads
// (OpenMP). The program is single-threaded and a picture takes a few
// milliseconds on one core, while waiting threads would spin on the other
// cores, so the runtime, when the library brought one, is kept to the
// calling thread.
void keepToOneThread() {
    using SetThreads = void (*)(int);
    if (void* f = dlsym(RTLD_DEFAULT, "omp_set_num_threads")) {
        reinterpret_cast<SetThreads>(f)(1);
    }
}

struct AttrFree {
    void operator()(liq_attr* a) const { liq_attr_destroy(a); }
};
struct HistogramFree {
    void operator()(liq_histogram* h) const { liq_histogram_destroy(h); }
};
struct ResultFree {
    void operator()(liq_result* r) const { liq_result_destroy(r); }
};

// The colour of a pixel as 0xRRGGBB.
std::uint32_t rgbOf(const std::uint8_t* bgra) {
    return (std::uint32_t{bgra[2]} << 16) | (std::uint32_t{bgra[1]} << 8) | bgra[0];
}
std::uint32_t bucketOf(std::uint32_t rgb) {
    return ((rgb >> 18) & 0x3F) << 12 | ((rgb >> 10) & 0x3F) << 6 | ((rgb >> 2) & 0x3F);
}
Rgb8 middleOf(std::uint32_t bucket) {
    auto level = [](std::uint32_t six) { return static_cast<std::uint8_t>((six << 2) | 2); };
    return {level(bucket >> 12), level((bucket >> 6) & 0x3F), level(bucket & 0x3F)};
}

// The slot of a colour in the open-addressed table of 512: its own or the first free one.
std::size_t slotOf(const std::vector<std::uint32_t>& table, std::uint32_t rgb) {
    std::size_t slot = (rgb * 2654435761u) >> 23;
    while (table[slot] != noColour && table[slot] != rgb) slot = (slot + 1) & 511;
    return slot;
}

// The distinct colours of a picture when there are at most 255 of them, in
// an open-addressed table of 512 with the palette number of each (1 on, in
// the order met). False when there are more.
bool fewColours(const std::uint8_t* bgra, std::size_t count, std::vector<std::uint32_t>& table,
                std::vector<std::uint8_t>& numbers, std::vector<std::uint32_t>& found) {
    table.assign(512, noColour);
    numbers.assign(512, 0);
    found.clear();
    for (std::size_t i = 0; i < count; ++i) {
        if (bgra[4 * i + 3] == 0) continue;
        const std::uint32_t rgb = rgbOf(bgra + 4 * i);
        const std::size_t slot = slotOf(table, rgb);
        if (table[slot] == rgb) continue;
        if (found.size() == pictureColours) return false;
        table[slot] = rgb;
        found.push_back(rgb);
        numbers[slot] = static_cast<std::uint8_t>(found.size());
    }
    return true;
}

// Nearest palette entry 1-255 to a colour: the entries sorted by green are
// searched outwards from the colour's green until the green difference
// alone exceeds the best distance found.
class NearestColour {
  public:
    explicit NearestColour(const std::array<Rgb8, 256>& palette, int entries) {
        for (int k = 1; k <= entries; ++k) byGreen_.push_back(static_cast<std::uint8_t>(k));
        std::sort(byGreen_.begin(), byGreen_.end(),
                  [&](std::uint8_t a, std::uint8_t b) { return palette[a].g < palette[b].g; });
        for (std::uint8_t k : byGreen_) sorted_.push_back(palette[k]);
    }
    std::uint8_t find(const Rgb8& c) const {
        const auto start = std::lower_bound(sorted_.begin(), sorted_.end(), c.g,
                                            [](const Rgb8& e, int g) { return e.g < g; }) -
                           sorted_.begin();
        int best = 1 << 30;
        std::size_t bestAt = 0;
        auto consider = [&](std::size_t i) {
            const Rgb8& e = sorted_[i];
            const int dr = e.r - c.r, dg = e.g - c.g, db = e.b - c.b;
            const int d = dr * dr + dg * dg + db * db;
            if (d < best) {
                best = d;
                bestAt = i;
            }
            return dg * dg;
        };
        const auto n = static_cast<std::ptrdiff_t>(sorted_.size());
        for (std::ptrdiff_t up = start, down = start - 1; up < n || down >= 0;) {
            if (up < n && consider(static_cast<std::size_t>(up++)) >= best) up = n;
            if (down >= 0 && consider(static_cast<std::size_t>(down--)) >= best) down = -1;
        }
        return byGreen_.empty() ? 0 : byGreen_[bestAt];
    }

  private:
    std::vector<std::uint8_t> byGreen_;
    std::vector<Rgb8> sorted_;
};

// The palette made by the quantiser for the picture's histogram; the number
// of entries (1-255 filled), 0 when it fails.
int quantisedPalette(const std::uint8_t* bgra, std::size_t count, std::array<Rgb8, 256>& out) {
    // Per coarse bucket: the sums of red, green and blue, and the pixels.
    std::vector<std::array<std::uint32_t, 4>> sums(coarseBuckets, {0, 0, 0, 0});
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = bgra + 4 * i;
        if (p[3] == 0) continue;
        auto& e = sums[(p[2] >> 3) << 10 | (p[1] >> 3) << 5 | (p[0] >> 3)];
        e[0] += p[2];
        e[1] += p[1];
        e[2] += p[0];
        ++e[3];
    }
    std::vector<liq_histogram_entry> entries;
    for (const auto& e : sums) {
        if (e[3] == 0) continue;
        auto mean = [&](std::uint32_t sum) {
            return static_cast<unsigned char>((sum + e[3] / 2) / e[3]);
        };
        entries.push_back({{mean(e[0]), mean(e[1]), mean(e[2]), 255}, e[3]});
    }
    keepToOneThread();
    std::unique_ptr<liq_attr, AttrFree> attr(liq_attr_create());
    if (!attr) return 0;
    liq_set_max_colors(attr.get(), pictureColours);
    liq_set_speed(attr.get(), quantiserSpeed);
    std::unique_ptr<liq_histogram, HistogramFree> histogram(liq_histogram_create(attr.get()));
    if (!histogram || liq_histogram_add_colors(histogram.get(), attr.get(), entries.data(),
                                               static_cast<int>(entries.size()), 0) != LIQ_OK) {
        return 0;
    }
    liq_result* raw = nullptr;
    if (liq_histogram_quantize(histogram.get(), attr.get(), &raw) != LIQ_OK) return 0;
    std::unique_ptr<liq_result, ResultFree> result(raw);
    const liq_palette* palette = liq_get_palette(result.get());
    int n = 0;
    for (unsigned k = 0; k < palette->count && n < pictureColours; ++k) {
        const liq_color& c = palette->entries[k];
        out[static_cast<std::size_t>(++n)] = {c.r, c.g, c.b};
    }
    return n;
}

}  // namespace

// A picture of at most 255 colours keeps them exactly; a picture of more is
// given the quantiser's palette and each pixel the nearest entry (no
// dithering: the picture is shown as it is drawn, and dithering took longer
// than a frame).
bool quantisePicture(const std::uint8_t* bgra, int width, int height, QuantisedPicture& out) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    out.numbers.assign(count, 0);
    out.palette = {};
    out.meanSquareError = 0;

    std::vector<std::uint32_t> table, found;
    std::vector<std::uint8_t> numbers;
    if (fewColours(bgra, count, table, numbers, found)) {
        for (std::size_t k = 0; k < found.size(); ++k) {
            const std::uint32_t c = found[k];
            out.palette[k + 1] = {static_cast<std::uint8_t>(c >> 16),
                                  static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c)};
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (bgra[4 * i + 3] == 0) continue;
            out.numbers[i] = numbers[slotOf(table, rgbOf(bgra + 4 * i))];
        }
        return true;
    }

    const int entries = quantisedPalette(bgra, count, out.palette);
    if (entries == 0) return false;
    // Each colour bucket met is mapped once (0: not yet).
    const NearestColour nearest(out.palette, entries);
    std::vector<std::uint8_t> mapped(buckets, 0);
    // Whole squares summed exactly (a screenful stays far below 2^64).
    std::uint64_t squares = 0;
    std::size_t opaque = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = bgra + 4 * i;
        if (p[3] == 0) continue;
        const std::uint32_t b = bucketOf(rgbOf(p));
        if (mapped[b] == 0) mapped[b] = nearest.find(middleOf(b));
        const std::uint8_t n = mapped[b];
        out.numbers[i] = n;
        const Rgb8& e = out.palette[n];
        const int dr = e.r - p[2], dg = e.g - p[1], db = e.b - p[0];
        squares += static_cast<std::uint64_t>(dr * dr + dg * dg + db * db);
        ++opaque;
    }
    out.meanSquareError = static_cast<double>(squares) / (3.0 * static_cast<double>(opaque));
    return true;
}

}  // namespace quillon
