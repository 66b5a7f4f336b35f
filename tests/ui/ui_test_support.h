// Shared pieces of the text-screen tests: scripted keys, a small set, the editing screen, goldens.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "kiss/set_model.h"
#include "platform/charset/cp932.h"
#include "platform/front_ends/screen_dump.h"
#include "platform/machine/console_port.h"
#include "platform/machine/input_source.h"
#include "platform/machine/key_code.h"
#include "platform/machine/run_control.h"
#include "state/editor_state.h"
#include "ui/screen.h"

namespace quillon::test {

// Keys in a short notation: characters are typed as they stand (each one
// arrives by itself, both bytes of a double-byte character together);
// <NAME> is a special key or a control byte; <xHH> is one raw byte and
// <xHHHH> two raw bytes arriving together.
inline std::vector<std::vector<KeyEvent>> parseKeys(std::string_view utf8) {
    struct Named {
        std::string_view name;
        KeyEvent event;
    };
    static const Named named[] = {
        {"RET", KeyEvent::byte(13)},
        {"ESC", KeyEvent::byte(27)},
        {"BS", KeyEvent::byte(8)},
        {"TAB", KeyEvent::byte(9)},
        {"C-q", KeyEvent::byte(17)},
        {"C-t", KeyEvent::byte(20)},
        {"C-y", KeyEvent::byte(25)},
        {"C-a", KeyEvent::byte(1)},
        {"DEL", KeyEvent::key(KeyCode::del)},
        {"INS", KeyEvent::key(KeyCode::ins)},
        {"UP", KeyEvent::key(KeyCode::up)},
        {"DOWN", KeyEvent::key(KeyCode::down)},
        {"LEFT", KeyEvent::key(KeyCode::left)},
        {"RIGHT", KeyEvent::key(KeyCode::right)},
        {"HOME", KeyEvent::key(KeyCode::homeClr)},
        {"HELP", KeyEvent::key(KeyCode::help)},
        {"ROLLUP", KeyEvent::key(KeyCode::rollUp)},
        {"ROLLDOWN", KeyEvent::key(KeyCode::rollDown)},
        {"S-HOME", KeyEvent::key(KeyCode::shiftHomeClr)},
    };
    std::vector<std::vector<KeyEvent>> groups;
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (utf8[i] == '<') {
            const std::size_t end = utf8.find('>', i);
            EXPECT_NE(end, std::string_view::npos) << "unclosed key name in " << utf8;
            if (end == std::string_view::npos) break;
            const std::string_view name = utf8.substr(i + 1, end - i - 1);
            i = end + 1;
            bool known = false;
            for (const Named& n : named) {
                if (n.name == name) {
                    groups.push_back({n.event});
                    known = true;
                }
            }
            if (known) continue;
            if (name.size() > 1 && (name[0] == 'F' || name.substr(0, 3) == "S-F")) {
                const bool shift = name[0] == 'S';
                const int n = std::stoi(std::string(name.substr(shift ? 3 : 1)));
                const int base = shift ? KeyCode::shiftF1 : KeyCode::f1;
                groups.push_back({KeyEvent::key(static_cast<std::uint8_t>(base + n - 1))});
                continue;
            }
            if (name.size() == 3 || name.size() == 5) {
                if (name[0] == 'x') {
                    std::vector<KeyEvent> g;
                    for (std::size_t k = 1; k < name.size(); k += 2) {
                        g.push_back(KeyEvent::byte(static_cast<std::uint8_t>(
                            std::stoi(std::string(name.substr(k, 2)), nullptr, 16))));
                    }
                    groups.push_back(g);
                    continue;
                }
            }
            ADD_FAILURE() << "unknown key name <" << name << ">";
            continue;
        }
        std::size_t len = 1;
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0xF0) {
            len = 4;
        } else if (lead >= 0xE0) {
            len = 3;
        } else if (lead >= 0xC0) {
            len = 2;
        }
        std::string bytes;
        EXPECT_TRUE(cp932::fromUtf8Exact(utf8.substr(i, len), bytes));
        std::vector<KeyEvent> g;
        for (char b : bytes) g.push_back(KeyEvent::byte(static_cast<std::uint8_t>(b)));
        groups.push_back(g);
        i += len;
    }
    return groups;
}

// Feeds queued key groups, one group each time the program waits, and takes
// a screen dump at every wait; false when out of keys.
class ScriptedInput : public InputSource {
  public:
    explicit ScriptedInput(const TextScreen& screen) : screen_(screen) {}

    void add(std::string_view keys) {
        for (auto& g : parseKeys(keys)) groups_.push_back(std::move(g));
    }
    bool waitForKey(Keyboard& keyboard, bool /*poll*/) override {
        waits.push_back(screenDumpText(screen_));
        if (groups_.empty()) return false;
        for (const KeyEvent& e : groups_.front()) keyboard.push(e);
        groups_.pop_front();
        return true;
    }
    std::size_t groupsLeft() const { return groups_.size(); }

    // The screen as it stood at each wait.
    std::vector<std::string> waits;

  private:
    const TextScreen& screen_;
    std::deque<std::vector<KeyEvent>> groups_;
};

// A console on a fresh text screen, fed by a ScriptedInput.
struct Console {
    RunControl run;
    ConsolePort port{run};
    ScriptedInput input{port.screen()};
    Console() { port.setInputSource(&input); }
    std::string dump() const { return screenDumpText(port.screen()); }
    // Row y of the screen as bytes (CP932), columns x1-x2.
    std::string text(int y, int x1 = 1, int x2 = 80) const {
        std::string s;
        for (int x = x1; x <= x2; ++x) s += static_cast<char>(port.screen().cell(x, y).byte);
        return s;
    }
    // Row y of the dump's text part (UTF-8, as shown).
    std::string shownRow(int y) const { return dumpLine(dump(), y - 1); }
    static std::string dumpLine(const std::string& dump, int index) {
        std::istringstream in(dump);
        std::string line;
        for (int i = 0; i <= index && std::getline(in, line); ++i) {
        }
        return line;
    }
};

// An 80-column row (CP932 bytes) with the given UTF-8 texts placed at their columns.
inline std::string placed(std::initializer_list<std::pair<int, std::string_view>> parts) {
    std::string row(80, ' ');
    for (const auto& [x, utf8] : parts) {
        const std::string bytes = cp932::fromUtf8(utf8);
        row.replace(static_cast<std::size_t>(x - 1), bytes.size(), bytes);
    }
    row.resize(80);
    return row;
}

// One cel for the small set.
struct CelDef {
    std::string name;
    std::uint16_t objectNo;
    std::uint32_t fixValue = 0;
    bool deleted = false;
    bool split = false;
    std::string comment = {};
    std::string sets = std::string(allSets);
};

// A set with the given cels in the left column and an editor state as the
// editor starts it; entries are reachable by index.
struct SmallSet {
    SetModel set;
    EditorState state;
    std::vector<CelEntry*> cels;

    explicit SmallSet(const std::vector<CelDef>& defs) {
        set.cnfOutputName = "KISS.CNF";
        set.screenSize = "640,400";
        set.outerColor = "12";
        set.kcfName = "COL.KCF";
        for (const CelDef& s : defs) {
            CelEntry* e = set.newCelEntry();
            e->name = cp932::fromUtf8(s.name);
            e->objectNo = s.objectNo;
            e->fixValue = s.fixValue;
            if (s.deleted) e->flags |= CelFlag::deleted;
            if (s.split) e->flags |= CelFlag::splitMember;
            e->comment = cp932::fromUtf8(s.comment);
            e->setFlags = s.sets;
            set.appendCel(0, e);
            cels.push_back(e);
        }
        state.cursorEntry[0] = set.columns[0].first;
    }
    // Puts the cursor of column c on cel i (an index into cels).
    void cursorAt(int c, int i, int row = 7) {
        state.cursorEntry[c] = cels[static_cast<std::size_t>(i)];
        state.cursorRow[c] = row;
    }
};

// A numbered list of n plain cels "C00.CEL" ... with object numbers 0 ... n-1.
inline std::vector<CelDef> plainCels(int n) {
    std::vector<CelDef> defs;
    for (int i = 0; i < n; ++i) {
        std::string name = "C" + std::to_string(i / 10) + std::to_string(i % 10) + ".CEL";
        defs.push_back({name, static_cast<std::uint16_t>(i)});
    }
    return defs;
}

// Draws the editing screen in the order the editor starts it.
inline void drawEditingScreen(ConsolePort& console, Screen& screen) {
    console.setLineWrap(false);
    console.setWindow(1, 1, 80, 25);
    console.clearWindow();
    screen.status.draw();
    screen.bar.draw(Menu::main);
    screen.separators.draw();
    screen.list.drawColumn(1);
    screen.list.drawColumn(0);
}

// Compares text with tests/ui/golden/<name>; with QUILLON_UPDATE_GOLDEN set
// in the environment the file is written instead.
inline void expectGolden(const std::string& name, const std::string& actual) {
    const std::string path = std::string(QUILLON_SOURCE_DIR) + "/tests/ui/golden/" + name;
    if (std::getenv("QUILLON_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden file " << path;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(expected.str(), actual) << "screen differs from " << path;
}

}  // namespace quillon::test
