// The texts of undo and redo on the message line, as constant data (UTF-8 in the source, CP932 in
// use).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "state/edit_history.h"

namespace quillon {

// What undo and redo tell.
enum class HistoryMsg {
    undoneSuffix,
    redoneSuffix,
    nothingToUndo,
    nothingToRedo,
    renameNotUndone,
    renameNotRedone,
    stepNotUndone,
    stepNotRedone,
    count
};

// The text in CP932, converted once.
const std::string& historyMsg(HistoryMsg m);
// What a step of the kind changed, for "... undone" (CP932).
const std::string& editKindName(EditKind kind);
// Every text as written in the source (UTF-8): the messages in the order of
// HistoryMsg, then the names in the order of EditKind.
std::span<const std::string_view> historyTextsUtf8();

}  // namespace quillon
