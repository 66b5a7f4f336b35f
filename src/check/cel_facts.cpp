// What the check learns of one cel file from the disk: whether it reads, its form and its size.
#include "check/cel_facts.h"

#include "check/picture_size.h"
#include "gfx/cel_file.h"
#include "platform/dos/dos_files.h"

namespace quillon {

std::string diskNameOf(const DosFiles& files, std::string_view name) {
    const std::vector<DirEntry> found = files.find(name, SearchMask::files);
    return found.empty() ? std::string() : found.front().name;
}

CelFacts readCelFacts(const DosFiles& files, std::string_view name) {
    CelFacts facts;
    ByteFile file;
    if (files.openForReading(name, file, PathScope::Local) != IoResult::ok) {
        facts.state = files.exists(name) ? CelState::unreadable : CelState::missing;
        facts.why = CheckMsg::whyCannotOpen;
        return facts;
    }
    facts.diskName = diskNameOf(files, name);
    const PictureSize picture = readPictureSize(file);
    if (picture.known) {
        facts.state = picture.readable ? CelState::fullColour : CelState::unreadable;
        facts.why = CheckMsg::whyPictureHeader;
        facts.width = picture.width;
        facts.height = picture.height;
        return facts;
    }
    CelHeader header;
    const int result = readCelHeader(file, header);
    if (result == invalidFormatResult) {
        facts.state = CelState::unreadable;
        facts.why = CheckMsg::whyUnknownHeader;
        return facts;
    }
    if (result != IoResult::ok) {
        // The header or the pixel rows it claims end early (the size is not known then).
        facts.state = CelState::short_;
        return facts;
    }
    facts.state = header.kind == CelKind::rgba32 ? CelState::fullColour : CelState::palette;
    facts.width = header.width;
    facts.height = header.height;
    facts.xOffset = header.xOffset;
    facts.yOffset = header.yOffset;
    return facts;
}

}  // namespace quillon
