// The program's English catalog for tests that read what the program says in English.
#include "support/english_texts.h"

namespace quillon::test {

const Catalog& englishTexts() {
    static const Catalog catalog = [] {
        Catalog c;
        c.loadLanguage("en");
        return c;
    }();
    return catalog;
}

}  // namespace quillon::test
