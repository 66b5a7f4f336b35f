// The start-up's own texts as readable UTF-8, converted to CP932 once.
#include "app/app_texts.h"

#include <array>
#include <vector>

#include "platform/catalog/catalog.h"

namespace quillon {

namespace {

constexpr std::array<std::string_view, static_cast<std::size_t>(AppMsg::count)> kMessages = {
    "BGI driver Error",
    "間違ったパラメータが指定されています。",
    "カレントディレクトリ内にCNF fileが見つかりません。",
    "CELを検索中",
    "を読み込み中",
    "編集データをセーブしますか？[Y/N]",
    "KISS.CNF",
    "CNF fileがありません。",
    "を読み込みますか？[Y/N]",
    "が残っています。",
    "扱えない名前のCNF fileがあります。",
    " Dで削除",
    "を削除しました。",
};

// Every blank is a single-byte blank; the half-width katakana are single bytes in CP932.
constexpr std::array<std::string_view, 21> kUsage = {
    "",
    "QLON.EXE {- or /}[mode] {- or /}[option] ([CNF file 1]) ([CNF file 2])",
    "",
    "   [mode] : 無指定 ; Defult   ｶﾚﾝﾄﾃﾞｨﾚｸﾄﾘ内にCNF fileがなければ、New mode",
    "                              CNF fileがあれば、即 Edit modeに入る",
    "            e ; Edit          既にあるCNF file のコメント等の編集をする",
    "            n ; New           CNF file の有無にかかわらず、ｶﾚﾝﾄﾃﾞｨﾚｸﾄﾘにある",
    "                              CEL files から新しいCNF fileを作る",
    "                              [CNF file 1]の設定のみ有効で、出力CNFfile名を",
    "                              指定する。無指定ならばKISS.CNFに出力",
    "            h ; Help          オプション解説",
    "   [option] _ ; independent   *_.celを分割セルとして扱わない",
    "            @ ; ignor hidden  hidden属性のセルを無視する",
    "",
    "   [CNF file 1] : mode=d ;    無効なパラメータ",
    "                  mode=e ;    入力 CNF file",
    "                  mode=n ;    出力 CNF file",
    "   [CNF file 2] : mode=d ;    無効なパラメータ",
    "                  mode=e ;    出力 CNF file",
    "                  mode=n ;    無効なパラメータ",
    "",
};

}  // namespace

const std::string& appMsg(const Catalog& texts, AppMsg m) {
    return texts.table("app message", kMessages)[static_cast<std::size_t>(m)];
}

std::span<const std::string_view> appMsgUtf8() {
    return kMessages;
}

const std::vector<std::string>& usageLines(const Catalog& texts) {
    return texts.table("usage", kUsage);
}

std::span<const std::string_view> usageLinesUtf8() {
    return kUsage;
}

std::string_view bannerTitle() {
    return "**********  Quillon  ver.0.01   **********";
}

std::string_view bannerDate() {
    return "                                             [94.01.04]";
}

}  // namespace quillon
