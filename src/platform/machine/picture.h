// A full-colour picture: rows of RGBA pixels and the colour shown around it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillon {

// One pixel's colour and its opacity (alpha 255 opaque, 0 transparent).
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

// A picture of width x height pixels, row by row from the top, four bytes a
// pixel (red, green, blue, alpha); `border` fills what lies around it where
// it is shown on a larger surface.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    Rgba border;

    // A picture of the size, every pixel the colour.
    static Picture filled(int w, int h, Rgba colour) {
        Picture p;
        p.width = w;
        p.height = h;
        p.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
            p.rgba[i] = colour.r;
            p.rgba[i + 1] = colour.g;
            p.rgba[i + 2] = colour.b;
            p.rgba[i + 3] = colour.a;
        }
        return p;
    }
    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y); the caller keeps inside the picture.
    Rgba at(int x, int y) const {
        const std::uint8_t* p = rgba.data() + offset(x, y);
        return {p[0], p[1], p[2], p[3]};
    }
    void set(int x, int y, Rgba c) {
        std::uint8_t* p = rgba.data() + offset(x, y);
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }
    // The byte offset of the pixel at (x, y).
    std::size_t offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)) *
               4;
    }
};

}  // namespace quillon
