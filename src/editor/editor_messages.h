// The editor's own texts on the message line, as constant data (UTF-8 in the source, CP932 in use).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quillon {

class Catalog;

// Every text the editor shows on the message line.
enum class EdMsg {
    kcfNotFound,
    kcfInvalidSuffix,
    moveAllLeftBeforeQuit,
    reallyQuit,
    saving,
    saveFailed,
    screenSizePrompt,
    newFileNamePrompt,
    outerColorPrompt,
    moveAllLeftBeforeRenumber,
    commentPrompt,
    objectNoPrompt,
    fixValuePrompt,
    renameFailed,
    chooseSetPrompt,
    setPositionPrefix,
    setPositionSuffix,
    showingSuffix,
    imageTooLargeSuffix,
    imageDamagedSuffix,
    imageUnavailableSuffix,
    textClashHint,
    ctrlK,
    ctrlQ,
    memoryPrefix,
    markPrompt,
    jumpPrompt,
    keywordPrompt,
    keywordIsPrefix,
    keywordIsSuffix,
    badKeyword,
    keptLinesPrefix,
    keptLinesSuffix,
    outputNameRefused,
    keptReferencesPrefix,
    keptReferencesSuffix,
    oldNumberReferencesPrefix,
    oldNumberReferencesSuffix,
    renamedAlsoPrefix,
    renamedAlsoMiddle,
    renamedAlsoSuffix,
    deleteUsedPrefix,
    deleteUsedSuffix,
    setViewSet,
    objectIsFixed,
    paletteFileIsPrefix,
    paletteFileIsSuffix,
    count
};

// The text in the run's language, in CP932 (the table converted once a run).
const std::string& edMsg(const Catalog& texts, EdMsg m);
// Every text as written in the source (UTF-8), in the order of EdMsg.
std::span<const std::string_view> edMsgUtf8();

}  // namespace quillon
