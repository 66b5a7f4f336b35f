// A whole editor in one test: the services of a run over a temporary directory, fed by a key
// script.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/console_report.h"
#include "editor/editor.h"
#include "editor/key_map.h"
#include "gfx/cel_renderer.h"
#include "gfx/palette_bank.h"
#include "kiss/cnf_writer.h"
#include "kiss/set_model.h"
#include "platform/charset/cp932.h"
#include "platform/dos/dos_files.h"
#include "platform/machine/console_port.h"
#include "platform/machine/graphics_port.h"
#include "platform/machine/picture_screen.h"
#include "platform/machine/run_control.h"
#include "platform/picture/screen_dump.h"
#include "state/editor_state.h"
#include "support/cel_files.h"
#include "support/cel_rows.h"
#include "support/screen_rows.h"
#include "support/scripted_input.h"
#include "support/temp_dir.h"
#include "ui/screen.h"

namespace quillon::test {

// A CEL file of w x h pixels, every pixel (and an odd row's last nibble) of colour `color`.
inline std::string celFile(int w, int h, int color = 1) {
    const std::vector<std::uint8_t> bytes =
        celFile(w, h,
                std::vector<std::vector<int>>(static_cast<std::size_t>(h),
                                              std::vector<int>(static_cast<std::size_t>(w), color)),
                color);
    return {bytes.begin(), bytes.end()};
}

// A KCF file: colour c of group g has red g, green c, blue 15 - c.
inline std::string kcfFile() {
    const std::vector<std::uint8_t> bytes = oldKcf([](int g, int c) {
        return std::array<int, 3>{g, c, 15 - c};
    });
    return {bytes.begin(), bytes.end()};
}

// The editor over a set in the left column; the set names the KCF file
// COL.KCF (written to the directory unless told otherwise).
struct EditorRig {
    TempDir dir;
    RunControl run;
    ConsolePort console{run};
    GraphicsPort graphics;
    DosFiles files{dir.path().string()};
    SetModel set;
    EditorState state;
    Screen screen{console, set, state, mainBar()};
    PaletteBank palette{graphics, files};
    CelRenderer renderer{graphics, files, palette};
    ConsoleReport report{console};
    CnfWriter writer{set, report, files};
    ScriptedInput feed{console.screen()};
    PictureScreen pictures;
    EditorServices services{console, graphics, files,    set,    state,
                            screen,  palette,  renderer, writer, pictures};
    std::vector<CelEntry*> cels;

    explicit EditorRig(const std::vector<CelRow>& rows, bool withKcf = true) {
        console.setInputSource(&feed);
        graphics.open();
        set.cnfOutputName = "KISS.CNF";
        set.kcfName = "COL.KCF";
        if (withKcf) dir.write("COL.KCF", kcfFile());
        cels = addCels(set, rows);
    }

    // Runs the editor on the key script until it quits or the keys run out.
    EditorExit runKeys(std::string_view script) {
        feed.add(script);
        return runEditor(services);
    }

    // The names of column c in list order; the links are checked both ways.
    std::vector<std::string> names(int c) const {
        std::vector<std::string> out;
        const CelEntry* prev = nullptr;
        for (const CelEntry* e = set.columns[c].first; e != nullptr; e = e->next) {
            EXPECT_EQ(e->prev, prev) << "broken back link at " << e->name.str();
            out.push_back(e->name.str());
            prev = e;
        }
        EXPECT_EQ(set.columns[c].last, prev) << "last entry of column " << c;
        return out;
    }
    // The name under the cursor of column c ("" when none).
    std::string cursorName(int c) const {
        return state.cursorEntry[c] == nullptr ? "" : state.cursorEntry[c]->name.str();
    }
    CelEntry* cel(const std::string& name) const {
        for (CelEntry* e : cels) {
            if (e->name == name) return e;
        }
        return nullptr;
    }
    // Columns x1-x2 of row y of the final screen, converted to UTF-8.
    std::string cells(int y, int x1, int x2) const {
        return cp932::toUtf8(cellBytes(console.screen(), y, x1, x2));
    }
    // Row y (1-25) of the final screen, as shown (UTF-8).
    std::string row(int y) const { return dumpRow(screenDumpText(console.screen()), y); }
    // Row y of the screen as it stood at wait number i.
    std::string rowAtWait(std::size_t i, int y) const { return feed.rowAtWait(i, y); }
    // True when some wait showed the text on the message line (row 24).
    bool shownOnMessageLine(std::string_view text) const { return feed.shownAtSomeWait(24, text); }
};

}  // namespace quillon::test
