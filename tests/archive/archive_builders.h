// Archives made in the tests: LZH built byte by byte at every header level, ZIP written by
// libarchive.
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "archive/lzh_header.h"

namespace quillon::testing {

// Little-endian bytes of a value.
inline std::string le(std::uint64_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

// One member of a crafted LZH archive, stored without packing by default.
struct LzhMember {
    std::string name;  // file name (level 0/1 base header, or extension 0x01 of level 2)
    std::string data;
    int level = 2;
    std::string method = "-lh0-";
    std::string folder;                     // extension 0x02 (levels 1, 2), 0xFF between parts
    std::optional<std::uint16_t> unixMode;  // extension 0x50
    std::optional<std::uint64_t> size64;    // extension 0x42: 64-bit sizes, this unpacked size
};

// The header and data of one member, as an archiver writes them.
inline std::string lzhEntry(const LzhMember& m) {
    const std::uint16_t crc = lzhCrc16(m.data);
    std::vector<std::string> ext;  // type byte and data
    if (m.level == 2 && !m.name.empty()) ext.push_back(std::string("\x01", 1) + m.name);
    if (m.level >= 1 && !m.folder.empty()) ext.push_back(std::string("\x02", 1) + m.folder);
    if (m.unixMode) ext.push_back(std::string("\x50", 1) + le(*m.unixMode, 2));
    if (m.size64) ext.push_back(std::string("\x42", 1) + le(m.data.size(), 8) + le(*m.size64, 8));
    // The chain: each extension followed by the size of the next one (0 at the end).
    std::string chain;
    std::uint64_t extBytes = 0;
    for (std::size_t i = 0; i < ext.size(); ++i) {
        const std::size_t nextSize = i + 1 < ext.size() ? ext[i + 1].size() + 2 : 0;
        chain += ext[i] + le(nextSize, 2);
        extBytes += ext[i].size() + 2;
    }
    const std::string firstSize = le(ext.empty() ? 0 : ext[0].size() + 2, 2);
    const std::string sizes = le(m.data.size() + (m.level == 1 ? extBytes : 0), 4) +
                              le(m.data.size(), 4) + le(0x2D8C4DEB, 4);
    if (m.level == 2) {
        std::string h =
            m.method + sizes + std::string(1, '\0') + '\x02' + le(crc, 2) + 'M' + firstSize + chain;
        return le(h.size() + 2, 2) + h + m.data;
    }
    std::string body = m.method + sizes + '\x20' + static_cast<char>(m.level) +
                       static_cast<char>(m.name.size()) + m.name + le(crc, 2);
    if (m.level == 1) body += std::string("M") + firstSize;
    unsigned sum = 0;
    for (char c : body) sum += static_cast<unsigned char>(c);
    return std::string(1, static_cast<char>(body.size())) + static_cast<char>(sum & 0xFF) + body +
           chain + m.data;
}

// A member by its fields, the later ones optional.
inline LzhMember lzh(std::string name, std::string data, int level = 2,
                     std::string method = "-lh0-", std::string folder = {},
                     std::optional<std::uint16_t> unixMode = std::nullopt) {
    LzhMember m;
    m.name = std::move(name);
    m.data = std::move(data);
    m.level = level;
    m.method = std::move(method);
    m.folder = std::move(folder);
    m.unixMode = unixMode;
    return m;
}

// A whole LZH archive with its end mark.
inline std::string lzhArchive(const std::vector<LzhMember>& members) {
    std::string out;
    for (const LzhMember& m : members) out += lzhEntry(m);
    return out + std::string(1, '\0');
}

// One member of a ZIP archive written by libarchive.
struct ZipMember {
    ZipMember(std::string n, std::string d, unsigned t = AE_IFREG, std::string link = {})
        : name(std::move(n)), data(std::move(d)), type(t), linkTarget(std::move(link)) {}
    std::string name;  // stored as these bytes
    std::string data;
    unsigned type;
    std::string linkTarget;
};

// Writes a ZIP archive, its data stored as it is; names are stored as given (raw bytes, no UTF-8
// flag unless libarchive sets it for valid UTF-8).
inline void writeZip(const std::string& path, const std::vector<ZipMember>& members) {
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_set_format_option(a, "zip", "compression", "store");
    archive_write_open_filename(a, path.c_str());
    for (const ZipMember& m : members) {
        archive_entry* e = archive_entry_new();
        archive_entry_copy_pathname(e, m.name.c_str());
        archive_entry_set_filetype(e, m.type);
        archive_entry_set_perm(e, m.type == AE_IFDIR ? 0755 : 0644);
        if (m.type == AE_IFLNK) archive_entry_copy_symlink(e, m.linkTarget.c_str());
        archive_entry_set_size(e, static_cast<la_int64_t>(m.data.size()));
        archive_write_header(a, e);
        if (!m.data.empty()) archive_write_data(a, m.data.data(), m.data.size());
        archive_entry_free(e);
    }
    archive_write_close(a);
    archive_write_free(a);
}

}  // namespace quillon::testing
