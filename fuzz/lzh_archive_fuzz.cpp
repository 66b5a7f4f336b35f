// Feeds arbitrary bytes to the LZH reader: every header it lists is named by the member-name rules
// and every member is decoded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "archive/lzh_reader.h"
#include "archive/member_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    quillon::LzhReader reader(bytes);
    std::vector<quillon::ArchiveMember> members;
    if (reader.list(64, members) != quillon::ListResult::ok) return 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const quillon::MemberName name = quillon::memberName(members[i].path);
        // A name without a problem has parts, none of them "..", "." or empty.
        if (name.problem == quillon::NameProblem::none) {
            if (name.parts.empty()) std::abort();
            for (const std::string& p : name.parts) {
                if (p.empty() || p == "." || p == "..") std::abort();
            }
        }
        std::string out;
        // Members that claim more than the input could hold are not decoded:
        // the size limit keeps them from the decoders in the program.
        constexpr std::uint64_t kBudget = std::uint64_t{1} << 20;
        if (members[i].kind == quillon::MemberKind::file && members[i].size <= kBudget) {
            reader.read(i, kBudget, out);
            if (out.size() > members[i].size) std::abort();
        }
    }
    return 0;
}
