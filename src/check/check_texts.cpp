// The texts of the CNF check: each finding's sentence and the summary, in Japanese and English.
#include "check/check_texts.h"

#include <array>
#include <cstddef>
#include <vector>

namespace quillon {

namespace {

struct Texts {
    std::string_view japanese;
    std::string_view english;
};

// In CheckMsg order.
constexpr std::array<Texts, static_cast<std::size_t>(CheckMsg::count)> kTexts{{
    {"セルファイル {1} がありません", "cel file {1} does not exist"},
    {"セルファイル {1} が読めません ({2})", "cel file {1} cannot be read ({2})"},
    {"セルファイル {1} はヘッダの示す長さより短いファイルです",
     "cel file {1} is shorter than its header says"},
    {"{1} はファイルではなく、セルや画像の名前でもありません (一部のビューアだけが知る部品?)",
     "{1} is no file, nor the name of a cel or picture (a part only some viewers know?)"},
    {"パレットファイル {1} がありません", "palette file {1} does not exist"},
    {"パレットファイル {1} が読めません ({2})", "palette file {1} cannot be read ({2})"},
    {"パレットファイル *{1} はありません (% 行は {2} 個)",
     "palette file *{1} is not named ({2} '%' lines)"},
    {"セル {1} の色を決めるパレットファイルがありません",
     "cel {1} needs a palette file and the CNF names none"},
    {"FKiSS が名前を挙げる #{1} のセルはありません", "FKiSS names object #{1}, which no cel has"},
    {"FKiSS が名前を挙げる \"{1}\" のセル行はありません",
     "FKiSS names cel \"{1}\", which no cel line names"},
    {"位置 {1} (オブジェクト {2}、セット {3}) が読めません",
     "position {1} (object {2}, set {3}) cannot be read"},
    {"$ の後のパレットグループ \"{1}\" が読めません",
     "palette group \"{1}\" after '$' cannot be read"},
    {"{1} は DOS の 8.3 形式の名前ではありません", "{1} is not a DOS 8.3 name"},
    {"{1} はディスク上では {2} です", "{1} is {2} on the disk"},
    {"オブジェクト {1} は 127 を超えています (古いビューアは 0-127 の 128 個まで)",
     "object {1} is above 127 (old viewers hold 128 objects, 0-127)"},
    {"オブジェクト {1} は 255 を超えています (256 個 0-255 までのビューアがあります)",
     "object {1} is above 255 (some viewers hold 256 objects, 0-255)"},
    {"セル {1} (オブジェクト {2}、セット {3}) は {4},{5} で画面 {6}x{7} の外に出ます",
     "cel {1} (object {2}, set {3}) at {4},{5} leaves the play field of {6}x{7}"},
    {"セル {1} はどのセットにもありません", "cel {1} is in no set"},
    {"行が {1} バイトあります (古いビューアは 255 バイトまで)",
     "line of {1} bytes (old viewers read 255)"},
    {"この行は {1}、ファイルは {2} です", "this line is {1}, the file {2}"},
    {"セット {1} のパレットグループ {2} は {3} の {4} 個のパレットを超えます",
     "set {1} uses palette group {2}, beyond the {4} palettes of {3}"},
    {"セル {1} はオブジェクト {2} に二度あります ({3} 行目にも)",
     "cel {1} is named twice in object {2} (line {3} too)"},
    {"この行は読まれません", "this line is not read"},
    {"エラー {1} 件、警告 {2} 件", "{1} errors, {2} warnings"},
    {"CNF が読めません ({1})", "the CNF cannot be read ({1})"},
    {"調べる CNF がありません", "no CNF to check here"},
    {"開けません", "it cannot be opened"},
    {"画像のヘッダが壊れています", "its picture header is damaged"},
    {"ヘッダの形式が分かりません", "its header is of no known kind"},
    {"パレットファイルの形式でないか、途中で切れています",
     "not a palette file of a known form, or cut short"},
    {"長すぎます", "it is too long"},
}};

}  // namespace

std::string checkText(CheckLanguage language, CheckMsg message,
                      std::span<const std::string_view> words) {
    const Texts& texts = kTexts[static_cast<std::size_t>(message)];
    const std::string_view text =
        language == CheckLanguage::english ? texts.english : texts.japanese;
    const std::span<const std::string_view> args = words;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "{n}" with one digit n of 1-9 stands for the n-th word.
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '1' &&
            text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < args.size()) out += args[n];
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

}  // namespace quillon
