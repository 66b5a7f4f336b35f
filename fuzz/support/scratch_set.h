// A scratch set for whole runs of the program: its folder, the files around it, and the checks
// that a run lost no user file and changed nothing outside the folder.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::fuzz {

// A temporary tree: the set folder `SET` and, beside it, files and a folder
// of the user's that no run may change. Removed with the object.
class ScratchSet {
  public:
    ScratchSet();
    ~ScratchSet();
    ScratchSet(const ScratchSet&) = delete;
    ScratchSet& operator=(const ScratchSet&) = delete;

    // The set folder (absolute).
    const std::string& folder() const { return folder_; }

    // Empties the set folder and writes the set: its cels (listed and not),
    // the KCF, a subfolder, and `cnf` as KISS.CNF (no CNF when empty).
    void reset(std::string_view cnf);

    // The CNF of the set as reset writes it for keys to edit.
    static std::string_view setCnf();

    // Aborts, saying why, when something beside the set folder changed or
    // the bytes of a cel or of the KCF are in no file of the folder any more.
    void checkAfterRun() const;

  private:
    // Every entry below the top folder but outside the set folder: its kind, mode and bytes.
    std::map<std::string, std::string> outsideState() const;

    std::string top_;
    std::string folder_;
    std::map<std::string, std::string> outside_;
};

}  // namespace quillon::fuzz
