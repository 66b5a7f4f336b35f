// The messages of the set's files as readable UTF-8, converted to CP932 once.
#include "kiss/kiss_messages.h"

#include <array>
#include <vector>

#include "platform/catalog/catalog.h"

namespace quillon {

namespace {

// The order must match KissMsg, whose value is the index: syntaxError is 2 and takes the third
// text. One text too few still compiles and leaves an empty view at the end, while one too many
// does not compile.
constexpr std::array<std::string_view, static_cast<std::size_t>(KissMsg::count)> kMessages = {
    "IN_CNF file がありません。",
    "ファイルエラーです。",
    "行目に文法エラーあり",
    "画面サイズ指定の()が閉じていません",
    "マーク番号指定が間違っています。",
    "行を無視します。",
    "固定値指定が間違っています。",
    "固定値を0に設定します。",
    "データは変更されていないので、saveしません。",
    "ファイルエラーのため、CNF fileを出力できませんでした",
    "ディレクトリー内に*.CELがありません。",
    "CEL数が KISS224c の仕様を越えています。",
    "を出力して終了しますか？[Y/N]",
    "処理を中止します。",
    "名前に制御文字を含むCEL fileを",
    "個除外しました。 [push any key]",
    "CNF fileをセーブしなかったので、リネームを元に戻しました。",
    "ファイルエラーのため、リネームを元に戻せませんでした。",
};

}  // namespace

// Both texts begin with 行, so the number runs straight into them.
bool followsLineNumber(KissMsg m) {
    return m == KissMsg::syntaxError || m == KissMsg::lineIgnored;
}

// KissMsg::count is no message and would index past the end.
const std::string& kissMsg(const Catalog& texts, KissMsg m) {
    return texts.table("kiss message", kMessages)[static_cast<std::size_t>(m)];
}

std::span<const std::string_view> kissMsgUtf8() {
    return kMessages;
}

}  // namespace quillon
