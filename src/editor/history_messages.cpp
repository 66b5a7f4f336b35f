// The texts of undo and redo on the message line, as constant data.
#include "editor/history_messages.h"

#include <array>
#include <vector>

#include "platform/catalog/catalog.h"

namespace quillon {

namespace {

constexpr auto kMessages = static_cast<std::size_t>(HistoryMsg::count);
constexpr auto kKinds = static_cast<std::size_t>(EditKind::count);

// The messages in the order of HistoryMsg, then the names in the order of EditKind.
constexpr std::array<std::string_view, kMessages + kKinds> kUtf8 = {
    "を元に戻しました。",
    "をやり直しました。",
    "元に戻す変更はありません。",
    "やり直す変更はありません。",
    "ファイルの名前を戻せないため、元に戻せません。",
    "ファイルの名前を変えられないため、やり直せません。",
    "セルの並びが変わっているため、元に戻せません。",
    "セルの並びが変わっているため、やり直せません。",
    "オブジェクト番号の変更",
    "分割化",
    "固定値の変更",
    "セット組合せの変更",
    "座標の変更",
    "コメントの変更",
    "画面サイズの変更",
    "最外部色の変更",
    "KCFファイルの変更",
    "パレット番号の変更",
    "消去",
    "復活",
    "rename",
    "指定領域の移動",
    "No整理",
    "セルの移動",
};

// The whole table in the run's language and CP932, converted on first use and kept for the run.
const std::vector<std::string>& table(const Catalog& texts) {
    return texts.table("history message", kUtf8);
}

}  // namespace

const std::string& historyMsg(const Catalog& texts, HistoryMsg m) {
    return table(texts)[static_cast<std::size_t>(m)];
}

const std::string& editKindName(const Catalog& texts, EditKind kind) {
    return table(texts)[kMessages + static_cast<std::size_t>(kind)];
}

std::span<const std::string_view> historyTextsUtf8() {
    return kUtf8;
}

}  // namespace quillon
