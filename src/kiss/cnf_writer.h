// Writes the left column of the set as a CNF, keeping the previous file as the .BAK backup.
#pragma once

namespace quillon {

class ConsolePort;
class DosFiles;
class SetModel;

class CnfWriter {
public:
    CnfWriter(SetModel& set, ConsolePort& console, DosFiles& files)
        : set_(set), console_(console), files_(files) {}

    // Writes SetModel::cnfOutputName; reports on the console. True when the
    // file was written (false also when nothing was to be written).
    bool save();

private:
    SetModel& set_;
    ConsolePort& console_;
    DosFiles& files_;
};

}  // namespace quillon
