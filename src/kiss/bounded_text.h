// A text field of the set model: CP932 bytes cut byte-wise at the field's maximum length.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillon {

// The bound of a field that holds its value whole: as long as the CNF line
// that gave it (the reader keeps lines whole).
inline constexpr std::size_t lineBytes = static_cast<std::size_t>(-1) / 2;

// Storing into a field cuts at its maximum length, byte-wise (the cut may
// fall between the two bytes of a double-byte character). This is the one
// place where that rule is applied.
template <std::size_t Max>
class BoundedText {
  public:
    static constexpr std::size_t maxLength = Max;

    BoundedText() = default;
    BoundedText(std::string_view s) { assign(s); }  // NOLINT: texts convert implicitly
    BoundedText& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    void assign(std::string_view s) { text_.assign(s.substr(0, Max)); }

    const std::string& str() const { return text_; }
    operator std::string_view() const { return text_; }  // NOLINT
    std::size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    char operator[](std::size_t i) const { return text_[i]; }
    // Replaces the byte at index i (0-based) if it exists.
    void setByte(std::size_t i, char c) {
        if (i < text_.size()) text_[i] = c;
    }
    bool operator==(const BoundedText&) const = default;
    bool operator==(std::string_view s) const { return text_ == s; }

  private:
    std::string text_;
};

}  // namespace quillon
