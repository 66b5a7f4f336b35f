// Ten previous inputs of one kind, newest first.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillon {

class InputHistory {
  public:
    static constexpr int size = 10;

    // A new history: ten empty entries.
    static InputHistory create() { return InputHistory(); }
    // Entries 1-9 move down to 2-10 (entry 10 is lost); s becomes entry 1.
    void push(std::string_view s);
    // Entry k, 1-10.
    const std::string& entry(int k) const { return entries_[k - 1]; }

  private:
    std::array<std::string, size> entries_{};
};

}  // namespace quillon
