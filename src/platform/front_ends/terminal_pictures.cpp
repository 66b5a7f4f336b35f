// How the terminal front end draws a picture over the text screen: the protocol chosen and the
// bytes that draw it.
#include "platform/front_ends/terminal_pictures.h"

#include <array>

namespace quillon {

namespace {

struct RequestName {
    std::string_view word;
    PictureRequest request;
};

constexpr std::array<RequestName, 6> kRequests = {{
    {"auto", PictureRequest::automatic},
    {"kitty", PictureRequest::kitty},
    {"sixel", PictureRequest::sixel},
    {"iterm2", PictureRequest::iterm2},
    {"blocks", PictureRequest::blocks},
    {"off", PictureRequest::off},
}};

}  // namespace

bool parsePictureRequest(std::string_view word, PictureRequest& request) {
    for (const RequestName& r : kRequests) {
        if (r.word == word) {
            request = r.request;
            return true;
        }
    }
    return false;
}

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
