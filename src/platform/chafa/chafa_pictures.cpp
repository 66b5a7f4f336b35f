// Pictures in the terminal through libchafa: the terminal's protocol as chafa detects it, and its
// drawing.
#include "platform/chafa/chafa_pictures.h"

#include <chafa.h>

#include <string>

namespace quillon {

namespace {

// A terminal cell in pixels, as the picture protocols are told.
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;

// The protocol the terminal offers for the request; none when it has none.
PictureProtocol chooseProtocol(ChafaTermInfo* info, PictureRequest request, bool& truecolour) {
    const bool kitty =
        chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1);
    const bool sixel = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS);
    const bool iterm = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE);
    truecolour = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_SET_COLOR_FGBG_DIRECT);
    const bool blocks =
        truecolour || chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_SET_COLOR_FGBG_256);
    switch (request) {
        case PictureRequest::off:
            return PictureProtocol::none;
        case PictureRequest::kitty:
            return PictureProtocol::kitty;
        case PictureRequest::sixel:
            return PictureProtocol::sixel;
        case PictureRequest::iterm2:
            return PictureProtocol::iterm2;
        case PictureRequest::blocks:
            return PictureProtocol::blocks;
        case PictureRequest::automatic:
            break;
    }
    if (kitty) return PictureProtocol::kitty;
    if (sixel) return PictureProtocol::sixel;
    if (iterm) return PictureProtocol::iterm2;
    return blocks ? PictureProtocol::blocks : PictureProtocol::none;
}

class ChafaPictures final : public TerminalPictures {
  public:
    ChafaPictures(ChafaTermInfo* info, PictureProtocol protocol, bool truecolour)
        : info_(info), protocol_(protocol), truecolour_(truecolour) {}
    ~ChafaPictures() override { chafa_term_info_unref(info_); }
    ChafaPictures(const ChafaPictures&) = delete;
    ChafaPictures& operator=(const ChafaPictures&) = delete;

    PictureProtocol protocol() const override { return protocol_; }

    // Coloured blocks come as rows of cells, each placed at its own row, so
    // that no line end of the terminal's is relied on.
    std::string draw(const std::uint8_t* rgba, int width, int height, int column, int row,
                     int columns, int rows) override {
        ChafaCanvasConfig* config = chafa_canvas_config_new();
        chafa_canvas_config_set_geometry(config, columns, rows);
        chafa_canvas_config_set_cell_geometry(config, kCellWidth, kCellHeight);
        chafa_canvas_config_set_pixel_mode(config, pixelMode());
        chafa_canvas_config_set_canvas_mode(config,
                                            truecolour_ || protocol_ != PictureProtocol::blocks
                                                ? CHAFA_CANVAS_MODE_TRUECOLOR
                                                : CHAFA_CANVAS_MODE_INDEXED_240);
        ChafaCanvas* canvas = chafa_canvas_new(config);
        chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba, width, height,
                                     width * 4);
        GString* printed = chafa_canvas_print(canvas, info_);
        const std::string bytes(printed->str, printed->len);
        g_string_free(printed, TRUE);
        chafa_canvas_unref(canvas);
        chafa_canvas_config_unref(config);

        std::string out;
        const auto moveTo = [&](int r) {
            out += "\x1b[" + std::to_string(r) + ";" + std::to_string(column) + "H";
        };
        moveTo(row);
        if (protocol_ != PictureProtocol::blocks) return out + bytes;
        std::size_t from = 0;
        for (int r = row; from <= bytes.size(); ++r) {
            const std::size_t end = bytes.find('\n', from);
            if (r != row) moveTo(r);
            out.append(bytes, from, end == std::string::npos ? std::string::npos : end - from);
            if (end == std::string::npos) break;
            from = end + 1;
        }
        return out + "\x1b[0m";
    }

  private:
    ChafaPixelMode pixelMode() const {
        switch (protocol_) {
            case PictureProtocol::kitty:
                return CHAFA_PIXEL_MODE_KITTY;
            case PictureProtocol::sixel:
                return CHAFA_PIXEL_MODE_SIXELS;
            case PictureProtocol::iterm2:
                return CHAFA_PIXEL_MODE_ITERM2;
            case PictureProtocol::blocks:
            case PictureProtocol::none:
                break;
        }
        return CHAFA_PIXEL_MODE_SYMBOLS;
    }

    ChafaTermInfo* info_;
    PictureProtocol protocol_;
    bool truecolour_;
};

}  // namespace

std::unique_ptr<TerminalPictures> makeChafaPictures(PictureRequest request, char** environment) {
    ChafaTermInfo* info = chafa_term_db_detect(chafa_term_db_get_default(), environment);
    if (info == nullptr) return nullptr;
    bool truecolour = false;
    const PictureProtocol protocol = chooseProtocol(info, request, truecolour);
    if (protocol == PictureProtocol::none) {
        chafa_term_info_unref(info);
        return nullptr;
    }
    // A forced protocol the database does not list for this terminal gets
    // chafa's own sequences for it.
    ChafaTermInfo* fallback = chafa_term_db_get_fallback_info(chafa_term_db_get_default());
    chafa_term_info_supplement(info, fallback);
    chafa_term_info_unref(fallback);
    return std::make_unique<ChafaPictures>(info, protocol, truecolour);
}

}  // namespace quillon
