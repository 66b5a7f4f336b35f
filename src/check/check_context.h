// What every family of the CNF check looks at: the set as the editor reads it, its lines and files.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "check/cel_facts.h"
#include "check/finding.h"
#include "kiss/cnf_line_index.h"

namespace quillon {

class DosFiles;
class SetModel;

class CheckContext {
  public:
    CheckContext(const SetModel& theSet, const CnfLineIndex& theIndex,
                 const std::vector<std::string>& theLines, const DosFiles& theFiles,
                 const Catalog& theTexts, bool utf8)
        : set(theSet),
          index(theIndex),
          lines(theLines),
          files(theFiles),
          texts(theTexts),
          utf8_(utf8) {}

    const SetModel& set;
    const CnfLineIndex& index;
    const std::vector<std::string>& lines;  // every line of the file, whole
    const DosFiles& files;
    const Catalog& texts;
    Findings findings;

    // Adds a finding about a line.
    void add(std::uint32_t line, Severity severity, CheckMsg message,
             std::vector<std::string> words = {});
    // The text of a message in the check's language (a reason, say).
    std::string text(CheckMsg message) const { return checkText(texts, message); }
    // A text of the file (a name, a token) as UTF-8 for a finding.
    std::string word(std::string_view bytes) const;
    // A name the set holds (the program's CP932 text, as the reader made it
    // of a UTF-8 file too) as UTF-8 for a finding.
    std::string nameWord(std::string_view programText) const;
    // A name of the file's text as the set holds it, to compare with its names.
    std::string programName(std::string_view bytes) const;
    // The facts of a cel file, read once per name as DOS compares names.
    const CelFacts& cel(std::string_view name);
    // The palettes of a palette file: 0 when it does not read.
    int palettesOf(std::string_view name);

  private:
    bool utf8_;
    std::map<std::string, CelFacts> cels_;
    std::map<std::string, int> palettes_;
};

// True for a name with the extension of a cel or a picture file (.CEL, .GIF, .PNG, .JPG, .JPEG,
// .BMP). Today's viewer-editors also write cel lines for their own parts (a menu item, say)
// named with other extensions and standing for no file, and FKiSS quotes the names of sounds
// and texts as well as of cels.
bool isPictureName(std::string_view name);

// The families of findings, each over the whole set.
void findLineFindings(CheckContext& check);
void findCelFindings(CheckContext& check);
void findPaletteFileFindings(CheckContext& check);
void findPositionFindings(CheckContext& check);
void findFkissFindings(CheckContext& check);

}  // namespace quillon
