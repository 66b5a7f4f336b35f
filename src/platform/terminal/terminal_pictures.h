// How the terminal front end draws a picture over the text screen: the protocol chosen and the
// bytes that draw it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/front_ends/platform_options.h"

namespace quillon {

// The ways a terminal shows a picture, best first; none: it shows none.
enum class PictureProtocol : std::uint8_t { none, kitty, sixel, iterm2, blocks };

// The name of a protocol as the option writes it ("none" for none).
std::string_view protocolName(PictureProtocol protocol);

// The picture code of the terminal (made by its module, with libchafa).
class TerminalPictures {
  public:
    virtual ~TerminalPictures() = default;
    // The protocol the pictures are drawn with.
    virtual PictureProtocol protocol() const = 0;
    // The bytes that draw an RGBA picture (rows of width x 4 bytes) into
    // `columns` x `rows` cells whose upper left is cell (column, row), from 1.
    virtual std::string draw(const std::uint8_t* rgba, int width, int height, int column, int row,
                             int columns, int rows) = 0;
};

// Makes the picture code, loading its module on the first call; null when
// it cannot be loaded or the terminal can show no picture.
using TerminalPicturesLoader = std::function<std::unique_ptr<TerminalPictures>()>;

// The entry of the pictures module: makes the picture code for the request,
// detecting the terminal from the environment; null when it can show none.
// The caller owns the result.
inline constexpr const char* picturesModuleFileName = "quillon-pictures.so";
inline constexpr const char* picturesModuleEntryName = "quillon_terminal_pictures_1";
using PicturesModuleEntry = TerminalPictures* (*)(int request, char** environment);

}  // namespace quillon
