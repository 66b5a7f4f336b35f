// One image cel drawn through the program's reader, for the fuzzers of each image format.
#include "support/image_cel_run.h"

#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "gfx/cel_renderer.h"
#include "gfx/palette_bank.h"
#include "image/decode_image.h"
#include "platform/dos/dos_files.h"
#include "platform/machine/graphics_port.h"

namespace quillon::fuzz {

namespace {

// One directory for the whole run, holding the file under test.
const std::string& workDirectory() {
    static const std::string dir = [] {
        std::string tmpl = "/tmp/quillon-image-fuzz-XXXXXX";
        return std::string(::mkdtemp(tmpl.data()));
    }();
    return dir;
}

}  // namespace

void drawImageCel(const std::uint8_t* data, std::size_t size, std::string_view name,
                  std::string_view signature) {
    const std::string& dir = workDirectory();
    const std::string path = dir + "/" + std::string(name);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (size < signature.size() || std::memcmp(data, signature.data(), signature.size()) != 0) {
            out.write(signature.data(), static_cast<std::streamsize>(signature.size()));
        }
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    DosFiles files(dir);
    GraphicsPort graphics;
    graphics.open();
    PaletteBank palette(graphics, files);
    LinkedImageDecoder decoder;
    CelRenderer renderer(graphics, files, palette, &decoder);
    for (int corner = 1; corner <= 4; ++corner) {
        const std::uint64_t drawn = graphics.generation();
        const int result = renderer.draw(name, corner, {"", 0, 1 + corner % 2});
        // A cel that cannot be drawn changes nothing on the screen, and says why.
        if (result != 0 && graphics.generation() != drawn) std::abort();
        if (result == 0) {
            renderer.moveTo(DisplayCorner::next(corner));
            renderer.clear();
        }
    }
}

}  // namespace quillon::fuzz
