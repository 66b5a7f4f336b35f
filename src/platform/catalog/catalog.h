// A catalog of the program's texts in one language: each readable source text (Japanese, UTF-8)
// with its translation, read from the compiled form of a translator's .po file.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// The Japanese texts are the program's own: a catalog without entries (the
// default) gives every text as written in the source. A run holds one
// catalog (owned by the program) and every text table is looked up in it; a
// table is translated and converted to CP932 once a run.
class Catalog {
  public:
    Catalog() = default;
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;
    Catalog(Catalog&&) = default;
    Catalog& operator=(Catalog&&) = default;

    // Reads a compiled catalog (the GNU .mo form msgfmt writes, either byte
    // order); false, and the catalog left empty, when the bytes are not one.
    bool load(std::span<const std::uint8_t> mo);
    // The catalog of a language the program carries ("en"); false when it
    // carries none of that name. "ja" is the empty catalog.
    bool loadLanguage(std::string_view language);

    // The translation of a source text in its context (the table it belongs
    // to), or the source text itself when the catalog has none.
    std::string_view translate(std::string_view context, std::string_view source) const;
    // A whole table of source texts, translated and converted to CP932, once:
    // later calls with the same table give the same vector.
    const std::vector<std::string>& table(std::string_view context,
                                          std::span<const std::string_view> source) const;
    // The number of translations held.
    std::size_t size() const { return entries_.size(); }
    // Every translation held, by its key: the context, the byte 0x04, the source text.
    const std::map<std::string, std::string, std::less<>>& entries() const { return entries_; }

  private:
    std::map<std::string, std::string, std::less<>> entries_;  // "context\x04source" -> text
    // Converted tables by the address of their first source text.
    mutable std::map<const std::string_view*, std::vector<std::string>> tables_;
};

// The catalogs the program was built with, compiled from po/*.po.
struct EmbeddedCatalog {
    std::string_view language;  // the .po file's name: "en"
    std::span<const std::uint8_t> mo;
};
std::span<const EmbeddedCatalog> embeddedCatalogs();

}  // namespace quillon
