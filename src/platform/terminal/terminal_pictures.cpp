// How the terminal front end draws a picture over the text screen: the protocol chosen and the
// bytes that draw it.
#include "platform/terminal/terminal_pictures.h"

namespace quillon {

std::string_view protocolName(PictureProtocol protocol) {
    switch (protocol) {
        case PictureProtocol::kitty:
            return "kitty";
        case PictureProtocol::sixel:
            return "sixel";
        case PictureProtocol::iterm2:
            return "iterm2";
        case PictureProtocol::blocks:
            return "blocks";
        case PictureProtocol::none:
            break;
    }
    return "none";
}

}  // namespace quillon
