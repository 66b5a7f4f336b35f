// The palette file's two forms: the old headerless 320 bytes and the 32-byte header of 12 or 24
// bits.
#include "gfx/kcf_file.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "gfx/cel_file.h"
#include "platform/dos/byte_file.h"
#include "platform/dos/dos_files.h"

namespace quillon {

namespace {

constexpr std::size_t headerBytes = 32;
constexpr std::uint8_t markPalette = 0x10;
constexpr int oldPalettes = 10;
constexpr int oldColours = 16;

// Bytes of one colour in the file: 2 at 12 bits, 3 at 24.
std::size_t bytesPerColour(const KcfPalettes& p) {
    return p.bitsPerColour == 12 ? 2 : 3;
}

// Decodes palettes x colours colours from bytes: 12 bits as byte A = red << 4
// | blue, byte B = green; 24 bits as red, green, blue.
std::vector<KcfPalettes::Levels> decode(const std::vector<std::uint8_t>& bytes, int bits,
                                        std::size_t count) {
    std::vector<KcfPalettes::Levels> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (bits == 12) {
            const std::uint8_t a = bytes[2 * i];
            out[i] = {static_cast<std::uint8_t>(a >> 4), bytes[2 * i + 1],
                      static_cast<std::uint8_t>(a & 15)};
        } else {
            out[i] = {bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
        }
    }
    return out;
}

}  // namespace

int readKcf(const DosFiles& files, std::string_view name, KcfPalettes& out) {
    ByteFile file;
    const int opened = files.openForReading(name, file, PathScope::Local);
    if (opened != IoResult::ok) return opened;

    std::array<std::uint8_t, headerBytes> h{};
    const std::size_t got = file.readAt(0, h.data(), h.size());
    KcfPalettes p;
    std::uint64_t claimed = 0;
    std::uint64_t dataOffset = 0;
    if (got >= 4 && std::memcmp(h.data(), "KiSS", 4) == 0) {
        if (got < headerBytes) return IoResult::endOfFile;
        p.bitsPerColour = h[5];
        p.colours = h[8] | (h[9] << 8);
        const int inFile = h[10] | (h[11] << 8);
        if (h[4] != markPalette || (p.bitsPerColour != 12 && p.bitsPerColour != 24) ||
            p.colours < 1 || p.colours > 256 || inFile < 1) {
            return invalidFormatResult;
        }
        p.palettes = std::min(inFile, KcfPalettes::maxPalettes);
        dataOffset = headerBytes;
        claimed = headerBytes + std::uint64_t{static_cast<unsigned>(inFile)} *
                                    static_cast<unsigned>(p.colours) * bytesPerColour(p);
    } else {
        p.bitsPerColour = 12;
        p.colours = oldColours;
        p.palettes = oldPalettes;
        claimed = 2 * oldColours * oldPalettes;  // the first 320 bytes; the rest is not read
    }
    if (file.size() < claimed) return IoResult::endOfFile;

    const std::size_t count = static_cast<std::size_t>(p.palettes) * p.colours;
    std::vector<std::uint8_t> bytes(count * bytesPerColour(p));
    if (file.readAt(dataOffset, bytes.data(), bytes.size()) != bytes.size()) {
        return IoResult::endOfFile;
    }
    p.levels = decode(bytes, p.bitsPerColour, count);
    out = std::move(p);
    return IoResult::ok;
}

}  // namespace quillon
