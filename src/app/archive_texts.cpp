// The archive texts as readable UTF-8, converted to CP932 once.
#include "app/archive_texts.h"

#include <array>
#include <vector>

#include "platform/catalog/catalog.h"

namespace quillon {

namespace {

// Holds the Japanese wording for opening an archive in three tables and looks texts up by enum
// value. The lookups pass a whole table to the catalog under its own name, then index the result
// with the enumerator cast to an integer, so table order must match enum order. The UTF-8
// accessors bypass the catalog and expose the source tables.
constexpr std::array<std::string_view, static_cast<std::size_t>(ArchiveMsg::count)> kMessages = {
    "を展開中",
    "に展開しました。",
    "は展開済みです。そのまま使います。",
    " : ",
    "は前回の展開が途中で残したフォルダです。削除しました。",
    "は展開済みです。保存した作業をそのまま開きます。",
    "展開済みの",
    "を開きました（展開し直すには --unpack-again）",
};

// In UnpackFailure order.
constexpr std::array<std::string_view, 11> kFailures = {
    "",
    "書庫が見つかりません。",
    "書庫が通常のファイルではありません（フォルダ・パイプ・デバイス）。",
    "LZH・ZIPの書庫として読めません。壊れています。",
    "書庫のファイルが10000個を超えるため展開しません。",
    "展開すると256MBを超えるため展開しません。",
    "書庫にCNFもCELもありません。",
    "CNF・CEL・KCFが正しく展開できないため中止しました。",
    "展開先のフォルダを作れません。",
    "書庫を読むモジュールがインストールされていません : ",
    "書庫を読むモジュールを読み込めません : ",
};

// In MemberProblem order, one text a line.
// clang-format off
constexpr std::array<std::string_view, 7> kProblems = {
    "展開先の外を指す名前のため展開しません",
    "ファイル名にできない名前のため展開しません",
    "シンボリックリンクのため展開しません",
    "通常のファイルではないため展開しません",
    "同じ名前のファイルがあるため展開しません",
    "CRCエラー",
    "展開できません（未対応の圧縮法か壊れたデータ）",
};
// clang-format on

}  // namespace

const std::string& archiveMsg(const Catalog& texts, ArchiveMsg m) {
    // ArchiveMsg::memberSeparator has value 3, so it picks the fourth text, " : ".
    return texts.table("archive message", kMessages)[static_cast<std::size_t>(m)];
}

const std::string& unpackFailureMsg(const Catalog& texts, UnpackFailure f) {
    return texts.table("archive failure", kFailures)[static_cast<std::size_t>(f)];
}

const std::string& memberProblemMsg(const Catalog& texts, MemberProblem p) {
    // Unlike the failure table, this one has no empty first entry: value 0 is already a real
    // problem.
    return texts.table("archive problem", kProblems)[static_cast<std::size_t>(p)];
}

// The span stays valid all run, because it views a constexpr array with static storage.
std::span<const std::string_view> archiveMsgUtf8() {
    return kMessages;
}
std::span<const std::string_view> unpackFailureMsgUtf8() {
    return kFailures;
}
std::span<const std::string_view> memberProblemMsgUtf8() {
    return kProblems;
}

}  // namespace quillon
