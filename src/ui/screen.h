// The editor's text screen: every drawing piece of the editing screen, built once.
#pragma once

#include "ui/cel_list_view.h"
#include "ui/column_separators.h"
#include "ui/function_key_bar.h"
#include "ui/line_editor.h"
#include "ui/prompt_line.h"
#include "ui/status_panel.h"

namespace quillon {

class Screen {
  public:
    // `mainBar`: the labels of the main level's function keys.
    Screen(ConsolePort& console, const SetModel& set, EditorState& state, const BarLabels& mainBar)
        : status(console, set, state),
          bar(console, state, mainBar),
          separators(console, state),
          prompt(console),
          list(console, state),
          lineEditor(console) {}
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Draws the editing screen over what the text screen shows: the status
    // panel, the main key bar, the separators, then both columns.
    void drawEditing();

    StatusPanel status;
    FunctionKeyBar bar;
    ColumnSeparators separators;
    PromptLine prompt;
    CelListView list;
    LineEditor lineEditor;
};

}  // namespace quillon
