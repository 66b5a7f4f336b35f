// Feeds arbitrary bytes to the cel and palette file readers: the bytes are drawn as a cel at every
// corner, moved and cleared, and loaded and applied as a palette file.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "gfx/cel_renderer.h"
#include "gfx/palette_bank.h"
#include "platform/dos/dos_files.h"
#include "platform/machine/graphics_port.h"

namespace {

// One directory for the whole run, holding the file under test.
const std::string& workDirectory() {
    static const std::string dir = [] {
        std::string tmpl = "/tmp/quillon-cel-fuzz-XXXXXX";
        return std::string(::mkdtemp(tmpl.data()));
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = workDirectory();
    {
        std::ofstream out(dir + "/F.CEL", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ::unlink((dir + "/F.KCF").c_str());
    ::link((dir + "/F.CEL").c_str(), (dir + "/F.KCF").c_str());

    quillon::DosFiles files(dir);
    quillon::GraphicsPort graphics;
    graphics.open();
    quillon::PaletteBank palette(graphics, files);
    quillon::CelRenderer renderer(graphics, files, palette);

    // A palette file that does not load leaves the screen's colours alone.
    const std::uint64_t before = graphics.generation();
    if (palette.load("F.KCF") != 0) {
        palette.apply(0, 1);
        if (graphics.generation() != before) std::abort();
    }
    for (int corner = 1; corner <= 4; ++corner) {
        const std::uint64_t drawn = graphics.generation();
        const int result = renderer.draw("F.CEL", corner, {"F.KCF", corner, 1 + corner % 2});
        // A cel that cannot be drawn changes nothing on the screen; a cel shorter than its
        // header (100) draws its rectangle, the bytes it lacks as colour 0.
        if (result != 0 && result != quillon::IoResult::endOfFile &&
            graphics.generation() != drawn) {
            std::abort();
        }
        if (result == 0) {
            renderer.moveTo(quillon::DisplayCorner::next(corner));
            renderer.clear();
        }
    }
    return 0;
}
