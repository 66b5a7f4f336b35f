// A small world for the cel graphics tests: a temporary directory and the graphics screen.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "platform/dos/dos_files.h"
#include "platform/machine/graphics_port.h"
#include "platform/picture/frame.h"
#include "support/cel_files.h"
#include "support/host_files.h"
#include "support/temp_dir.h"

namespace quillon::test {

// A fresh directory for each test, removed afterwards.
class GfxFixture : public ::testing::Test {
  protected:
    GfxFixture() : files(dir_.path().string()) { graphics.open(); }

    // Writes a file of raw bytes into the directory.
    void writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        writeHostFile(dir_ / name, std::string(bytes.begin(), bytes.end()));
    }
    std::filesystem::path path(const std::string& name) const { return dir_ / name; }

    // The colour index of a pixel as the planes hold it: bit 0 in A800h,
    // bit 1 in B800h, bit 2 in B000h, bit 3 in E000h.
    int colourAt(int x, int y) const {
        const int offset = y * 80 + x / 8;
        const int bit = 7 - x % 8;
        auto b = [&](Plane p) { return (graphics.plane(p)[offset] >> bit) & 1; };
        return b(Plane::A800) | (b(Plane::B800) << 1) | (b(Plane::B000) << 2) |
               (b(Plane::E000) << 3);
    }
    // The red, green and blue the monitor shows at a pixel.
    std::tuple<int, int, int> rgbAt(int x, int y) const {
        Frame frame;
        composeGraphics(graphics, frame);
        const std::uint8_t* p = &frame.rgb[static_cast<std::size_t>((y * 640 + x) * 3)];
        return {p[0], p[1], p[2]};
    }
    // Fills every plane with one byte, so that untouched memory is recognisable.
    void fillPlanes(std::uint8_t value) {
        for (Plane p : {Plane::A800, Plane::B000, Plane::B800, Plane::E000}) {
            std::fill(graphics.plane(p), graphics.plane(p) + GraphicsPort::planeSize, value);
        }
    }
    // All four planes, for comparing before and after.
    std::vector<std::uint8_t> planeBytes() const {
        std::vector<std::uint8_t> all;
        for (Plane p : {Plane::A800, Plane::B000, Plane::B800, Plane::E000}) {
            all.insert(all.end(), graphics.plane(p), graphics.plane(p) + GraphicsPort::planeSize);
        }
        return all;
    }

  private:
    TempDir dir_;

  protected:
    DosFiles files;
    GraphicsPort graphics;
};

}  // namespace quillon::test
