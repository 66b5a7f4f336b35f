// The cel file reader: the two header forms, bad headers, and reads bounded by the header.
#include "gfx/cel_file.h"

#include <unistd.h>

#include "gfx/gfx_fixture.h"
#include "platform/dos/byte_file.h"

namespace quillon::test {
namespace {

class CelFileTest : public GfxFixture {
  protected:
    // Opens a file of the test directory and reads its header.
    int header(const std::string& name, CelHeader& h) {
        EXPECT_EQ(files.openForReading(name, file), 0);
        return readCelHeader(file, h);
    }
    // Makes a sparse file: the bytes given, then zeros up to `size` bytes.
    void writeSparse(const std::string& name, const std::vector<std::uint8_t>& bytes,
                     std::uint64_t size) {
        writeBytes(name, bytes);
        ASSERT_EQ(::truncate(path(name).c_str(), static_cast<off_t>(size)), 0);
    }
    ByteFile file;
};

TEST_F(CelFileTest, HeaderOfEachKindAndEachBadHeader) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        int result;
        CelKind kind = CelKind::old4;
        int width = 0, height = 0, xOffset = 0, yOffset = 0, dataOffset = 0, rowBytes = 0;
    };
    const std::vector<std::uint8_t> six(6 * 2, 0);
    const Case cases[] = {
        {"old 3 x 2", {3, 0, 2, 0, 1, 2, 3, 4}, 0, CelKind::old4, 3, 2, 0, 0, 4, 2},
        {"4 bits, odd width", kissCel(4, 3, 2, 7, 9, {1, 2, 3, 4}), 0, CelKind::palette4, 3, 2, 7,
         9, 32, 2},
        {"8 bits", kissCel(8, 3, 2, 0, 1, six), 0, CelKind::palette8, 3, 2, 0, 1, 32, 3},
        {"32 bits, mark 21h", kissCel(32, 1, 3, 2, 0, six, 0x21), 0, CelKind::rgba32, 1, 3, 2, 0,
         32, 4},
        {"32 bits, mark 20h", kissCel(32, 3, 1, 0, 0, six), 0, CelKind::rgba32, 3, 1, 0, 0, 32, 12},
        {"old, one row byte short", {3, 0, 2, 0, 1, 2, 3}, 100},
        {"headed, one row byte short", kissCel(8, 3, 2, 0, 0, {1, 2, 3, 4, 5}), 100},
        {"half a header", {'K', 'i', 'S', 'S', 0x20, 8, 0, 0, 3, 0}, 100},
        {"three bytes", {3, 0, 2}, 100},
        {"empty", {}, 100},
        {"unknown mark", kissCel(8, 1, 1, 0, 0, {1}, 0x10), 11},
        {"unknown depth", kissCel(16, 1, 1, 0, 0, {1, 1}), 11},
        {"depth 0", kissCel(0, 1, 1, 0, 0, {1}), 11},
        {"width 0", kissCel(8, 0, 5, 0, 0, {}), 11},
        {"height 0", kissCel(4, 5, 0, 0, 0, {}), 11},
        {"old width 0", {0, 0, 4, 0}, 11},
        {"65535 x 65535 at 32 bits, 64 bytes there", kissCel(32, 65535, 65535, 0, 0, six), 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes("T.CEL", c.bytes);
        CelHeader h;
        ASSERT_EQ(header("T.CEL", h), c.result);
        if (c.result != 0) continue;
        EXPECT_EQ(h.kind, c.kind);
        EXPECT_EQ(h.width, c.width);
        EXPECT_EQ(h.height, c.height);
        EXPECT_EQ(h.xOffset, c.xOffset);
        EXPECT_EQ(h.yOffset, c.yOffset);
        EXPECT_EQ(h.dataOffset, static_cast<std::uint32_t>(c.dataOffset));
        EXPECT_EQ(h.rowBytes, static_cast<std::uint32_t>(c.rowBytes));
        EXPECT_LE(file.bytesRead(), 32u);
    }
}

// A 1 GiB file (sparse) is read only as far as its header says: the header
// and the rows asked for. It used to be read whole into memory.
TEST_F(CelFileTest, HugeFilesAreReadOnlyAsFarAsTheirHeaderAndTheRowsAskedFor) {
    const std::uint64_t gib = std::uint64_t{1} << 30;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> head;
        int rows;
        std::uint32_t prefix;
        std::uint64_t mostRead;
    };
    const Case cases[] = {
        {"old 4 x 2 and a gigabyte after it", {4, 0, 2, 0, 0x12, 0x34, 0x56, 0x78}, 2, 2, 4 + 4},
        {"headed 8-bit 2 x 2 and a gigabyte after it", kissCel(8, 2, 2, 0, 0, {1, 2, 3, 4}), 2, 2,
         32 + 4},
        {"65535 x 16384 at 8 bits: 400 rows of 640", kissCel(8, 65535, 16384, 0, 0, {}), 400, 640,
         32 + 400 * 640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeSparse("HUGE.CEL", c.head, gib);
        CelHeader h;
        ASSERT_EQ(header("HUGE.CEL", h), 0);
        std::vector<std::uint8_t> rows;
        ASSERT_EQ(readCelRows(file, h, c.rows, c.prefix, rows), 0);
        EXPECT_EQ(rows.size(), static_cast<std::size_t>(c.rows) * c.prefix);
        EXPECT_LE(file.bytesRead(), c.mostRead);
    }
}

// Rows asked for beyond the header's are not read; a prefix longer than a row is cut to it.
TEST_F(CelFileTest, RowsAndPrefixAreCutToTheHeader) {
    writeBytes("R.CEL", kissCel(8, 3, 2, 0, 0, {1, 2, 3, 4, 5, 6, 9, 9, 9}));
    CelHeader h;
    ASSERT_EQ(header("R.CEL", h), 0);
    std::vector<std::uint8_t> rows;
    ASSERT_EQ(readCelRows(file, h, 5, 2, rows), 0);
    EXPECT_EQ(rows, (std::vector<std::uint8_t>{1, 2, 4, 5}));
    ASSERT_EQ(readCelRows(file, h, 2, 99, rows), 0);
    EXPECT_EQ(rows, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace quillon::test
