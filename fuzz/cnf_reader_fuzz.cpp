// Feeds arbitrary bytes to the CNF reader, then checks that what it read writes and reads back
// stably.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/console_report.h"
#include "kiss/cnf_layout.h"
#include "kiss/cnf_reader.h"
#include "kiss/set_model.h"
#include "platform/dos/dos_files.h"
#include "platform/machine/console_port.h"
#include "platform/machine/run_control.h"

namespace {

// Reads CNF bytes into a fresh set and returns the file the writer makes of it.
std::string readAndWrite(std::string_view bytes) {
    quillon::RunControl run;
    quillon::ConsolePort console(run);
    quillon::ConsoleReport report(console);
    quillon::DosFiles files(".");
    quillon::SetModel set;
    quillon::CnfReader reader(set, report, files);
    reader.readBytes(bytes);
    return quillon::cnf_layout::fileText(set, "KISS.CNF");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string first = readAndWrite(input);
    // A written file may read back otherwise once (a set list stored as it
    // stood); from then on the bytes must stay the same.
    const std::string second = readAndWrite(first);
    if (readAndWrite(second) != second) std::abort();
    return 0;
}
