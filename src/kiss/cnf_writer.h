// Writes the left column of the set as a CNF, keeping the previous file as the .BAK backup.
#pragma once

#include <string>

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
    // Writes the whole new file to the temporary name (with the permissions
    // of the file it will replace); on failure nothing of it is left.
    bool writeTemporary(const std::string& output, const std::string& temporary);
    // Deletes the old backup, renames the old output to the backup and the
    // temporary file to the output.
    bool replaceOutput(const std::string& output, const std::string& backup,
                       const std::string& temporary);

    SetModel& set_;
    ConsolePort& console_;
    DosFiles& files_;
};

}  // namespace quillon
