// DOS text files read as lines: CR LF, CR or LF end a line, byte 26 ends the file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/charset/text_limit.h"

namespace quillon::dos_text {

// DOS text rules: lines end with CR LF when written; CR LF, a CR alone and an
// LF alone end a line when read; byte 26 ends the file. Splits file bytes into
// lines by these rules; each line cut to maxLine bytes.
std::vector<std::string> splitLines(std::string_view bytes, std::size_t maxLine = kMaxTextBytes);

}  // namespace quillon::dos_text
