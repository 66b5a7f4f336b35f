// One member header of an LZH archive, read from any of the header levels 0 to 3.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// The fields of a member header the unpacking needs.
struct LzhHeader {
    std::string method;            // five bytes, such as "-lh5-" or the folder method "-lhd-"
    std::uint64_t packedSize = 0;  // bytes of packed data after the header
    std::uint64_t size = 0;        // unpacked size
    std::uint16_t crc = 0;         // CRC-16 of the unpacked bytes
    int level = 0;
    std::string path;  // folder and file name as stored, folder marks (0xFF) turned into '/'
    std::optional<std::uint16_t> unixMode;  // file type and permissions, when the header has them
    std::size_t dataOffset = 0;             // where the packed data starts in the archive
    std::size_t next = 0;                   // where the next header starts
};

// What reading at a position found.
enum class LzhStep { header, end, broken };

// Reads the member header at `at` of the archive's bytes. The end is a zero
// byte or the end of the bytes. A header is broken when its method is not an
// LZH method, a size points outside the header or the archive, its level is
// unknown, or its checksum (levels 0 and 1) or header CRC (levels 2 and 3,
// when present) does not match.
LzhStep readLzhHeader(std::string_view archive, std::size_t at, LzhHeader& out);

// The CRC-16 of LZH archives (polynomial 0xA001, reflected, start 0).
std::uint16_t lzhCrc16(std::string_view bytes);

}  // namespace quillon
