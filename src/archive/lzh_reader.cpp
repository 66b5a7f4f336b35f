// LZH members: the listing from the headers, the data through liblhasa's decoders with their
// CRC-16.
#include "archive/lzh_reader.h"

#include <lhasa.h>

#include <algorithm>
#include <cstring>

namespace quillon {

namespace {

// The Unix file types of a mode.
constexpr std::uint16_t kTypeMask = 0xF000;
constexpr std::uint16_t kRegular = 0x8000;
constexpr std::uint16_t kDirectory = 0x4000;
constexpr std::uint16_t kLink = 0xA000;

// The packed data the decoder pulls from.
struct PackedSource {
    std::string_view data;
    std::size_t at = 0;
};

// liblhasa's read callback: the next piece of the member's packed data.
size_t pullPacked(void* buf, size_t len, void* user) {
    auto* src = static_cast<PackedSource*>(user);
    const std::size_t n = std::min(len, src->data.size() - src->at);
    std::memcpy(buf, src->data.data() + src->at, n);
    src->at += n;
    return n;
}

}  // namespace

bool looksLikeLzh(std::string_view b) {
    return b.size() >= 22 && b[2] == '-' && b[6] == '-' && (b[3] == 'l' || b[3] == 'p');
}

bool LzhReader::open(const std::string& hostPath) {
    if (!file_.open(hostPath)) return false;
    bytes_ = file_.bytes();
    return true;
}

MemberKind LzhReader::kindOf(const LzhHeader& h) {
    const bool folderMethod = h.method == "-lhd-";
    if (h.unixMode) {
        const std::uint16_t type = *h.unixMode & kTypeMask;
        if (type == kLink) return MemberKind::link;
        if (type != 0 && type != kRegular && type != kDirectory) return MemberKind::special;
    }
    // A link written without its mode still has the "name|target" form.
    if (folderMethod && h.path.find('|') != std::string::npos) return MemberKind::link;
    if (folderMethod && h.packedSize == 0) return MemberKind::folder;
    return MemberKind::file;
}

ListResult LzhReader::list(std::size_t maxMembers, std::vector<ArchiveMember>& out) {
    out.clear();
    headers_.clear();
    std::size_t at = 0;
    while (true) {
        LzhHeader h;
        const LzhStep step = readLzhHeader(bytes_, at, h);
        if (step == LzhStep::end) break;
        if (step == LzhStep::broken) return ListResult::broken;
        if (headers_.size() == maxMembers) return ListResult::tooMany;
        at = h.next;
        out.push_back(ArchiveMember{h.path, kindOf(h), h.size});
        headers_.push_back(std::move(h));
    }
    // Nothing at all is no archive.
    return headers_.empty() ? ListResult::broken : ListResult::ok;
}

DataResult LzhReader::read(std::size_t index, std::uint64_t budget, std::string& bytes) {
    bytes.clear();
    if (index >= headers_.size()) return DataResult::unreadable;
    const LzhHeader& h = headers_[index];
    if (h.size > budget) return DataResult::overBudget;
    // The folder method carrying data stores it as it is: its CRC-16 decides.
    std::string method = h.method == "-lhd-" ? "-lh0-" : h.method;
    if (h.method == "-lhd-" && h.packedSize != h.size) return DataResult::unreadable;
    LHADecoderType* type = lha_decoder_for_name(method.data());
    if (type == nullptr) return DataResult::unreadable;
    PackedSource src{bytes_.substr(h.dataOffset, static_cast<std::size_t>(h.packedSize))};
    const auto size = static_cast<std::size_t>(h.size);
    LHADecoder* decoder = lha_decoder_new(type, pullPacked, &src, size);
    if (decoder == nullptr) return DataResult::unreadable;
    // The claim is within the budget: room for it is made at once, so the
    // bytes never move while they grow.
    bytes.reserve(size);
    std::uint8_t chunk[65536];
    while (bytes.size() < size) {
        const std::size_t n =
            lha_decoder_read(decoder, chunk, std::min(sizeof chunk, size - bytes.size()));
        if (n == 0) break;
        bytes.append(reinterpret_cast<const char*>(chunk), n);
    }
    const bool whole = bytes.size() == size && lha_decoder_get_length(decoder) == size;
    const std::uint16_t crc = lha_decoder_get_crc(decoder);
    lha_decoder_free(decoder);
    if (!whole) return DataResult::unreadable;
    return crc == h.crc ? DataResult::ok : DataResult::crcError;
}

}  // namespace quillon
