// The editor's own texts on the message line, as constant data (UTF-8 in the source, CP932 in use).
#include "editor/editor_messages.h"

#include <array>
#include <vector>

#include "platform/catalog/catalog.h"

namespace quillon {

namespace {

// In the order of EdMsg.
constexpr std::array<std::string_view, static_cast<std::size_t>(EdMsg::count)> kUtf8 = {
    "KCFfileが見つかりません。",
    "が不正です。（存在しないor異常な形式）",
    "終了時には全てのセルデータを左列に移動して下さい。",
    "本当に終了しますか？",
    "CNFをセーブします。",
    "ファイルエラーのため、CNF fileを出力できませんでした",
    "画面サイズを入力して下さい。",
    "新しいファイル名を入力して下さい。",
    "最外部色番号を入力して下さい。",
    "全てのセルを左列に移動してください",
    "コメントを入力して下さい。",
    "オブジェクト番号を入力して下さい。",
    "固定値を入力して下さい。",
    "リネームに失敗しました。",
    "編集するセット番号をﾌｧﾝｸｼｮﾝｷｰで指定して下さい。",
    "セット ",
    " の座標を入力して下さい。",
    "を表示中...",
    "を表示できません。（画像が大きすぎます）",
    "を表示できません。（画像ファイルが壊れています）",
    "を表示できません。（画像を読むライブラリがありません）",
    "文字が読みにくいときは DEL で文字の色を変えられます。",
    "^K",
    "^Q",
    "Memory",
    "現在の位置を記憶するメモリー番号を指定して下さい。",
    "ジャンプ先のメモリー番号をﾌｧﾝｸｼｮﾝｷｰで指定して下さい。",
    "検索文字列・オブジェクト番号は？",
    "ｷｰﾜｰﾄﾞは ",
    " です。",
    "ｷｰﾜｰﾄﾞが正しくありません。",
    "FKiSS 等の ",
    " 行はそのまま保存します。",
    "その名前は出力CNF fileにできません。",
    "セルのないオブジェクトを指す FKiSS の参照 ",
    " 個はそのままです。",
    "元のオブジェクト番号を指す FKiSS の参照が ",
    " 個残っています。",
    "FKiSS の参照 ",
    " 個と他の CNF file ",
    " 個の名前も変更しました。",
    "このセルを使う FKiSS の行が ",
    " 行あります。削除しますか？",
    "セット",
    "は固定されています。",
    "パレットファイルは ",
    " です。",
};

}  // namespace

// The catalog converts the table on first use and keeps it for the run.
const std::string& edMsg(const Catalog& texts, EdMsg m) {
    return texts.table("editor message", kUtf8)[static_cast<std::size_t>(m)];
}

std::span<const std::string_view> edMsgUtf8() {
    return kUtf8;
}

}  // namespace quillon
