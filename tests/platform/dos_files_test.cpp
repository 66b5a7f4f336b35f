// The DOS file services in a temporary directory: masks, patterns, resolution, scope, files, text
// lines.
#include "platform/dos/dos_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/charset/cp932.h"
#include "platform/dos/dos_text.h"
#include "support/host_files.h"
#include "support/temp_dir.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// A fresh directory with helpers to make entries on disk by their host names.
class DosFilesTest : public ::testing::Test {
  protected:
    // The set is a folder below the temporary one, so a test can put files outside the set and
    // still inside the temporary directory.
    void SetUp() override { fs::create_directory(base_); }

    void file(const std::string& hostName, const std::string& content = "x", int mode = 0644) {
        // The mode is set after the content is written: a read-only file could not be filled
        // otherwise, and chmod, unlike creation, is not narrowed by the umask.
        const std::string p = base_ + "/" + hostName;
        test::writeHostFile(p, content);
        ::chmod(p.c_str(), static_cast<mode_t>(mode));
    }
    std::string content(const std::string& hostName) {
        return test::readHostFile(base_ + "/" + hostName);
    }
    bool onDisk(const std::string& hostName) {
        // symlink_status looks at the link itself, so a link to nothing still counts as being on
        // disk. The name is compared as the host file system does it, which lets tests tell
        // hat.cel from HAT.CEL.
        return fs::exists(fs::symlink_status(base_ + "/" + hostName));
    }
    int modeOf(const std::string& hostName) {
        return static_cast<int>(test::modeOf(base_ + "/" + hostName));
    }
    // Keeps the order of the listing, so a comparison with an expected list checks the sorting as
    // well as the selection.
    static std::vector<std::string> names(const std::vector<DirEntry>& entries) {
        std::vector<std::string> out;
        for (const DirEntry& e : entries) out.push_back(e.name);
        return out;
    }

    // Must stay declared before base_, whose initializer calls it; members are built in the order
    // of their declaration.
    test::TempDir root_;
    std::string base_ = root_.at("set");
};

// Hidden entries are those whose host name starts with a dot; the dot is not part of the DOS name.
// A mask adds hidden entries or directories to the plain files, which come with every mask here.
TEST_F(DosFilesTest, AttributeMasksSelectEntries) {
    file("PLAIN.CEL");
    file("RO.CEL", "x", 0444);
    file(".HID.CEL");
    fs::create_directory(base_ + "/DIR.CEL");
    fs::create_directory(base_ + "/.HDIR.CEL");
    DosFiles dos(base_);

    struct Case {
        int mask;
        std::vector<std::string> expected;
    };
    // Asking for directories alone still lists the plain files, but not .HDIR.CEL, which would
    // need the hidden bit too. RO.CEL comes even with mask 0: being read-only never keeps a file
    // out of a listing.
    const Case cases[] = {
        {SearchMask::files, {"HID.CEL", "PLAIN.CEL", "RO.CEL"}},
        {SearchMask::everyEntry, {"DIR.CEL", "HDIR.CEL", "HID.CEL", "PLAIN.CEL", "RO.CEL"}},
        {SearchMask::unhiddenFiles, {"PLAIN.CEL", "RO.CEL"}},
        {FileAttr::directory, {"DIR.CEL", "PLAIN.CEL", "RO.CEL"}},
        {0, {"PLAIN.CEL", "RO.CEL"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(names(dos.find("*.CEL", static_cast<std::uint8_t>(c.mask))), c.expected)
            << "mask " << c.mask;
    }

    // The attributes follow the order of the names: DIR, HDIR, HID, PLAIN, RO. Directories carry
    // no archive bit, files do, and read-only comes from the 0444 mode.
    const auto all = dos.find("*.*", SearchMask::everyEntry);
    std::vector<int> attributes;
    for (const DirEntry& e : all) attributes.push_back(e.attributes);
    EXPECT_EQ(attributes,
              (std::vector<int>{FileAttr::directory, FileAttr::directory | FileAttr::hidden,
                                FileAttr::archive | FileAttr::hidden, FileAttr::archive,
                                FileAttr::archive | FileAttr::readOnly}));
}

TEST_F(DosFilesTest, PatternsMatchWithoutCaseInByteOrder) {
    for (const char* n : {"KISS.CNF", "hat.cel", "Body.CEL", "A.CEL", "AB.CEL", "README", "x.kcf",
                          "表示.CEL", "LONGNAME1.CEL", "日本語名前.CEL", "😀.CEL"}) {
        // These names reach the disk in UTF-8, while the two below are raw CP932 bytes; a listing
        // gives both kinds back as CP932.
        file(n);
    }
    file("\x83\x41.CEL");  // raw CP932 on disk: ア
    file("\x83\x61.CEL");  // a trail byte that looks like a lower-case letter
    DosFiles dos(base_);
    const std::string hyo = cp932::fromUtf8("表示.CEL");

    struct Case {
        std::string pattern;
        std::vector<std::string> expected;
    };
    // A '?' at the end of the name part may stand for nothing, so "a?.cel" finds A.CEL too, and
    // one '?' takes a whole double-byte character. A pattern without an extension, "*" or "*.",
    // finds just the names that have none. Case folding must skip trail bytes, or the pattern 0x83
    // 0x41 would also find 0x83 0x61.
    const Case cases[] = {
        {"*.CEL", {"A.CEL", "AB.CEL", "Body.CEL", "hat.cel", "\x83\x41.CEL", "\x83\x61.CEL", hyo}},
        {"a?.cel", {"A.CEL", "AB.CEL"}},
        {"?.CEL", {"A.CEL", "\x83\x41.CEL", "\x83\x61.CEL"}},
        {"\x83\x41.CEL", {"\x83\x41.CEL"}},
        {"*", {"README"}},
        {"*.", {"README"}},
        {"kiss.cnf", {"KISS.CNF"}},
        {"*.k*", {"x.kcf"}},
        {"H*.C?L", {"hat.cel"}},
        {cp932::fromUtf8("表*.*"), {hyo}},
        {"NOSUCH.*", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(names(dos.find(c.pattern, SearchMask::files)), c.expected) << c.pattern;
    }
    // Names longer than 8.3 allows and names without a CP932 form are never listed.
    EXPECT_EQ(dos.find("*.*", SearchMask::everyEntry).size(), 10u);
    // Asked for every name, the long ones come too, in the same order; a
    // name without a CP932 form still does not, though the folder holds it.
    EXPECT_EQ(names(dos.find("*.CEL", SearchMask::files, PathScope::Local, ListedNames::all)),
              (std::vector<std::string>{"A.CEL", "AB.CEL", "Body.CEL", "LONGNAME1.CEL", "hat.cel",
                                        "\x83\x41.CEL", "\x83\x61.CEL",
                                        cp932::fromUtf8("日本語名前.CEL"), hyo}));
    // The ending is compared without case as well, so hat.cel and the upper-case names both answer
    // it.
    EXPECT_TRUE(dos.holdsFileEndingIn(".cel"));
    EXPECT_FALSE(dos.holdsFileEndingIn(".BAK"));
    // KISS.CNF was the one file with this ending; once it is gone the answer has to come from the
    // folder as it is now, not from an earlier look.
    std::filesystem::remove(base_ + "/KISS.CNF");
    EXPECT_FALSE(dos.holdsFileEndingIn(".CNF"));
    file("\xf0\x9f\x98\x80.cnf");  // no CP932 form: found by its ending alone
    EXPECT_TRUE(dos.find("*.CNF", SearchMask::files, PathScope::Local, ListedNames::all).empty());
    EXPECT_TRUE(dos.holdsFileEndingIn(".CNF"));
}

// The twins on disk make the order of the steps visible: each file holds its own word, so the
// content read tells which entry a name led to. This needs a host file system that keeps a.txt and
// A.TXT apart.
TEST_F(DosFilesTest, NamesResolveExactThenWithoutCaseThenHidden) {
    file("a.txt", "lower");
    file("A.TXT", "upper");
    file("KISS.CNF", "plain");
    file(".KISS.CNF", "hidden");
    file(".SECRET.CNF", "secret");
    file("表示.CEL", "utf8");
    file("\x83\x41.CEL", "raw");
    DosFiles dos(base_);

    struct Case {
        std::string name;
        std::string content;
    };
    // "A.txt" matches neither spelling exactly and both without case; the answer is A.TXT, the
    // first of the two in byte order. "kiss.cnf" must reach the plain file before the hidden one
    // is considered, and SECRET.CNF falls through to the hidden form since nothing else bears the
    // name.
    const Case cases[] = {
        {"a.txt", "lower"},
        {"A.TXT", "upper"},
        {"A.txt", "upper"},
        {"KISS.CNF", "plain"},
        {"kiss.cnf", "plain"},
        {"SECRET.CNF", "secret"},
        {"secret.cnf", "secret"},
        {cp932::fromUtf8("表示.CEL"), "utf8"},
        {cp932::fromUtf8("表示.cel"), "utf8"},
        {"\x83\x41.cel", "raw"},
    };
    for (const Case& c : cases) {
        std::string bytes;
        EXPECT_EQ(dos.readFile(c.name, bytes), IoResult::ok) << c.name;
        EXPECT_EQ(bytes, c.content) << c.name;
    }
    std::uint8_t a = 0;
    ASSERT_EQ(dos.getAttributes("SECRET.CNF", a), IoResult::ok);
    // The hidden bit comes from the dot of the entry that was found, not from the name asked for.
    EXPECT_EQ(a, FileAttr::archive | FileAttr::hidden);
    // The plain file and its hidden twin are one DOS name: listed once, as the plain one.
    const auto found = dos.find("KISS.CNF", SearchMask::files);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].attributes, FileAttr::archive);
}

// One look at the folder for a whole list of names says what sameEntry says
// for any of them: names in another case, hidden, UTF-8 or raw CP932 on disk,
// a second name of the file, and not a link to it or a file elsewhere.
TEST_F(DosFilesTest, SameEntryAsAnyAgreesWithSameEntryForEachName) {
    file("A.CEL");
    file(".HID.CEL");
    file("low.cel");
    file("表示.CEL");
    file("\x83\x41.CEL");
    file("B.CEL");
    // A hard link is the same file under a second name and counts as the same entry; the symbolic
    // link below is an entry of its own and does not, although it leads to A.CEL.
    ASSERT_EQ(::link((base_ + "/B.CEL").c_str(), (base_ + "/LINK.CNF").c_str()), 0);
    ASSERT_EQ(::symlink("A.CEL", (base_ + "/SYM.CEL").c_str()), 0);
    fs::create_directory(base_ + "/SUB");
    file("SUB/A.CEL");
    DosFiles dos(base_);

    struct Case {
        std::string target;
        std::vector<std::string> names;
        bool same;
    };
    // The target may be a path, but the listed names are held to the local folder. So
    // "../set/A.CEL" does not count although it leads back to the very same file. A target that
    // does not exist is the same as nothing, even as its own name, and an empty list gives false.
    const Case cases[] = {
        {"./A.CEL", {"X.CEL", "a.cel"}, true},
        {"SUB/../hid.cel", {"A.CEL", "HID.CEL"}, true},
        {"./LOW.CEL", {"A.CEL", "LOW.CEL"}, true},
        {"./" + cp932::fromUtf8("表示.cel"), {cp932::fromUtf8("表示.CEL")}, true},
        {"./\x83\x41.cel", {"\x83\x41.CEL"}, true},
        {"LINK.CNF", {"A.CEL", "b.cel"}, true},
        {"./B.CEL", {"link.cnf"}, true},
        {"./A.CEL", {"SYM.CEL", "SUB/A.CEL", "../set/A.CEL"}, false},
        {"SUB/A.CEL", {"A.CEL", "a.cel"}, false},
        {"./NONE.CEL", {"NONE.CEL"}, false},
        {"./A.CEL", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // These views point into the strings of the case, which outlive the call.
        const std::vector<std::string_view> names(c.names.begin(), c.names.end());
        EXPECT_EQ(dos.sameEntryAsAny(c.target, PathScope::Any, names), c.same);
        bool any = false;
        for (const std::string& n : c.names) {
            // The slow way, one lookup a name, serves as the reference; the target takes any path
            // and the name stays local, as in the call above.
            any = any || dos.sameEntry(c.target, PathScope::Any, n, PathScope::Local);
        }
        EXPECT_EQ(any, c.same) << "the answer of sameEntry name by name";
    }
}

TEST_F(DosFilesTest, LocalScopeRefusesPathsDrivesAndParent) {
    // This file lies beside the set folder, so "../x" names something that really exists and a
    // refusal cannot be mistaken for a missing file.
    test::writeHostFile(root_ / "x", "outside");
    fs::create_directory(base_ + "/a");
    test::writeHostFile(base_ + "/a/b", "inside");
    DosFiles dos(base_);

    // Covers a step up, both separators, a drive, the two dot names and the empty name. Each call
    // must refuse before touching the disk, and the refusal looks like a missing file; hostPath,
    // which has no result code, gives an empty string.
    for (const std::string name : {"../x", "a/b", "a\\b", "C:x", "..", ".", ""}) {
        SCOPED_TRACE(name);
        std::string bytes;
        std::uint8_t attr = 0;
        EXPECT_EQ(dos.readFile(name, bytes), IoResult::fileNotFound);
        EXPECT_FALSE(dos.exists(name));
        EXPECT_EQ(dos.getAttributes(name, attr), IoResult::fileNotFound);
        EXPECT_EQ(dos.writeFile(name, "new"), IoResult::fileNotFound);
        EXPECT_EQ(dos.remove(name), IoResult::fileNotFound);
        EXPECT_EQ(dos.hostPath(name, PathScope::Local), "");
    }
    EXPECT_TRUE(dos.find("../*", SearchMask::everyEntry).empty());
    EXPECT_TRUE(dos.find("a/*", SearchMask::everyEntry).empty());
    EXPECT_EQ(dos.rename("a/b", "c"), IoResult::fileNotFound);
    file("LOCAL.CEL");
    // The new name is held to the folder just as the old one is, and a refused rename must leave
    // the source where it was.
    EXPECT_EQ(dos.rename("LOCAL.CEL", "../LOCAL.CEL"), IoResult::fileNotFound);
    EXPECT_TRUE(onDisk("LOCAL.CEL"));

    std::string bytes;
    EXPECT_EQ(dos.readFile("../x", bytes, PathScope::Any), IoResult::ok);
    EXPECT_EQ(bytes, "outside");
    // With any path allowed, a backslash separates as '/' does, and the lookup without case still
    // applies: B finds b.
    EXPECT_EQ(dos.readFile("a\\B", bytes, PathScope::Any), IoResult::ok);
    EXPECT_EQ(bytes, "inside");
    EXPECT_EQ(names(dos.find("a/*", SearchMask::everyEntry, PathScope::Any)),
              std::vector<std::string>{"b"});
    // A missing folder is reported as pathNotFound, unlike a missing file in a folder that exists.
    // A drive letter with no folder behind it ends the same way.
    EXPECT_EQ(dos.readFile("nodir/x", bytes, PathScope::Any), IoResult::pathNotFound);
    EXPECT_EQ(dos.readFile("C:\\x", bytes, PathScope::Any), IoResult::pathNotFound);
    // A trail byte 0x5C is part of a character, not a separator.
    EXPECT_TRUE(DosFiles::isLocalName(cp932::fromUtf8("表.CEL")));
}

TEST_F(DosFilesTest, RenameNeverReplaces) {
    file("a.cel", "A");
    file("B.CEL", "B");
    file("hat.cel", "H");
    file(".OLD.CNF", "O");
    DosFiles dos(base_);

    EXPECT_EQ(dos.rename("a.cel", "B.CEL"), IoResult::fileExists);
    // A plain host rename would succeed here and leave a second file that has the same DOS name as
    // B.CEL, so the check has to use the lookup without case.
    EXPECT_EQ(dos.rename("a.cel", "b.cel"), IoResult::fileExists);  // B.CEL under another case
    EXPECT_EQ(content("a.cel"), "A");
    EXPECT_EQ(content("B.CEL"), "B");
    EXPECT_EQ(dos.rename("missing.cel", "C.CEL"), IoResult::fileNotFound);

    // A change of case only renames the file itself.
    EXPECT_EQ(dos.rename("hat.cel", "HAT.CEL"), IoResult::ok);
    EXPECT_TRUE(onDisk("HAT.CEL"));
    EXPECT_FALSE(onDisk("hat.cel"));

    // A hidden file stays hidden under its new name.
    EXPECT_EQ(dos.rename("OLD.CNF", "NEW.CNF"), IoResult::ok);
    EXPECT_EQ(content(".NEW.CNF"), "O");

    // A Japanese name is made in UTF-8 on disk.
    EXPECT_EQ(dos.rename("a.cel", cp932::fromUtf8("帽子.CEL")), IoResult::ok);
    EXPECT_EQ(content("帽子.CEL"), "A");
}

TEST_F(DosFilesTest, ReadOnlyAttributeIsTheOwnerWriteBit) {
    file("RO.CEL", "keep", 0640);
    DosFiles dos(base_);
    std::uint8_t a = 0;

    ASSERT_EQ(dos.setAttributes("ro.cel", FileAttr::readOnly | FileAttr::archive), IoResult::ok);
    // Just the owner's write bit goes, 0640 to 0440; the group's read bit stays. Clearing the
    // attribute below gives back that one bit and restores 0640.
    EXPECT_EQ(modeOf("RO.CEL"), 0440);
    ASSERT_EQ(dos.getAttributes("RO.CEL", a), IoResult::ok);
    EXPECT_EQ(a, FileAttr::readOnly | FileAttr::archive);

    // As DOS refuses them, whoever runs the program (root too).
    EXPECT_EQ(dos.remove("RO.CEL"), IoResult::accessDenied);
    EXPECT_EQ(dos.writeFile("RO.CEL", "gone"), IoResult::accessDenied);
    EXPECT_EQ(content("RO.CEL"), "keep");
    std::string bytes;
    EXPECT_EQ(dos.readFile("RO.CEL", bytes), IoResult::ok);  // read without changing the mode
    EXPECT_EQ(modeOf("RO.CEL"), 0440);

    ASSERT_EQ(dos.setAttributes("RO.CEL", FileAttr::archive), IoResult::ok);
    EXPECT_EQ(modeOf("RO.CEL"), 0640);
    EXPECT_EQ(dos.remove("RO.CEL"), IoResult::ok);
    EXPECT_FALSE(onDisk("RO.CEL"));
    EXPECT_EQ(dos.remove("RO.CEL"), IoResult::fileNotFound);
    EXPECT_EQ(dos.getAttributes("RO.CEL", a), IoResult::fileNotFound);
    EXPECT_EQ(dos.setAttributes("RO.CEL", 0), IoResult::fileNotFound);

    fs::create_directory(base_ + "/SUB");
    // A directory is there but is no file, so the three calls are denied rather than told that
    // nothing was found.
    EXPECT_EQ(dos.remove("SUB"), IoResult::accessDenied);
    EXPECT_EQ(dos.readFile("SUB", bytes), IoResult::accessDenied);
    EXPECT_EQ(dos.writeFile("SUB", "x"), IoResult::accessDenied);
}

TEST_F(DosFilesTest, WriteFileCreatesReplacesAndFails) {
    // The old content is longer than the new one, so a write that failed to cut the file would
    // leave a tail and show in the comparison.
    file("kiss.cnf", "old old old");
    file("KISS.BAK", "backup", 0604);
    DosFiles dos(base_);

    // An existing name in another case is that file, not a second one.
    ASSERT_EQ(dos.writeFile("KISS.CNF", "new", PathScope::Local, "KISS.BAK"), IoResult::ok);
    EXPECT_EQ(content("kiss.cnf"), "new");
    EXPECT_FALSE(onDisk("KISS.CNF"));
    EXPECT_EQ(modeOf("kiss.cnf"), 0604);

    ASSERT_EQ(dos.writeFile(cp932::fromUtf8("新規.CNF"), "made"), IoResult::ok);
    EXPECT_EQ(content("新規.CNF"), "made");

    // Lets three bytes through and then fails, as a full disk would. The setting is used up by
    // that one write, so the same call succeeds right after.
    dos.failNextWriteAfter(3);
    EXPECT_EQ(dos.writeFile("FULL.CNF", "abcdefgh"), IoResult::writeFault);
    EXPECT_EQ(content("FULL.CNF"), "abc");  // the partial file stays for the caller to clean up
    EXPECT_EQ(dos.writeFile("FULL.CNF", "abcdefgh"), IoResult::ok);  // only the next write fails
    EXPECT_EQ(content("FULL.CNF"), "abcdefgh");
    EXPECT_TRUE(dos.exists("full.cnf"));
}

TEST(DosPath, SplitPathKnowsDrivesSeparatorsAndDoubleByteCharacters) {
    struct Case {
        std::string path;
        PathParts expected;
    };
    // The directory keeps its closing separator or drive colon and the extension keeps its dot, so
    // joining the three parts gives the path back. The last dot starts the extension, "a.b.c"
    // giving "a.b" and ".c", but ".." is a name without one.
    const Case cases[] = {
        {"A:\\DIR\\KISS.CNF", {"A:\\DIR\\", "KISS", ".CNF"}},
        {"sets/hat.cel", {"sets/", "hat", ".cel"}},
        {"C:FOO.CNF", {"C:", "FOO", ".CNF"}},
        {"README", {"", "README", ""}},
        {"a.b.c", {"", "a.b", ".c"}},
        {"..", {"", "..", ""}},
        {"dir/", {"dir/", "", ""}},
        {"\x95\x5C.CEL", {"", "\x95\x5C", ".CEL"}},  // 表: its trail byte is not a separator
        {"d\\\x95\x5C", {"d\\", "\x95\x5C", ""}},
    };
    for (const Case& c : cases) {
        const PathParts p = DosFiles::splitPath(c.path);
        EXPECT_EQ(p.directory, c.expected.directory) << c.path;
        EXPECT_EQ(p.name, c.expected.name) << c.path;
        EXPECT_EQ(p.extension, c.expected.extension) << c.path;
    }
}

TEST(DosText, SplitLines) {
    struct Case {
        std::string bytes;
        std::size_t maxLine;
        std::vector<std::string> lines;
    };
    // CR LF is one line end, while a lone CR or LF is one too; LF CR is therefore two, with an
    // empty line between. An end at the close of the text opens no further line. 0x1A ends the
    // text: what stands before it is kept as a line, if there is anything. Some literals are split
    // in two because a hex escape would otherwise swallow the letter after it.
    const Case cases[] = {
        {"a\r\nb", 255, {"a", "b"}},
        {"a\rb\nc", 255, {"a", "b", "c"}},
        {"a\r\n", 255, {"a"}},
        {"", 255, {}},
        {"\r\n\r\n", 255, {"", ""}},
        {"\r\r\n", 255, {"", ""}},
        {"a\n\rb", 255, {"a", "", "b"}},
        {std::string("a\x1A"
                     "b\r\n"),
         255,
         {"a"}},
        {std::string("a\r\n\x1A"), 255, {"a"}},
        {std::string("\x1A"
                     "abc"),
         255,
         {}},
        {"abcdef\r\nxy", 3, {"abc", "xy"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dos_text::splitLines(c.bytes, c.maxLine), c.lines) << c.bytes;
    }
}

// The ten million characters past the limit are dropped, not carried on as further lines, so the
// next line is still the second one.
TEST(DosText, AHugeLineIsCutAndTheRestKept) {
    std::string bytes(10 * 1024 * 1024, 'x');
    bytes += "\r\nlast";
    const auto lines = dos_text::splitLines(bytes, 255);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(255, 'x'));
    EXPECT_EQ(lines[1], "last");
}

}  // namespace
}  // namespace quillon

namespace quillon {
namespace {

// A name taken: by a file, a folder, a link to a file outside, a link to nothing, the name in
// another case.
TEST_F(DosFilesTest, CreateFileNeverTakesAnExistingEntry) {
    // Read-only and outside the names being created: a creation that followed LINK.$$$ would
    // change its content or its mode.
    file("OUTSIDE", "outside", 0444);
    file("USER.$$$", "user's");
    fs::create_directory(base_ + "/DIR.$$$");
    fs::create_symlink(base_ + "/OUTSIDE", base_ + "/LINK.$$$");
    // Opening this link with a plain create would make NOWHERE, so the link itself has to count as
    // the name being taken.
    fs::create_symlink(base_ + "/NOWHERE", base_ + "/DANGLE.$$$");
    file("lower.$$$", "lower");
    DosFiles dos(base_);
    // "LOWER.$$$" is free for the host but taken as a DOS name, by lower.$$$.
    for (const char* name : {"USER.$$$", "DIR.$$$", "LINK.$$$", "DANGLE.$$$", "LOWER.$$$"}) {
        EXPECT_EQ(dos.createFile(name, "new"), IoResult::fileExists) << name;
    }
    EXPECT_EQ(content("USER.$$$"), "user's");
    EXPECT_EQ(content("OUTSIDE"), "outside");
    EXPECT_EQ(modeOf("OUTSIDE"), 0444);
    EXPECT_FALSE(onDisk("NOWHERE"));
    EXPECT_EQ(content("lower.$$$"), "lower");

    // The umask can be read only by setting it, so it is set to 0 and put back at once. With a
    // umask of 022 the new file should have mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_EQ(dos.createFile("NEW.$$$", "new"), IoResult::ok);
    EXPECT_EQ(content("NEW.$$$"), "new");
    EXPECT_EQ(modeOf("NEW.$$$"), static_cast<int>(0666 & ~mask));

    dos.failNextWriteAfter(1);
    EXPECT_EQ(dos.createFile("FULL.$$$", "abc"), IoResult::writeFault);
    // Unlike writeFile, which leaves its partial file, a creation knows that the file is its own
    // and takes it away again.
    EXPECT_FALSE(onDisk("FULL.$$$")) << "a failed creation leaves nothing";
}

TEST_F(DosFilesTest, AddNameAndReplaceKeepTheNameStanding) {
    file("OLD.CNF", "old", 0444);
    file("OLD.BAK", "older", 0444);
    file("NEW.TMP", "new");
    fs::create_directory(base_ + "/DIR.BAK");
    DosFiles dos(base_);

    // Adds a hard link, so no content is copied and the old file is never missing under its own
    // name while the backup is made.
    ASSERT_EQ(dos.addName("OLD.CNF", "OLD.$$$"), IoResult::ok);
    EXPECT_EQ(dos.addName("OLD.CNF", "OLD.BAK"), IoResult::fileExists) << "never replaces";
    struct stat a {};
    struct stat b {};
    ::stat((base_ + "/OLD.CNF").c_str(), &a);
    ::stat((base_ + "/OLD.$$$").c_str(), &b);
    // Inode numbers may be compared alone because both names lie in one folder.
    EXPECT_EQ(a.st_ino, b.st_ino) << "a second name of the same file, its mode with it";

    EXPECT_EQ(dos.replace("OLD.$$$", "DIR.BAK"), IoResult::accessDenied);
    EXPECT_TRUE(fs::is_directory(base_ + "/DIR.BAK"));
    // Replacing passes over the read-only attribute that stops remove and writeFile, and the entry
    // keeps the spelling it had on disk, OLD.BAK.
    ASSERT_EQ(dos.replace("OLD.$$$", "old.bak"), IoResult::ok)
        << "over a read-only file, in another case";
    EXPECT_EQ(content("OLD.BAK"), "old");
    EXPECT_FALSE(onDisk("old.bak"));
    EXPECT_FALSE(onDisk("OLD.$$$"));
    EXPECT_EQ(modeOf("OLD.BAK"), 0444);

    // OLD.CNF and OLD.BAK are now two names of one file. The new file must take over the name;
    // writing into OLD.CNF in place would change the backup as well.
    ASSERT_EQ(dos.replace("NEW.TMP", "OLD.CNF"), IoResult::ok);
    EXPECT_EQ(content("OLD.CNF"), "new");
    EXPECT_EQ(content("OLD.BAK"), "old");

    // Two names of one file: the moved name goes all the same.
    ASSERT_EQ(dos.addName("OLD.CNF", "SAME.TMP"), IoResult::ok);
    ::link((base_ + "/OLD.CNF").c_str(), (base_ + "/SAME.BAK").c_str());
    // The host's rename does nothing and reports success when both names belong to one file, so
    // the moved name has to be removed separately.
    ASSERT_EQ(dos.replace("SAME.TMP", "SAME.BAK"), IoResult::ok);
    EXPECT_FALSE(onDisk("SAME.TMP"));
    // Takes the name of a file in the folder, not of the folder itself.
    EXPECT_EQ(dos.syncDirectory("OLD.CNF"), IoResult::ok);
}

TEST_F(DosFilesTest, AHiddenFileKeepsItsFormThroughReplace) {
    file(".KISS.CNF", "old");
    file("KISS.TMP", "new");
    DosFiles dos(base_);
    ASSERT_EQ(dos.addName("KISS.CNF", "KISS.$$$"), IoResult::ok);
    EXPECT_TRUE(onDisk(".KISS.$$$")) << "the second name of a hidden file is hidden";
    ASSERT_EQ(dos.replace("KISS.$$$", "KISS.BAK"), IoResult::ok);
    EXPECT_EQ(content(".KISS.BAK"), "old");
    // At this point .KISS.CNF still stands as the hidden form of the target. It has to go when the
    // plain file arrives, or one DOS name would have two entries on disk.
    ASSERT_EQ(dos.replace("KISS.TMP", "KISS.CNF"), IoResult::ok);
    EXPECT_EQ(content("KISS.CNF"), "new") << "a plain file over a hidden one is plain";
    EXPECT_FALSE(onDisk(".KISS.CNF"));
}

TEST_F(DosFilesTest, ModesAreNeverChangedThroughALink) {
    file("OUTSIDE", "x", 0444);
    fs::create_symlink(base_ + "/OUTSIDE", base_ + "/LINK.CNF");
    DosFiles dos(base_);
    std::uint8_t a = 0;
    ASSERT_EQ(dos.getAttributes("LINK.CNF", a), IoResult::ok);
    // Reading attributes does follow the link: the read-only bit is that of OUTSIDE. Setting them
    // is refused, since a chmod of the link would reach the file behind it.
    EXPECT_NE(a & FileAttr::readOnly, 0);
    EXPECT_EQ(dos.setAttributes("LINK.CNF", 0), IoResult::accessDenied);
    EXPECT_EQ(modeOf("OUTSIDE"), 0444);
    std::string bytes;
    EXPECT_EQ(dos.readFile("LINK.CNF", bytes), IoResult::ok) << "read without a change of mode";
    EXPECT_EQ(bytes, "x");
}

TEST_F(DosFilesTest, ReadsAreBounded) {
    file("BIG.CNF", std::string(1000, 'x'));
    const int fd = ::open((base_ + "/HUGE.CNF").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // The shift is done in off_t because 5 << 30 does not fit a 32-bit int. The file has its full
    // length but takes up almost no disk space.
    ASSERT_EQ(::ftruncate(fd, off_t{5} << 30), 0) << "a sparse file of 5 GiB";
    ::close(fd);
    DosFiles dos(base_);
    std::string bytes;
    // The limit is the largest size still read: 1000 bytes fail with 999 and pass with 1000.
    EXPECT_EQ(dos.readFile("BIG.CNF", bytes, PathScope::Local, 999), IoResult::tooLarge);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(dos.readFile("BIG.CNF", bytes, PathScope::Local, 1000), IoResult::ok);
    EXPECT_EQ(dos.readFile("HUGE.CNF", bytes), IoResult::tooLarge);
    // The buffer still held the 1000 bytes of the read before, so a refused read must empty it.
    EXPECT_TRUE(bytes.empty());
}

// Each change to the disk counts; after the last allowed one nothing moves.
TEST_F(DosFilesTest, AStopAfterChangesTouchesNothingMore) {
    file("A.CNF", "a");
    DosFiles dos(base_);
    // Creating B.TMP is the one change allowed; writing its byte would be the second. Taking the
    // empty file away again is a change too, so it stays, unlike after a plain write failure.
    dos.stopAfterChanges(1);
    EXPECT_EQ(dos.createFile("B.TMP", "b"), IoResult::writeFault);
    EXPECT_EQ(content("B.TMP"), "") << "created, never written: the process stopped";
    EXPECT_EQ(dos.replace("B.TMP", "A.CNF"), IoResult::writeFault);
    EXPECT_EQ(dos.discard("B.TMP"), IoResult::writeFault);
    EXPECT_EQ(content("A.CNF"), "a");
    // Lifts the limit, and the discard that was refused just before goes through.
    dos.stopAfterChanges(std::nullopt);
    EXPECT_EQ(dos.discard("B.TMP"), IoResult::ok);
}

}  // namespace
}  // namespace quillon
