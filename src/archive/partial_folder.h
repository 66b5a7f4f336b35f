// The folder a set is written into before it takes its name beside the archive: made exclusively,
// locked while it is written, and removed at the next open when a kill left it.
#pragma once

#include <string>
#include <vector>

namespace quillon {

// How a move into place went.
enum class MoveResult { moved, taken, failed };

// One folder being written. It is made new (never an existing one) under a
// hidden name of its own beside the archive and locked for as long as the
// object lives; unless it was moved into place, the object removes it again.
class PartialFolder {
  public:
    PartialFolder() = default;
    ~PartialFolder();
    PartialFolder(const PartialFolder&) = delete;
    PartialFolder& operator=(const PartialFolder&) = delete;

    // Makes the folder ".STEM.unpacking-" and six more characters in the
    // folder `beside`; false when it cannot be made and locked.
    bool make(const std::string& beside, const std::string& stem);
    // Its host path.
    const std::string& path() const { return path_; }
    // Gives the folder the name `target` in one step, never over anything of
    // that name: taken when something has the name already.
    MoveResult moveTo(const std::string& target);

  private:
    std::string path_;
    int lock_ = -1;
    bool placed_ = false;
};

// Removes every folder that an unpack of an archive with this stem left
// beside it when it was killed (one that no running unpack holds locked) and
// returns their names, in name order.
std::vector<std::string> removeLeftoverFolders(const std::string& beside, const std::string& stem);

}  // namespace quillon
