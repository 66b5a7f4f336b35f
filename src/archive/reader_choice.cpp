// Choosing the reader of an archive file by its first bytes: LZH or ZIP.
#include "archive/reader_choice.h"

#include "archive/lzh_reader.h"
#include "archive/mapped_file.h"
#include "archive/zip_reader.h"

namespace quillon {

// Maps the file to see its first bytes: an LZH is then read from that mapping, a ZIP by
// libarchive.
std::unique_ptr<ArchiveReader> openArchive(const std::string& hostPath) {
    auto lzh = std::make_unique<LzhReader>();
    if (!lzh->open(hostPath)) return nullptr;
    if (looksLikeZip(lzh->bytes())) {
        auto zip = std::make_unique<ZipReader>();
        if (!zip->open(hostPath)) return nullptr;
        return zip;
    }
    if (looksLikeLzh(lzh->bytes())) return lzh;
    return nullptr;
}

}  // namespace quillon
