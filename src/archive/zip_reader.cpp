// ZIP members through libarchive's seekable ZIP reader, names taken in a UTF-8 locale of this
// thread only.
#include "archive/zip_reader.h"

#include <archive.h>
#include <archive_entry.h>
#include <locale.h>

namespace quillon {

namespace {

// libarchive turns names into the current locale's encoding: UTF-8 names
// would be lost in the C locale. For as long as it lives, this makes the
// calling thread's locale C.UTF-8, in which stored bytes pass unchanged.
class Utf8Locale {
  public:
    Utf8Locale() : own_(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {
        if (own_ != static_cast<locale_t>(nullptr)) before_ = uselocale(own_);
    }
    ~Utf8Locale() {
        if (own_ != static_cast<locale_t>(nullptr)) {
            uselocale(before_);
            freelocale(own_);
        }
    }
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;

  private:
    locale_t own_;
    locale_t before_ = static_cast<locale_t>(nullptr);
};

// The member kind of an entry's file type.
MemberKind kindOf(archive_entry* e) {
    switch (archive_entry_filetype(e)) {
        case AE_IFREG:
            return MemberKind::file;
        case AE_IFDIR:
            return MemberKind::folder;
        case AE_IFLNK:
            return MemberKind::link;
        default:
            return MemberKind::special;
    }
}

}  // namespace

bool looksLikeZip(std::string_view b) {
    return b.size() >= 4 && b[0] == 'P' && b[1] == 'K' &&
           ((b[2] == '\x03' && b[3] == '\x04') || (b[2] == '\x05' && b[3] == '\x06'));
}

ZipReader::~ZipReader() {
    if (archive_ != nullptr) archive_read_free(archive_);
}

bool ZipReader::open(const std::string& hostPath) {
    path_ = hostPath;
    return rewind();
}

bool ZipReader::rewind() {
    Utf8Locale utf8;
    if (archive_ != nullptr) archive_read_free(archive_);
    archive_ = archive_read_new();
    haveHeader_ = false;
    current_ = 0;
    if (archive_ == nullptr) return false;
    archive_read_support_format_zip_seekable(archive_);
    return archive_read_open_filename(archive_, path_.c_str(), 65536) == ARCHIVE_OK;
}

ListResult ZipReader::list(std::size_t maxMembers, std::vector<ArchiveMember>& out) {
    out.clear();
    sizes_.clear();
    if (!rewind()) return ListResult::broken;
    Utf8Locale utf8;
    while (true) {
        archive_entry* e = nullptr;
        const int r = archive_read_next_header(archive_, &e);
        if (r == ARCHIVE_EOF) break;
        if (r < ARCHIVE_WARN) return ListResult::broken;
        if (out.size() == maxMembers) return ListResult::tooMany;
        const char* name = archive_entry_pathname(e);
        ArchiveMember m;
        m.path = name != nullptr ? name : "";
        m.kind = kindOf(e);
        m.size = archive_entry_size_is_set(e) != 0 && archive_entry_size(e) > 0
                     ? static_cast<std::uint64_t>(archive_entry_size(e))
                     : 0;
        sizes_.push_back(m.size);
        out.push_back(std::move(m));
    }
    // The listing went through to the end; reading starts over.
    if (!rewind()) return ListResult::broken;
    return ListResult::ok;
}

bool ZipReader::seekTo(std::size_t index) {
    if (haveHeader_ && current_ > index && !rewind()) return false;
    Utf8Locale utf8;
    while (!haveHeader_ || current_ < index) {
        archive_entry* e = nullptr;
        if (archive_read_next_header(archive_, &e) < ARCHIVE_WARN) return false;
        if (haveHeader_) {
            ++current_;
        } else {
            haveHeader_ = true;
            current_ = 0;
        }
    }
    return current_ == index;
}

DataResult ZipReader::read(std::size_t index, std::uint64_t budget, std::string& bytes) {
    bytes.clear();
    if (index >= sizes_.size()) return DataResult::unreadable;
    const std::uint64_t claimed = sizes_[index];
    if (claimed > budget) return DataResult::overBudget;
    if (!seekTo(index)) return DataResult::unreadable;
    // The claim is within the budget: room for it is made at once.
    bytes.reserve(static_cast<std::size_t>(claimed));
    char buffer[65536];
    while (true) {
        const la_ssize_t n = archive_read_data(archive_, buffer, sizeof buffer);
        if (n == 0) break;
        // libarchive reports a CRC-32 that does not match as a warning.
        if (n == ARCHIVE_WARN) return DataResult::crcError;
        if (n < 0) return DataResult::unreadable;
        if (bytes.size() + static_cast<std::size_t>(n) > claimed) return DataResult::unreadable;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    if (bytes.size() != claimed) return DataResult::unreadable;
    return DataResult::ok;
}

}  // namespace quillon
