// Feeds arbitrary bytes as a set's archive, SET.ZIP and SET.LZH, to the whole unpack step: nothing
// may change outside the new folder, no partial folder may stay, no more than the limit comes out.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "archive/set_unpacker.h"
#include "archive/unpack_plan.h"

namespace {

namespace fs = std::filesystem;

// The top folder of the whole run: `in/` holds the archive, `outside/` a file
// of the user's beside it; both are looked at after every unpack.
const std::string& topFolder() {
    static const std::string top = [] {
        std::string tmpl = "/tmp/quillon-unpack-fuzz-XXXXXX";
        const std::string made(::mkdtemp(tmpl.data()));
        fs::create_directories(made + "/in");
        fs::create_directories(made + "/outside");
        std::ofstream(made + "/outside/KISS.CNF", std::ios::binary) << "#0 A.CEL *0 :0\r\n";
        return made;
    }();
    return top;
}

// Progress marks are not counted here.
class NoMarks : public quillon::UnpackProgress {
  public:
    void memberDone() override {}
};

// Every entry below the top folder outside `skip` (a folder, or none): its
// relative path to its kind and, for a file, its bytes.
std::map<std::string, std::string> entriesBut(const std::string& skip) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    const std::string& top = topFolder();
    for (auto it = fs::recursive_directory_iterator(top, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string path = it->path().string();
        if (!skip.empty() && (path == skip || path.rfind(skip + "/", 0) == 0)) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string rel = path.substr(top.size());
        if (it->is_symlink(ec)) {
            out[rel] = "<link>";
        } else if (it->is_directory(ec)) {
            out[rel] = "<dir>";
        } else {
            std::ifstream in(path, std::ios::binary);
            out[rel] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return out;
}

// Aborts with the reason.
[[noreturn]] void fail(const char* why, const std::string& detail) {
    std::fprintf(stderr, "archive_unpack_fuzz: %s: %s\n", why, detail.c_str());
    std::abort();
}

// The bytes of every file below a folder, added up.
std::uintmax_t bytesBelow(const std::string& folder) {
    std::uintmax_t total = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) total += it->file_size(ec);
    }
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string in = topFolder() + "/in";
    for (const char* name : {"SET.ZIP", "SET.LZH"}) {
        const std::string archive = in + "/" + name;
        {
            std::ofstream out(archive, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        }
        const std::map<std::string, std::string> before = entriesBut("");
        NoMarks marks;
        const quillon::UnpackResult r = quillon::unpackSet(archive, marks);
        if (r.failure == quillon::UnpackFailure::none) {
            if (r.folder != in + "/SET") fail("the set went elsewhere", r.folder);
            if (r.startFolder.rfind(r.folder, 0) != 0) fail("the start is outside", r.startFolder);
            if (bytesBelow(r.folder) > quillon::unpack_limit::bytes)
                fail("past the limit", r.folder);
        } else if (!r.folder.empty()) {
            fail("a refusal names a folder", r.folder);
        }
        // Outside the new folder everything is as it was: no file written or
        // removed, no partial folder left.
        if (entriesBut(r.failure == quillon::UnpackFailure::none ? r.folder : "") != before) {
            fail("something changed outside the new folder", name);
        }
        std::error_code ec;
        if (!r.folder.empty()) fs::remove_all(r.folder, ec);
        fs::remove(archive, ec);
    }
    return 0;
}
