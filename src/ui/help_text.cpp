// The texts of the ten help pages and their prompts, as written (UTF-8).
#include "ui/help_text.h"

#include <array>

namespace quillon::help_text {

namespace {

// clang-format off
// Page 1: the system: quit, save, undo and redo.
constexpr std::string_view kPage1[] = {
    "◎QLONシステム",
    "",
    "・終了：<F1>",
    "    終了時には必ずsaveの確認を行います。出力CNF file と同名のファイルは BAKと",
    "    renameします。",
    "    この時、全てのセルを左側に集めておいて下さい。",
    "",
    "・SAVE：<F2>",
    "    終了せずに編集結果を出力します。",
    "",
    "・元に戻す：<CTRL+U>",
    "    最後の変更を取り消し、カーソルを変更した場所へ戻します。SAVE後も戻せます。",
    "・やり直し：<CTRL+O>",
    "    取り消した変更をもう一度行います。新たに変更すると、やり直しはできません。",
};

// Page 2: set-wide settings.
constexpr std::string_view kPage2[] = {
    "◎KISS基本設定 ～ 編集中のKISS DATA全体の設定を行います。",
    "",
    "・画面サイズ指定：<F3>+<F1>",
    "    640,400のような形式で入力して下さい。",
    "",
    "・KCFファイル指定：<F3>+<F2>",
    "    col.kcfのような形式で入力して下さい。",
    "",
    "・最外部色指定：<F3>+<F3>",
    "    12のようにパレット番号で指定して下さい。",
    "",
    "・出力CNF file指定：<F3>+<F4>",
    "    kiss.cnfのようにしてして下さい。終了やSAVEではこのファイル名で編集結果を",
    "    出力します。",
    "",
    "・No整理：<F3>+<F10>",
    "    オブジェクト番号を配列順に振りなおします。この時、全てのセルを左側に集めて",
    "    おいて下さい。",
};

// Page 3: cel settings, first half.
constexpr std::string_view kPage3[] = {
    "◎CEL 基本設定（１） ～ 個々のセルの設定を変更します。",
    "",
    "・rename：<F4>+<F1>，<R>",
    "    hat.celのように、必ず拡張子まで含めて指定して下さい。",
    "",
    "・消去：<F4>+<F2>，<D>",
    "    出力時、rem文（行頭が;）として出力します。セルファイルを物理的にdeleteする",
    "    わけではありません。",
    "",
    "・復活：<F4>+<F3>，<U>",
    "    消去したセルを復活させます。",
    "",
    "・分割化：<F4>+<F4>，<S>",
    "    分割セルとします。オブジェクト番号を指定して下さい。（分割化とはオブジェ",
    "    クト番号を他のセルと共有することです。）",
    "",
    "・分割解除：<F4>+<F5>，<B>",
    "    分割状態を解除します。他と重ならないオブジェクト番号を指定して下さい。",
    "    （適当な番号が思いつかない場合は、とりあえず128などのKISSではありえない",
    "    　数を指定しておき、終了する前に番号を振りなおすとよいでしょう。）",
    "",
    "・固定値設定：<F4>+<F6>，<F>",
};

// Page 4: cel settings, second half.
constexpr std::string_view kPage4[] = {
    "◎CEL 基本設定（２） ～ 個々のセルの設定を変更します。",
    "",
    "・セットコンビネーション：Sモードにおいて、<0>～<9>",
    "",
    "・セットコンビネーションメモリからの複写：<F9>",
    "    現在のセルの同領域にコピーします。",
    "",
    "・セットコンビネーションメモリーへの記録：<SHIFT+F9>",
    "    現在のセルのセットコンビネーションをメモリにコピーします。",
    "",
    "・座標設定：<F4>+<F10>",
    "     0～9の各セットにおけるセルの初期座標を設定します。",
    "     ファンクションキーF1～F10に０～９のセット番号が表示されますので、編集した",
    "     いセットを選んで下さい。ESCキーで、このモードを終了します。",
    "     12,35などと指定します。未使用の場合は * です。",
    "",
    "・パレットファイル選択：<K>",
    "    % 行のパレットファイルの次のものをセルの *n とします（最後の次は最初）。",
};

// Page 5: cursor movement.
constexpr std::string_view kPage5[] = {
    "◎カーソル移動 ～ ブロックモード時も有効",
    "",
    "・上へ移動：<CTRL+E>",
    "・下へ移動：<CTRL+X>",
    "・上へページジャンプ：<CTRL+R>",
    "・下へページジャンプ：<CTRL+C>",
    "",
    "・先頭へジャンプ：<F6>+<F6>，<CTRL+W>",
    "・末尾へジャンプ：<F6>+<F7>，<CTRL+Z>",
    "",
    "・現在位置をマーク：<F5>+<F1～F5>，<CTRL+K>+<1～5>:",
    "",
    "・左列へ移動：<CTRL+A>",
    "・右列へ移動：<CTRL+F>",
    "",
    "（！）<F6>モードからは<ESC>で抜けます",
    "",
    "",
    "・カレントセルの表示位置移動（上）：<ROLL UP>",
    "・カレントセルの表示位置移動（下）：<ROLL DOWN>",
};

// Page 6: keyword search.
constexpr std::string_view kPage6[] = {
    "◎キーワード検索 ～ ブロックモード時も有効",
    "",
    "・キーワード設定：<F6>+<F10>",
    "    オブジェクト番号の検索：該当番号を数字で指定して下さい。ex. 20",
    "    CEL file名の検索：ファイル名を拡張子を含めて指定して下さい。",
    "                      .は必ず含めるようにして下さい。ex. hat.cel",
    "    キーワードは次回設定まで有効です。",
    "",
    "・上方へのキーワード検索：<F6>+<F8>,<F6>+<UP>",
    "・下方へのキーワード検索：<F6>+<F9>,<F6>+<DOWN>",
    "",
    "（！）<F6>モードからは<ESC>で抜けます",
};

// Page 7: block mode.
constexpr std::string_view kPage7[] = {
    "◎ブロックモード",
    "",
    "    範囲を指定し、左右列の間で移動を行うモードです。",
    "    指定領域は反転表示されます。",
    "    ブロックモード時においてもカーソル移動やジャンプ、検索は有効です。",
    "",
    "・ブロックモード ON/OFF：<F10>，<TAB>",
    "・指定領域の移動：<M>",
    "    ブロックモードで指定してある領域を反対側の列へ移動します。",
};

// Page 8: other functions.
constexpr std::string_view kPage8[] = {
    "◎その他の機能",
    "",
    "・セル表示：<RET>",
    "    カーソルを移動せず続けて押すと、表示位置を変更します。デフォルトの表示位置",
    "    は変りません。",
    "・セル表示位置変更：<F7>",
    "    セルを表示するデフォルトの位置を指定します。指定結果はファンクションキーの",
    "    左端に２文字の記号で表示します。（LU:左上，RU:右上，LL:左下，RL:右下）",
    "",
    "・マルチパレット変更：Pモードにおいて、<0>～<9>",
    "・アナログパレット輝度変更：<INS>",
    "",
    "・テキスト文字色の変更：<DEL>",
    "",
    "・画面初期化：<HOME･CLR>",
    "    グラフィック画面を含めて初期化します。",
    "・セット表示：<CTRL+V>",
    "    セット全体を表示します。<0>～<9>でセット選択、マウスや矢印キーでオブジェ",
    "    クトを移動します。<CTRL+V>か<ESC>で戻ります。",
};

// Page 9: what the digit keys do.
constexpr std::string_view kPage9[] = {
    "◎数字キーの機能選択",
    "",
    "    QLONでは数字キーで各セルのセットコンビネーション（どのセットで使用するか）",
    "    と、現在のグラフィック画面のマルチパレットのパレット変更を行います。",
    "",
    "    現在の機能は画面F5とF6の間に１文字の記号で表示します。",
    "        S：セットコンビネーション指定",
    "        P：マルチパレット変更",
    "        -：数字キーマスク（数字キーを押してもS/Pいずれも変更されません。）",
    "",
    "・数字キーの機能選択：<F8>，<SHIFT+HOME･CLR>",
};

// Page 10: keys of text input.
constexpr std::string_view kPage10[] = {
    "◎文字（数字）入力時の操作",
    "",
    "    各入力文字列の形式（カンマや数字）はチェックしていないので、注意して下さい",
    "    上書きモードはありません。",
    "",
    "・入力終了：<RET>",
    "・入力中止：<ESC>",
    "    結果は反映されません。",
    "",
    "・入力行消去：<CTRL+Y>",
    "・バックスペース：<BS>",
    "・１文字消去：<DEL>",
    "",
    "・ヒストリ－呼出：<UP>,<DOWN>",
    "    コメント入力，ファイル名入力など、一部ヒストリーの効くものがあります。",
};

// Index page - 1 holds page page, so the order here must follow the numbering that the F1-F10 rows
// of the help mode and kClosingPrompts use. Spans are stored because the pages differ in length:
// page 7 has 9 lines, page 3 has 22. They point into constexpr arrays that last the whole program,
// so they never dangle. An entry too many does not compile, but a missing one leaves an empty span
// at the end without an error. HelpPages::show ends each line with a new line in a 23-row window,
// so the 22 lines of page 3 already bring the cursor to the last row.
constexpr std::array<std::span<const std::string_view>, pageCount> kPages = {
    kPage1, kPage2, kPage3, kPage4, kPage5, kPage6, kPage7, kPage8, kPage9, kPage10,
};

// Shown on the prompt line while a page is on screen.
constexpr std::array<std::string_view, pageCount> kClosingPrompts = {
    "ヘルプ ～ システム",
    "ヘルプ ～ ＫＩＳＳ設定",
    "ヘルプ ～ ＣＥＬ（１）",
    "ヘルプ ～ ＣＥＬ（２）",
    "ヘルプ ～ カーソル移動",
    "ヘルプ ～ 検索",
    "ヘルプ ～ ブロックモード",
    "ヘルプ ～ その他の機能",
    "ヘルプ ～ 数字キーの機能",
    "ヘルプ ～ 文字入力時のキー",
};
// clang-format on

}  // namespace

// Lines of page 1-10; none for any other number.
std::span<const std::string_view> lines(int page) {
    // The test comes before the cast because the index is unsigned: page 0 would give -1, which
    // turns into a huge std::size_t, and page 11 would give index 10, one past the end.
    // std::array's operator[] is not required to catch either. The empty span returned instead
    // makes a loop over the lines run zero times.
    if (page < 1 || page > pageCount) return {};
    // Only a pointer and a length are copied, not the text, and the result stays valid for the
    // whole run. Page 3 gives index 2, the span over kPage3. The lines are still UTF-8 here;
    // HelpPages::lines passes them through the catalog to get the CP932 form that is written to
    // the console.
    return kPages[static_cast<std::size_t>(page - 1)];
}

// Closing prompt of page 1-10; empty for any other number.
std::string_view closingPrompt(int page) {
    // The same range test as in lines(), needed for the same cast. The view returned has size 0
    // and a null data(), so a caller must go by its size and not read it as a C string.
    if (page < 1 || page > pageCount) return {};
    // Page 10 gives index 9, the last prompt. HelpPages::closingPrompt applies the same page - 1
    // to the converted table, so both pick the same prompt for a page.
    return kClosingPrompts[static_cast<std::size_t>(page - 1)];
}

// Every closing prompt, in page order.
std::span<const std::string_view> closingPrompts() {
    // The array turns into a span of pageCount views over static storage. HelpPages::closingPrompt
    // hands this whole span to the catalog as one table and then takes element page - 1 of the
    // result, so a prompt moved within kClosingPrompts would appear under another page.
    return kClosingPrompts;
}

}  // namespace quillon::help_text
