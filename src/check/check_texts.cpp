// The texts of the CNF check: each finding's sentence and the summary, in Japanese and English.
#include "check/check_texts.h"

#include <array>
#include <cstddef>
#include <vector>

#include "platform/catalog/catalog.h"

namespace quillon {

namespace {

// In CheckMsg order: the program's own texts; other languages come from the catalog.
constexpr std::array<std::string_view, static_cast<std::size_t>(CheckMsg::count)> kTexts{
    "セルファイル {1} がありません",
    "セルファイル {1} が読めません ({2})",
    "セルファイル {1} はヘッダの示す長さより短いファイルです",
    "{1} はファイルではなく、セルや画像の名前でもありません (一部のビューアだけが知る部品?)",
    "パレットファイル {1} がありません",
    "パレットファイル {1} が読めません ({2})",
    "パレットファイル *{1} はありません (% 行は {2} 個)",
    "セル {1} の色を決めるパレットファイルがありません",
    "FKiSS が名前を挙げる #{1} のセルはありません",
    "FKiSS が名前を挙げる \"{1}\" のセル行はありません",
    "位置 {1} (オブジェクト {2}、セット {3}) が読めません",
    "$ の後のパレットグループ \"{1}\" が読めません",
    "{1} は DOS の 8.3 形式の名前ではありません",
    "{1} はディスク上では {2} です",
    "オブジェクト {1} は 127 を超えています (古いビューアは 0-127 の 128 個まで)",
    "オブジェクト {1} は 255 を超えています (256 個 0-255 までのビューアがあります)",
    "セル {1} (オブジェクト {2}、セット {3}) は {4},{5} で画面 {6}x{7} の外に出ます",
    "セル {1} はどのセットにもありません",
    "行が {1} バイトあります (古いビューアは 255 バイトまで)",
    "この行は {1}、ファイルは {2} です",
    "セット {1} のパレットグループ {2} は {3} の {4} 個のパレットを超えます",
    "セル {1} はオブジェクト {2} に二度あります ({3} 行目にも)",
    "この行は読まれません",
    "エラー {1} 件、警告 {2} 件",
    "CNF が読めません ({1})",
    "調べる CNF がありません",
    "開けません",
    "画像のヘッダが壊れています",
    "ヘッダの形式が分かりません",
    "パレットファイルの形式でないか、途中で切れています",
    "長すぎます",
};

}  // namespace

std::string checkText(const Catalog& texts, CheckMsg message,
                      std::span<const std::string_view> words) {
    const std::string_view text =
        texts.translate("check", kTexts[static_cast<std::size_t>(message)]);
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

std::span<const std::string_view> checkTextsUtf8() {
    return kTexts;
}

}  // namespace quillon
