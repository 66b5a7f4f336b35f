// The --check run: the CNFs named (or the one a start would read) checked and their findings
// printed in the form compilers use, with no screen.
#include "app/check_run.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include "app/start_cnf.h"
#include "check/check_texts.h"
#include "check/cnf_check.h"
#include "platform/charset/cp932.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_name.h"

namespace quillon {

namespace {

// One CNF to check: its folder, its DOS name there, and how the output names it.
struct CheckTarget {
    std::string folder;
    std::string name;   // CP932
    std::string label;  // as the user wrote it, or folder/name
};

// The names of a folder's CNF files as the host has them, long ones too, in byte order.
std::vector<std::string> cnfFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        const bool cnf =
            name.size() > 4 &&
            dos_name::sameIgnoringCase(std::string_view(name).substr(name.size() - 4), ".CNF");
        if (cnf && entry.is_regular_file(ec)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The CNFs a name of the command line stands for.
std::vector<CheckTarget> targetsOf(const std::string& word) {
    std::error_code ec;
    if (std::filesystem::is_directory(word, ec)) {
        std::vector<CheckTarget> targets;
        for (const std::string& onDisk : cnfFilesIn(word)) {
            std::string name;
            if (!dos_name::fromDisk(onDisk, name)) name = onDisk;
            targets.push_back({word, name, (std::filesystem::path(word) / onDisk).string()});
        }
        return targets;
    }
    const std::filesystem::path path(word);
    const std::filesystem::path parent = path.has_parent_path() ? path.parent_path() : ".";
    const std::string folder = parent.string();
    std::string name;
    if (!dos_name::fromDisk(path.filename().string(), name)) name = path.filename().string();
    return {{folder, name, word}};
}

// Prints one CNF's findings and its summary; the exit code it earns.
int report(const CheckTarget& target, const Catalog& texts, bool quiet, std::ostream& out) {
    DosFiles files(target.folder);
    const CheckedCnf checked = checkCnf(files, target.name, texts);
    if (!checked.read) {
        out << target.label << ": " << kErrorWord << ": " << checked.why << "\n";
        return check_exit::unreadable;
    }
    for (const Finding& f : checked.findings) {
        if (quiet && f.severity != Severity::error) continue;
        out << target.label;
        if (f.line > 0) out << ':' << f.line;
        out << ": " << (f.severity == Severity::error ? kErrorWord : kWarningWord) << ": " << f.text
            << "\n";
    }
    if (!quiet) {
        const std::string errors = std::to_string(checked.errors());
        const std::string warnings = std::to_string(checked.warnings());
        const std::array<std::string_view, 2> counts{errors, warnings};
        out << target.label << ": " << checkText(texts, CheckMsg::summary, counts) << "\n";
    }
    return checked.errors() > 0 ? check_exit::errors : check_exit::clean;
}

}  // namespace

int runCheck(const std::vector<std::string>& names, const Catalog& texts, bool quiet,
             std::ostream& out) {
    std::vector<CheckTarget> targets;
    if (names.empty()) {
        const std::string cnf = startCnf(DosFiles("."));
        if (!cnf.empty()) targets.push_back({".", cnf, cp932::toUtf8(cnf)});
    }
    for (const std::string& word : names) {
        for (CheckTarget& t : targetsOf(word)) targets.push_back(std::move(t));
    }
    if (targets.empty()) {
        const std::string where = names.empty() ? std::string(".") : names.front();
        out << where << ": " << kErrorWord << ": " << checkText(texts, CheckMsg::noCnf) << "\n";
        return check_exit::unreadable;
    }
    int code = check_exit::clean;
    for (const CheckTarget& target : targets) {
        code = std::max(code, report(target, texts, quiet, out));
    }
    return code;
}

}  // namespace quillon
