// The program's English catalog for tests that read what the program says in English.
#pragma once

#include "platform/catalog/catalog.h"

namespace quillon::test {

// The English catalog the program carries, loaded once for the test program.
const Catalog& englishTexts();

}  // namespace quillon::test
