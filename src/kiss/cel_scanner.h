// Builds a new set from the .CEL files of the current directory.
#pragma once

#include <vector>

#include "kiss/cnf_reader.h"
#include "kiss/start_options.h"

namespace quillon {

class CnfWriter;
class KissReport;
struct CelEntry;

class CelScanner {
  public:
    CelScanner(SetModel& set, KissReport& report, DosFiles& files, const StartOptions& options,
               CnfWriter& writer)
        : set_(set), report_(report), files_(files), options_(options), writer_(writer) {}

    // Fills the left column from the directory. No cel, and more than 128
    // cels (after the limit prompt), are returned for the fatal exit.
    // At the limit prompt "Y" writes the set as found, split cels matched
    // and joined. A directory of split cels only gives a left column of
    // those split cels, unmatched (object number 128). A run that ends at
    // one of the scan's questions ends the scan with nothing written.
    StepResult scan();

  private:
    // Says how many cel files were left out for a control byte in their
    // name and waits for a key; false when the run ended there.
    bool reportLeftOut(std::size_t leftOut);
    // Makes every split cel a member of the first independent cel whose
    // name (without extension) is its own less the '_'; one ',' per
    // comparison when `marks` is set.
    void matchSplitCels(const std::vector<CelEntry*>& independent,
                        const std::vector<CelEntry*>& split, bool marks);
    // Appends the split cels after the independent cels of the left column.
    void joinSplitList(const std::vector<CelEntry*>& split);

    SetModel& set_;
    KissReport& report_;
    DosFiles& files_;
    const StartOptions& options_;
    CnfWriter& writer_;
};

}  // namespace quillon
