// The texts of undo and redo on the message line, as constant data (UTF-8 in the source, CP932 in
// use).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "state/edit_history.h"

namespace quillon {

class Catalog;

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

// The text in the run's language, in CP932 (the table converted once a run).
const std::string& historyMsg(const Catalog& texts, HistoryMsg m);
// What a step of the kind changed, for "... undone" (CP932).
const std::string& editKindName(const Catalog& texts, EditKind kind);
// Every text as written in the source (UTF-8): the messages in the order of
// HistoryMsg, then the names in the order of EditKind.
std::span<const std::string_view> historyTextsUtf8();

}  // namespace quillon
