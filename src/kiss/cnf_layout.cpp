// The layout of a CNF as written.
#include "kiss/cnf_layout.h"

#include <algorithm>

#include "kiss/cnf_syntax.h"
#include "kiss/set_model.h"

namespace quillon::cnf_layout {

// Gives 1 + 39 * 2 = 79 characters. The reader compares its first and third line with this exact
// text, so a change here makes it keep the header of files already written as ordinary comment
// lines.
std::string ruleLine() {
    std::string s = ";";
    for (int i = 0; i < 39; ++i) s += "-=";
    return s;
}

namespace {

// Appends a line and its line end.
void addLine(std::string& out, std::string_view line) {
    out += line;
    out += lineEnd;
}

}  // namespace

std::string positionToken(std::string_view position) {
    if (cnf_syntax::isPositionToken(position)) return std::string(position);
    std::string token;
    for (char c : position) {
        if (cnf_syntax::isPositionByte(c) || c == '-') token += c;
    }
    return cnf_syntax::isPosition(token) ? token : "*";
}

// A group without digits gives an empty token; its record then starts with "$ ".
std::string paletteGroupToken(std::string_view group) {
    std::string token;
    for (char c : group) {
        if (cnf_syntax::isDigit(c)) token += c;
    }
    return token;
}

std::string celLine(const CelEntry& cel) {
    std::string s;
    if (cel.isDeleted()) s += ';';
    s += '#';
    s += std::to_string(cel.objectNo);
    if (cel.fixValue != 0) {
        s += '.';
        s += std::to_string(cel.fixValue);
    }
    s += '\t';
    s += cel.name.str();
    // Fills short names only; a longer one is written whole.
    if (cel.name.size() < 12) s.append(12 - cel.name.size(), ' ');
    // A marked cel gets its " *0" written out; an unmarked one with palette file 0 gets nothing.
    if (cel.paletteMarked || cel.paletteFile != 0) {
        s += " *";
        s += std::to_string(cel.paletteFile);
    }
    if (!cel.otherTokens.empty()) {
        s += ' ';
        s += cel.otherTokens;
    }
    s += " : ";
    s += cel.setFlags.str();
    if (!cel.otherSetTokens.empty()) {
        s += ' ';
        s += cel.otherSetTokens;
    }
    s += ';';
    s += cel.comment.str();
    return s;
}

std::string setRecord(const SetModel& set, int setIndex) {
    const std::string group =
        paletteGroupToken(set.paletteGroups[static_cast<std::size_t>(setIndex)]);
    std::string out = "$" + group + " ";
    // Characters on the current line so far: '$', the group and the blank.
    std::size_t count = group.size() + 2;
    std::string token = positionToken(set.positions.at(0, setIndex));
    const int objects = std::max(PositionTable::objects, set.positions.rows());
    // Looks one token ahead so that the break is decided before the next token is written; the
    // last token is left for after the loop and gets no blank behind it.
    for (int o = 0; o < objects - 1; ++o) {
        out += token;
        out += ' ';
        count += token.size() + 1;
        std::string nextToken = positionToken(set.positions.at(o + 1, setIndex));
        // The blank after the token counts too: at 71 characters a token of 7 still fits (79), at
        // 72 it goes to a new line (80).
        if (count + nextToken.size() + 1 >= lineLimit) {
            out += lineEnd;
            // The reader takes a line as a continuation of the record only when it begins with a
            // blank.
            out += ' ';
            count = 1;
        }
        token = std::move(nextToken);
    }
    out += token;
    out += lineEnd;
    return out;
}

namespace {

// The whole file, the screen size written as `screenSize`.
std::string layoutText(const SetModel& set, std::string_view outputName,
                       std::string_view screenSize) {
    const std::string rule = ruleLine();
    std::string out;
    auto addLines = [&out](const KeptLines& lines) {
        for (const std::string& line : lines) addLine(out, line);
    };
    // The tail of a '%' line belongs to its palette file.
    auto paletteTail = [&set](std::size_t i) {
        return i < set.paletteTails.size() ? set.paletteTails[i] : std::string();
    };
    addLine(out, rule);
    // The reader knows its own header by the ';' and five blanks between two rules.
    addLine(out, std::string(";     ") + std::string(outputName));
    addLine(out, rule);
    addLine(out, "");
    addLines(set.headLines);
    // Only the header lines the set has: a file that had no size line, say,
    // gains none.
    const HeaderLines& header = set.headerLines;
    if (header.screenSize) addLine(out, "(" + std::string(screenSize) + ")" + set.screenSizeTail);
    if (header.palette)
        addLine(out, "%" + set.kcfName.str() + (set.paletteFiles.empty() ? "" : paletteTail(0)));
    // The further palette files, in their order: the cels' "*n" count them.
    for (std::size_t i = 1; i < set.paletteFiles.size(); ++i)
        addLine(out, "%" + set.paletteFiles[i] + paletteTail(i));
    // No ']' is added: the reader leaves one in the colour or its tail.
    if (header.outerColor) addLine(out, "[" + set.outerColor.str() + set.outerColorTail);
    addLine(out, "");
    addLine(out, "");
    for (const CelEntry* e = set.columns[0].first; e != nullptr; e = e->next) {
        addLines(e->linesAbove);
        addLine(out, celLine(*e));
    }
    addLine(out, "");
    addLine(out, "");
    // Every set gets a record, even an unused one: the reader numbers records by counting '$'
    // lines, so a skipped one would shift those after it.
    for (int s = 0; s < PositionTable::sets; ++s) {
        addLines(set.linesAboveSet[static_cast<std::size_t>(s)]);
        out += setRecord(set, s);
    }
    // Records past the tenth are among these lines, so they must follow the set records.
    addLines(set.trailingLines);
    addLine(out, "");
    return out;
}

}  // namespace

std::string fileText(const SetModel& set, std::string_view outputName) {
    return layoutText(set, outputName, set.screenSize);
}

// With an empty size, fileText would write "()" here.
std::string savedFileText(const SetModel& set, std::string_view outputName) {
    return layoutText(
        set, outputName,
        set.screenSize.empty() ? defaultScreenSize : std::string_view(set.screenSize));
}

}  // namespace quillon::cnf_layout
