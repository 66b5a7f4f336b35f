// The archive hook of the start-up: the progress marks, the report, the new current directory.
#include "app/archive_start.h"

#include "app/archive_loader.h"
#include "app/archive_texts.h"
#include "app/command_line.h"
#include "app/exits.h"
#include "app/module_loader.h"
#include "archive/set_unpacker.h"
#include "platform/charset/cp932.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_name.h"
#include "platform/machine/console_port.h"

namespace quillon {

namespace {

// One "." on the console per member, as the CNF reader marks its lines.
class ConsoleProgress : public UnpackProgress {
  public:
    explicit ConsoleProgress(ConsolePort& console) : console_(console) {}
    void memberDone() override { console_.write("."); }

  private:
    ConsolePort& console_;
};

// A name fit for the console: control bytes shown as '?'.
std::string shown(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) c = '?';
    }
    return out;
}

// A host path for the console: its CP932 form where it has one, control bytes as '?'.
std::string shownPath(const std::string& hostPath) {
    std::string cp932;
    return shown(cp932::fromUtf8Exact(hostPath, cp932) ? cp932 : hostPath);
}

// The last part of a host path, as a CP932 name.
std::string folderName(const std::string& hostPath) {
    const std::size_t slash = hostPath.rfind('/');
    const std::string last = slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
    std::string name;
    return dos_name::fromDisk(last, name) ? name : last;
}

}  // namespace

bool isSetArchiveName(std::string_view name) {
    if (name.size() < 4) return false;
    const std::string ext = dos_name::folded(name.substr(name.size() - 4));
    return ext == ".LZH" || ext == ".LHA" || ext == ".ZIP";
}

namespace {

// One line for each folder an earlier unpack left and for each member refused, with its problem.
void tellLeftoversAndRefusals(ConsolePort& console, const UnpackResult& result) {
    for (const std::string& leftover : result.leftovers) {
        console.write(shown(folderName(leftover)));
        console.write(archiveMsg(console.texts(), ArchiveMsg::leftoverSuffix));
        console.newLine();
    }
    for (const RefusedMember& m : result.refused) {
        console.write(shown(m.name));
        console.write(archiveMsg(console.texts(), ArchiveMsg::memberSeparator));
        console.write(memberProblemMsg(console.texts(), m.problem));
        console.newLine();
    }
}

}  // namespace

bool openSetArchive(ConsolePort& console, DosFiles& files, CommandLine& line,
                    const UnpackOptions& options, std::string& notice) {
    console.write(line.cnfFile1);
    console.write(archiveMsg(console.texts(), ArchiveMsg::unpackingSuffix));
    ConsoleProgress progress(console);
    const UnpackResult result = unpackSetByModule(
        executableDirectory(), files.hostPath(line.cnfFile1, PathScope::Any), options, progress);
    console.newLine();
    tellLeftoversAndRefusals(console, result);
    if (result.failure != UnpackFailure::none) {
        fatalExit(console,
                  unpackFailureMsg(console.texts(), result.failure) + shownPath(result.modulePath));
        return false;
    }
    const std::string folder = shown(folderName(result.folder));
    console.write(folder);
    console.write(archiveMsg(console.texts(), result.savedWork ? ArchiveMsg::savedWorkSuffix
                                              : result.reused  ? ArchiveMsg::reusedSuffix
                                                               : ArchiveMsg::unpackedSuffix));
    console.newLine();
    // The editor's first screen names the folder of an earlier unpack again.
    if (result.savedWork || result.reused) {
        notice = archiveMsg(console.texts(), ArchiveMsg::openedPrefix) + folder +
                 archiveMsg(console.texts(), ArchiveMsg::openedSuffix);
    }
    files = DosFiles(result.startFolder);
    line.cnfFile1 = line.cnfFile2;
    line.cnfFile2.clear();
    return true;
}

}  // namespace quillon
