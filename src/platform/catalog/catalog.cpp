// A catalog of the program's texts in one language: each readable source text (Japanese, UTF-8)
// with its translation, read from the compiled form of a translator's .po file.
#include "platform/catalog/catalog.h"

#include "platform/charset/cp932.h"

namespace quillon {

namespace {

// The first word of a compiled catalog, as written on a little- or big-endian machine.
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;
// The byte between a context and its source text in a compiled catalog's keys.
constexpr char kContextEnd = '\x04';

// Reads the 32-bit words of the file in its own byte order.
class Words {
  public:
    Words(std::span<const std::uint8_t> bytes, bool big) : bytes_(bytes), big_(big) {}
    // The word at the byte offset; false when it lies outside the file.
    bool at(std::uint64_t offset, std::uint32_t& out) const {
        if (offset + 4 > bytes_.size()) return false;
        const std::uint8_t* p = bytes_.data() + offset;
        out = big_ ? (std::uint32_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3]
                   : (std::uint32_t{p[3]} << 24) | (p[2] << 16) | (p[1] << 8) | p[0];
        return true;
    }
    // The string of a table entry (length, offset) at `entry`; false when it lies outside.
    bool string(std::uint64_t entry, std::string_view& out) const {
        std::uint32_t length = 0, offset = 0;
        if (!at(entry, length) || !at(entry + 4, offset)) return false;
        if (std::uint64_t{offset} + length > bytes_.size()) return false;
        out = std::string_view(reinterpret_cast<const char*>(bytes_.data()) + offset, length);
        return true;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    bool big_;
};

}  // namespace

bool Catalog::load(std::span<const std::uint8_t> mo) {
    entries_.clear();
    tables_.clear();
    if (mo.size() < 28) return false;
    std::uint32_t first = 0;
    if (!Words(mo, false).at(0, first) || (first != kMagic && first != kMagicSwapped)) {
        return false;
    }
    const Words words(mo, first == kMagicSwapped);
    std::uint32_t count = 0, originals = 0, translations = 0;
    if (!words.at(8, count) || !words.at(12, originals) || !words.at(16, translations)) {
        return false;
    }
    std::map<std::string, std::string, std::less<>> read;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view key, text;
        if (!words.string(originals + std::uint64_t{i} * 8, key) ||
            !words.string(translations + std::uint64_t{i} * 8, text)) {
            return false;
        }
        if (key.empty() || text.empty()) continue;  // the header, and untranslated entries
        read.emplace(key, text);
    }
    entries_ = std::move(read);
    return true;
}

bool Catalog::loadLanguage(std::string_view language) {
    if (language == "ja") {
        entries_.clear();
        tables_.clear();
        return true;
    }
    for (const EmbeddedCatalog& c : embeddedCatalogs()) {
        if (c.language == language) return load(c.mo);
    }
    return false;
}

std::string_view Catalog::translate(std::string_view context, std::string_view source) const {
    if (entries_.empty() || source.empty()) return source;
    std::string key;
    key.reserve(context.size() + 1 + source.size());
    key.append(context).push_back(kContextEnd);
    key.append(source);
    const auto it = entries_.find(key);
    return it == entries_.end() ? source : std::string_view(it->second);
}

const std::vector<std::string>& Catalog::table(std::string_view context,
                                               std::span<const std::string_view> source) const {
    const auto it = tables_.find(source.data());
    if (it != tables_.end()) return it->second;
    std::vector<std::string_view> texts;
    texts.reserve(source.size());
    for (const std::string_view s : source) texts.push_back(translate(context, s));
    return tables_.emplace(source.data(), cp932::convertTable(texts)).first->second;
}

}  // namespace quillon
