// The texts of the ten help pages and their prompts, as written in the source (UTF-8).
#pragma once

#include <span>
#include <string_view>

namespace quillon::help_text {

inline constexpr int pageCount = 10;
// Widest line and longest page the 23-row help window takes without scrolling.
inline constexpr int maxLineWidth = 78;
inline constexpr int maxPageLines = 22;

// The prompt of the help mode, shown while it waits for a page choice.
inline constexpr std::string_view selectPrompt =
    "参照するヘルプをファンクションキーで指定して下さい。";

// Lines of page 1-10 (a blank line is empty); none for any other number.
std::span<const std::string_view> lines(int page);
// Closing prompt of page 1-10; empty for any other number.
std::string_view closingPrompt(int page);
// Every closing prompt, in page order.
std::span<const std::string_view> closingPrompts();

}  // namespace quillon::help_text
