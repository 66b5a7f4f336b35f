// The texts of the CNF check: each finding's sentence and the summary, in Japanese and English.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quillon {

class Catalog;

// What a finding says; its text holds {1}, {2}... for the finding's words.
enum class CheckMsg {
    celMissing,           // {1} cel file
    celUnreadable,        // {1} cel file, {2} why
    celShort,             // {1} cel file
    notACel,              // {1} name (no file, and not the name of a cel or picture file)
    paletteMissing,       // {1} palette file
    paletteUnreadable,    // {1} palette file, {2} why
    paletteChoice,        // {1} *n, {2} palette files the CNF names
    noPaletteFile,        // {1} cel file (a palette cel, and the CNF names no palette file)
    objectRefMissing,     // {1} object number
    celRefMissing,        // {1} cel name
    badPosition,          // {1} token, {2} object, {3} set
    badGroup,             // {1} the text after '$'
    notDosName,           // {1} name
    caseDiffers,          // {1} name in the CNF, {2} name on the disk
    objectAbove127,       // {1} object
    objectAbove255,       // {1} object
    outsidePlayField,     // {1} cel, {2} object, {3} set, {4} x, {5} y, {6} width, {7} height
    inNoSet,              // {1} cel
    longLine,             // {1} bytes
    mixedEncoding,        // {1} this line's encoding, {2} the file's
    groupBeyondPalettes,  // {1} set, {2} group, {3} palette file, {4} palettes it holds
    celTwiceInObject,     // {1} cel, {2} object, {3} the line it stood on first
    lineIgnored,          // (a line the reader ignores)
    summary,              // {1} errors, {2} warnings
    unreadableCnf,        // {1} why
    noCnf,                // (no CNF to check in the folder)
    // Why a file does not read (the {2} of celUnreadable and paletteUnreadable, {1} of
    // unreadableCnf).
    whyCannotOpen,
    whyPictureHeader,
    whyUnknownHeader,
    whyPaletteForm,
    whyTooLong,
    count
};

// The words "error" and "warning" of the compilers' form (English in both languages,
// so that editors that read the form find them).
inline constexpr std::string_view kErrorWord = "error";
inline constexpr std::string_view kWarningWord = "warning";

// The text of a finding in the run's language (UTF-8), its {n} filled with the words in order.
std::string checkText(const Catalog& texts, CheckMsg message,
                      std::span<const std::string_view> words = {});
// Every finding's text as written in the source (Japanese, UTF-8), in CheckMsg order.
std::span<const std::string_view> checkTextsUtf8();

}  // namespace quillon
