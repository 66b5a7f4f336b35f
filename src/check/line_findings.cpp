// The findings of the CNF's lines as text: lines too long for old viewers, lines in another
// encoding than the file's, and lines the reader does not read.
#include <string>

#include "check/check_context.h"
#include "check/text_encoding.h"
#include "platform/charset/text_limit.h"

namespace quillon {

void findLineFindings(CheckContext& check) {
    const std::vector<std::string>& lines = check.lines;
    const EncodingTally tally = tallyEncodings(lines);
    const bool fileUtf8 = tally.mostlyUtf8();
    const LineEncoding minority = fileUtf8 ? LineEncoding::cp932 : LineEncoding::utf8;
    const std::string utf8Name = "UTF-8", cp932Name = "Shift-JIS (CP932)";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto line = static_cast<std::uint32_t>(i + 1);
        if (lines[i].size() > kMaxTextBytes) {
            check.add(line, Severity::warning, CheckMsg::longLine,
                      {std::to_string(lines[i].size())});
        }
        if (tally.mixed() && lineEncoding(lines[i]) == minority) {
            check.add(line, Severity::warning, CheckMsg::mixedEncoding,
                      {fileUtf8 ? cp932Name : utf8Name, fileUtf8 ? utf8Name : cp932Name});
        }
    }
    for (std::uint32_t line : check.index.ignoredLines) {
        check.add(line, Severity::warning, CheckMsg::lineIgnored);
    }
}

}  // namespace quillon
