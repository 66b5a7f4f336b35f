// Builds a new set from the .CEL files of the current directory.
#pragma once

#include "kiss/cnf_reader.h"
#include "kiss/start_options.h"

namespace quillon {

class CnfWriter;

class CelScanner {
public:
    CelScanner(SetModel& set, ConsolePort& console, DosFiles& files, const StartOptions& options,
               CnfWriter& writer)
        : set_(set), console_(console), files_(files), options_(options), writer_(writer) {}

    // Fills the left column from the directory. No cel, and more than 128
    // cels (after the limit prompt), are returned for the fatal exit.
    StepResult scan();

private:
    SetModel& set_;
    ConsolePort& console_;
    DosFiles& files_;
    const StartOptions& options_;
    CnfWriter& writer_;
};

}  // namespace quillon
