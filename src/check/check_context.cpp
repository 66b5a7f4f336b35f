// What every family of the CNF check looks at: the set as the editor reads it, its lines and files.
#include "check/check_context.h"

#include "gfx/kcf_file.h"
#include "kiss/cnf_encoding.h"
#include "kiss/set_model.h"
#include "platform/charset/cp932.h"
#include "platform/dos/dos_name.h"

namespace quillon {

void CheckContext::add(std::uint32_t line, Severity severity, CheckMsg message,
                       std::vector<std::string> words) {
    // The views point into `words`, which this call owns, so they stay valid while checkText
    // builds the sentence.
    std::vector<std::string_view> views(words.begin(), words.end());
    findings.push_back({line, severity, message, checkText(texts, message, views)});
}

std::string CheckContext::word(std::string_view bytes) const {
    return utf8_ ? std::string(bytes) : cp932::toUtf8(bytes);
}

std::string CheckContext::nameWord(std::string_view programText) const {
    // The set holds program text even for a UTF-8 file; word() would pass it on unconverted when
    // utf8_ is set.
    if (set.encoding.utf8) return cnf_encoding::fileBytes(programText, set.encoding);
    return word(programText);
}

std::string CheckContext::programName(std::string_view bytes) const {
    std::string out;
    // A name with no exact CP932 form keeps its bytes as they are, and whatever `out` holds is
    // dropped.
    if (set.encoding.utf8 && cp932::fromUtf8Exact(bytes, out)) return out;
    return std::string(bytes);
}

bool isPictureName(std::string_view name) {
    // The last dot decides: "a.cel.bak" gives BAK and is refused, while "a.Cel" folds to CEL and
    // passes.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string ext = dos_name::folded(name.substr(dot + 1));
    return ext == "CEL" || ext == "GIF" || ext == "PNG" || ext == "JPG" || ext == "JPEG" ||
           ext == "BMP";
}

const CelFacts& CheckContext::cel(std::string_view name) {
    const std::string key = dos_name::folded(name);
    auto it = cels_.find(key);
    // Facts of missing files are kept too. The returned reference outlasts later calls, since map
    // nodes stay put and none is erased.
    if (it == cels_.end()) it = cels_.emplace(key, readCelFacts(files, name)).first;
    return it->second;
}

int CheckContext::palettesOf(std::string_view name) {
    const std::string key = dos_name::folded(name);
    auto it = palettes_.find(key);
    if (it == palettes_.end()) {
        KcfPalettes palettes;
        const int result = readKcf(files, name, palettes);
        // A failed read is stored as 0, so the file is not tried again.
        it = palettes_.emplace(key, result == 0 ? palettes.palettes : 0).first;
    }
    return it->second;
}

}  // namespace quillon
