// The CNF check: what a viewer would trip over in a CNF and the files it names.
#include "check/cnf_check.h"

#include <algorithm>
#include <array>

#include "check/check_context.h"
#include "check/text_encoding.h"
#include "kiss/cnf_reader.h"
#include "kiss/kiss_report.h"
#include "kiss/set_model.h"
#include "platform/catalog/catalog.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_text.h"

namespace quillon {

namespace {

// The longest CNF checked, as the editor reads it.
constexpr std::size_t kMaxCnfBytes = std::size_t{4} << 20;
// Lines are split whole, so that their length can be told.
constexpr std::size_t kWholeLine = static_cast<std::size_t>(-1);

// The reader's own screen messages are not the check's: it says nothing.
class SilentReport : public KissReport {
  public:
    void line(std::string_view) override {}
    void mark(char, std::uint64_t) override {}
    Answer ask(std::string_view) override { return std::nullopt; }
    const Catalog& texts() const override { return catalog_; }

  private:
    Catalog catalog_;
};

std::size_t countOf(const Findings& findings, Severity severity) {
    return static_cast<std::size_t>(
        std::count_if(findings.begin(), findings.end(),
                      [severity](const Finding& f) { return f.severity == severity; }));
}

}  // namespace

std::size_t CheckedCnf::errors() const {
    return countOf(findings, Severity::error);
}
std::size_t CheckedCnf::warnings() const {
    return countOf(findings, Severity::warning);
}

CheckedCnf checkCnf(DosFiles& files, std::string_view cnfName, const Catalog& texts) {
    CheckedCnf out;
    std::string bytes;
    const int result = files.readFile(cnfName, bytes, PathScope::Any, kMaxCnfBytes);
    if (result != IoResult::ok) {
        const std::string why = checkText(
            texts, result == IoResult::tooLarge ? CheckMsg::whyTooLong : CheckMsg::whyCannotOpen);
        out.why = checkText(texts, CheckMsg::unreadableCnf, std::array<std::string_view, 1>{why});
        return out;
    }
    out.read = true;
    SetModel set;
    SilentReport report;
    CnfReader reader(set, report, files);
    CnfLineIndex index;
    reader.setLineIndex(&index);
    reader.readBytes(bytes);
    const std::vector<std::string> lines = dos_text::splitLines(bytes, kWholeLine);
    CheckContext check(set, index, lines, files, texts, tallyEncodings(lines).mostlyUtf8());
    findLineFindings(check);
    findPaletteFileFindings(check);
    findCelFindings(check);
    findPositionFindings(check);
    findFkissFindings(check);
    std::stable_sort(check.findings.begin(), check.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    out.findings = std::move(check.findings);
    set.releaseAll();
    return out;
}

}  // namespace quillon
