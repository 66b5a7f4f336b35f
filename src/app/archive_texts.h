// The texts of opening a set from its archive: the progress line, the refusals, the failures.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "archive/set_unpacker.h"
#include "archive/unpack_plan.h"

namespace quillon {

class Catalog;

// Messages written while an archive is opened.
enum class ArchiveMsg {
    unpackingSuffix,  // after the archive's name, before the progress marks
    unpackedSuffix,   // after the new folder's name
    reusedSuffix,     // after the name of a folder that already held the same files
    memberSeparator,  // between a member's name and its problem
    leftoverSuffix,   // after the name of a partial folder a killed unpack left, now removed
    savedWorkSuffix,  // after the name of an earlier unpack's folder whose files changed since
    openedPrefix,     // the editor's first message: before the folder of an earlier unpack
    openedSuffix,     // and after it
    count
};

// The message in the run's language, in CP932 (each table converted once a run).
const std::string& archiveMsg(const Catalog& texts, ArchiveMsg m);
// Why an archive is not opened, in CP932 (empty for UnpackFailure::none).
const std::string& unpackFailureMsg(const Catalog& texts, UnpackFailure f);
// Why a member is left out, in CP932.
const std::string& memberProblemMsg(const Catalog& texts, MemberProblem p);

// The readable UTF-8 tables, for the test that each converts without loss.
std::span<const std::string_view> archiveMsgUtf8();
std::span<const std::string_view> unpackFailureMsgUtf8();
std::span<const std::string_view> memberProblemMsgUtf8();

}  // namespace quillon
