// Choosing the reader of an archive file by its first bytes.
#include "archive/archive_reader.h"

#include "archive/lzh_reader.h"
#include "archive/mapped_file.h"
#include "archive/zip_reader.h"

namespace quillon {

std::unique_ptr<ArchiveReader> openArchive(const std::string& hostPath) {
    auto lzh = std::make_unique<LzhReader>();
    if (!lzh->open(hostPath)) return nullptr;
    // The mapping shows the first bytes; a ZIP is then read by libarchive.
    if (looksLikeZip(lzh->bytes())) {
        auto zip = std::make_unique<ZipReader>();
        if (!zip->open(hostPath)) return nullptr;
        return zip;
    }
    if (looksLikeLzh(lzh->bytes())) return lzh;
    return nullptr;
}

}  // namespace quillon
