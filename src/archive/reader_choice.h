// Choosing the reader of an archive file by its first bytes: LZH or ZIP.
#pragma once

#include <memory>
#include <string>

#include "archive/archive_reader.h"

namespace quillon {

// The reader for the archive file at the host path, chosen by its first
// bytes (LZH or ZIP); null when the file cannot be opened or is neither.
std::unique_ptr<ArchiveReader> openArchive(const std::string& hostPath);

}  // namespace quillon
