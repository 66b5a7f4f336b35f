// Any bytes typed into the terminal front end's key reading (ncurses with the front end's own
// sequences, then the key mapping): every key read becomes well-formed PC-98 keys, and text
// without escape sequences arrives byte for byte.
#include <curses.h>
#include <locale.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/charset/cp932.h"
#include "platform/machine/key_code.h"
#include "platform/terminal/terminal_keys.h"

namespace {

using quillon::Key;
using quillon::TerminalKey;

// The terminal types whose descriptions the front end meets most; the first byte picks one.
constexpr std::array<const char*, 6> kTerms = {"xterm", "screen", "tmux", "linux", "rxvt", "vt220"};

// The special-key codes a terminal key may give.
constexpr std::array<std::uint8_t, 11> kSpecialCodes = {
    quillon::KeyCode::rollUp, quillon::KeyCode::rollDown,    quillon::KeyCode::ins,
    quillon::KeyCode::del,    quillon::KeyCode::up,          quillon::KeyCode::left,
    quillon::KeyCode::right,  quillon::KeyCode::down,        quillon::KeyCode::homeClr,
    quillon::KeyCode::help,   quillon::KeyCode::shiftHomeClr};

// Longer inputs only repeat what shorter ones reach.
constexpr std::size_t kMaxBytes = 1024;

// True when a special-key code is one the front ends give.
bool knownSpecial(std::uint8_t code) {
    if (code >= quillon::KeyCode::f1 && code <= quillon::KeyCode::f10) return true;
    if (code >= quillon::KeyCode::shiftF1 && code <= quillon::KeyCode::shiftF10) return true;
    return std::find(kSpecialCodes.begin(), kSpecialCodes.end(), code) != kSpecialCodes.end();
}

// Traps unless the key is well formed: events only for keys, one special key
// or one to two typed bytes.
void checkKey(const TerminalKey& key) {
    if (key.kind != TerminalKey::Kind::keys) {
        if (!key.events.empty()) __builtin_trap();
        return;
    }
    if (key.events.empty() || key.events.size() > 2) __builtin_trap();
    if (key.events.size() == 2 &&
        (key.events[0].kind != Key::Kind::byte || key.events[1].kind != Key::Kind::byte)) {
        __builtin_trap();
    }
    if (key.events[0].kind == Key::Kind::special && !knownSpecial(key.events[0].code))
        __builtin_trap();
}

// What the terminal front end makes of one plain ASCII byte typed alone.
std::vector<Key> expectedOfAscii(std::uint8_t b) {
    if (b == 127 || b == 8) return {Key::byte(8)};  // Backspace, as ^? or ^H
    if (b == 0 || b == 28 || (b > 26 && b < 32)) return {};
    return {Key::byte(b)};
}

}  // namespace

// One ncurses screen per terminal type, reading from a pipe the harness writes
// into: made once, as the front end makes one for its run (each newterm would
// keep memory that delscreen does not give back).
struct KeyReader {
    SCREEN* screen = nullptr;
    int readEnd = -1;
    int writeEnd = -1;
};
std::array<KeyReader, kTerms.size()> readers;  // written once, before the first input

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setlocale(LC_CTYPE, "C.UTF-8");
    std::FILE* out = std::fopen("/dev/null", "w");
    for (std::size_t i = 0; i < kTerms.size(); ++i) {
        int fds[2];
        if (pipe(fds) != 0) __builtin_trap();
        SCREEN* screen = newterm(kTerms[i], out, fdopen(fds[0], "r"));
        if (screen == nullptr) __builtin_trap();
        set_term(screen);
        raw();
        noecho();
        nonl();
        keypad(stdscr, TRUE);
        meta(stdscr, TRUE);
        set_escdelay(0);
        quillon::bindKeySequences();
        wtimeout(stdscr, 0);
        readers[i] = {screen, fds[0], fds[1]};
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > kMaxBytes) return 0;
    const KeyReader& reader = readers[data[0] % kTerms.size()];
    const char* term = kTerms[data[0] % kTerms.size()];
    ++data;
    --size;
    set_term(reader.screen);
    if (write(reader.writeEnd, data, size) != static_cast<ssize_t>(size)) __builtin_trap();

    quillon::cp932::Encoder encoder;
    std::vector<Key> events;
    std::size_t keys = 0;
    wint_t ch = 0;
    // A read gives ERR also for bytes that are no character (a broken UTF-8
    // sequence), as it would in the front end's loop, which reads on: stop
    // only once the pipe is empty and ncurses has nothing left either.
    for (int idle = 0; idle < 2;) {
        const int r = wget_wch(stdscr, &ch);
        if (r == ERR) {
            int waiting = 0;
            ioctl(reader.readEnd, FIONREAD, &waiting);
            idle = waiting > 0 ? 0 : idle + 1;
            continue;
        }
        idle = 0;
        const TerminalKey key = quillon::translateTerminalKey(
            r == KEY_CODE_YES, static_cast<std::uint32_t>(ch), encoder);
        checkKey(key);
        events.insert(events.end(), key.events.begin(), key.events.end());
        ++keys;
    }
    // A sequence cut off at the end of the input stays pending in ncurses; it
    // is no part of the next input.
    flushinp();

    if (keys > size) __builtin_trap();  // every key takes at least one byte
    // ASCII without ESC holds no sequence: each byte is a key of its own.
    const bool plainAscii =
        std::all_of(data, data + size, [](std::uint8_t b) { return b < 0x80 && b != 27; });
    if (plainAscii) {
        std::vector<Key> expected;
        for (std::size_t i = 0; i < size; ++i) {
            const std::vector<Key> e = expectedOfAscii(data[i]);
            expected.insert(expected.end(), e.begin(), e.end());
        }
        if (events != expected) {
            std::fprintf(stderr, "plain text read as other keys under TERM=%s:", term);
            for (const Key& e : events)
                std::fprintf(stderr, " %d:%d", static_cast<int>(e.kind), e.code);
            std::fprintf(stderr, "\n");
            __builtin_trap();
        }
    }
    return 0;
}
