// A palette of 255 colours made for a 32-bit picture, and the picture mapped onto it.
#include "gfx/colour_quantiser.h"

#include <dlfcn.h>
#include <libimagequant.h>

#include <memory>

namespace quillon {

namespace {

// The quantiser's speed setting: 1 slowest and best, 10 fastest. At 5 a
// picture of the screen's size is mapped well within a frame's time.
constexpr int quantiserSpeed = 5;
constexpr int pictureColours = 255;  // entry 0 stays the background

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
struct ImageFree {
    void operator()(liq_image* i) const { liq_image_destroy(i); }
};
struct ResultFree {
    void operator()(liq_result* r) const { liq_result_destroy(r); }
};

}  // namespace

bool quantisePicture(const std::uint8_t* bgra, int width, int height, QuantisedPicture& out) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    out.numbers.assign(count, 0);
    out.palette = {};
    out.meanSquareError = -1;
    if (count == 0) return true;

    // The quantiser takes red, green, blue, alpha; a transparent pixel goes
    // in as transparent black, every other as opaque.
    std::vector<std::uint8_t> rgba(4 * count);
    bool anyOpaque = false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = bgra + 4 * i;
        if (p[3] == 0) continue;
        anyOpaque = true;
        rgba[4 * i] = p[2];
        rgba[4 * i + 1] = p[1];
        rgba[4 * i + 2] = p[0];
        rgba[4 * i + 3] = 255;
    }
    if (!anyOpaque) return true;

    keepToOneThread();
    std::unique_ptr<liq_attr, AttrFree> attr(liq_attr_create());
    if (!attr) return false;
    liq_set_max_colors(attr.get(), pictureColours);
    liq_set_speed(attr.get(), quantiserSpeed);
    std::unique_ptr<liq_image, ImageFree> image(
        liq_image_create_rgba(attr.get(), rgba.data(), width, height, 0));
    if (!image) return false;
    liq_result* raw = nullptr;
    if (liq_image_quantize(image.get(), attr.get(), &raw) != LIQ_OK) return false;
    std::unique_ptr<liq_result, ResultFree> result(raw);
    liq_set_dithering_level(result.get(), 0.5f);
    std::vector<std::uint8_t> mapped(count);
    if (liq_write_remapped_image(result.get(), image.get(), mapped.data(), mapped.size()) !=
        LIQ_OK) {
        return false;
    }
    const liq_palette* palette = liq_get_palette(result.get());
    for (unsigned k = 0; k < palette->count && k < pictureColours; ++k) {
        const liq_color& c = palette->entries[k];
        out.palette[k + 1] = {c.r, c.g, c.b};
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (bgra[4 * i + 3] != 0) out.numbers[i] = static_cast<std::uint8_t>(mapped[i] + 1);
    }
    out.meanSquareError = liq_get_quantization_error(result.get());
    return true;
}

}  // namespace quillon
