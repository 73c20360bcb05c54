/*
 * Exercises the pack reader, which finds a case-folded entry in an embedded data pack, writes it
 * to a fixed file in the private temp folder and returns that path. The fixture installs an
 * encoded pack as the one embedded resource, and each test then names it with wzSetPackName before
 * extracting. The Extract helper pairs every wzExtractPackFile with wzDeletePackFile, so each lock
 * and file is gone before the next extraction. The cases cover name folding, the file lock shared
 * between processes, damaged or oversized directories, a link placed at the file's path, and
 * falling back to the next folder when one has no room.
 */
#include "runtime/pack_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/resources.h"
#include "platform/temp_dir.h"
#include "runtime/pack_format.h"
#include "tests/support/test_support.h"
#include "tools/packbuild/pack_writer.h"

namespace {

using testsupport::FileExists;
using testsupport::ReadFileBytes;

// Turns text into the byte vector form that pack entries and file contents are compared in.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

class PackReaderTest : public ::testing::Test {
protected:
    // The pack bytes are kept in a member because the resource table entry only points into them,
    // so they must stay alive while the table is installed.
    void Install(std::vector<uint8_t> pack, const char* name = "DATAFILE") {
        pack_ = std::move(pack);
        // The default name matches the one the tests pass to wzSetPackName; an entry with another
        // name is never found.
        table_[0] = {"ZQV", name, pack_.data(), pack_.size()};
        platform::InstallResources(table_);
    }
    void TearDown() override {
        // Uninstalling and clearing the global pack name lets the next test start with no pack
        // selected, which the missing-resource test depends on.
        platform::InstallResources({});
        wzPackName[0] = 0;
    }
    // Extracts a private copy of name and returns the file's bytes, or
    // nullopt when the extraction failed.
    std::optional<std::vector<uint8_t>> Extract(const char* name) {
        // 260 bytes hold the longest accepted name of 259 characters plus its terminator; a
        // private copy is needed because the extraction folds its argument in place.
        char buf[260];
        std::snprintf(buf, sizeof buf, "%s", name);
        const char* path = wzExtractPackFile(buf);
        if (!path) return std::nullopt;
        auto bytes = ReadFileBytes(path);
        // Deleting right after reading releases the extraction file and its lock, so the next
        // extraction does not wait.
        wzDeletePackFile();
        return bytes;
    }

    // Moves the private temp folder under this test's own path, which the path checks below
    // compare against.
    testsupport::TempBase temp;
    // Collects the debug lines that the failure tests compare.
    testsupport::DebugCapture debug;
    std::vector<uint8_t> pack_;
    platform::EmbeddedResource table_[1];
};

TEST_F(PackReaderTest, ExtractsEntriesByCaseFoldedName) {
    Install(wzpack::EncodePack({{"Logo1.WAV", Bytes("RIFF-one")}, {"palologo.bmp", Bytes("BM")}}));
    wzSetPackName("DATAFILE");
    char name[] = "LOGO1.wav";
    const char* path = wzExtractPackFile(name);
    ASSERT_NE(path, nullptr);
    EXPECT_STREQ(name, "logo1.wav");  // the argument is folded in place
    EXPECT_EQ(ReadFileBytes(path), Bytes("RIFF-one"));
    EXPECT_EQ(Extract("palologo.bmp"), Bytes("BM"));
    // A successful extraction writes no debug line.
    EXPECT_EQ(debug.Text(), "");
}

TEST_F(PackReaderTest, PathIsTheFixedFileInThePrivateDirectoryAndDeletionRemovesIt) {
    Install(wzpack::EncodePack({{"a", Bytes("x")}}));
    wzSetPackName("DATAFILE");
    char name[] = "a";
    const std::string path = wzExtractPackFile(name);
    EXPECT_EQ(path.rfind(temp.Path(), 0), 0u);
    // Thirteen characters are the slash, the eight-character base name and ".dat".
    EXPECT_EQ(path.substr(path.size() - 13), "/zqvx0000.dat");
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(wzDeletePackFile(), 1);
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(wzDeletePackFile(), 1);  // nothing left: still fine
}

// Programs running side by side share the file: another extraction waits
// until this one's file is deleted.
TEST_F(PackReaderTest, TheExtractionFileIsHeldUntilItIsDeleted) {
    Install(wzpack::EncodePack({{"a", Bytes("x")}}));
    wzSetPackName("DATAFILE");
    char name[] = "a";
    const std::string path = wzExtractPackFile(name);
    // The lock file sits beside the extraction file, with ".dat" (four characters) replaced by
    // ".lock".
    const std::string lockPath = path.substr(0, path.size() - 4) + ".lock";
    const int other = open(lockPath.c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    // LOCK_NB makes the probe fail at once instead of blocking while the extraction holds the
    // lock.
    EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
    wzDeletePackFile();
    // Once the file is deleted, the lock is free for another process.
    EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    close(other);
}

// A sibling stopped in the middle of its extraction keeps the lock; this
// program waits a bounded time, then fails the extraction instead of hanging.
TEST_F(PackReaderTest, ALockHeldElsewhereFailsTheExtractionAfterABoundedWait) {
    Install(wzpack::EncodePack({{"a", Bytes("x")}}));
    wzSetPackName("DATAFILE");
    // The sibling takes the lock by its known path before this process starts any extraction.
    const std::string lockPath = platform::PrivateTempDir() + "zqvx0000.lock";
    // locked carries the sibling's report ('y' once it holds the lock); release keeps the sibling
    // waiting until this process closes the write end.
    int locked[2], release[2];
    ASSERT_EQ(pipe(locked), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t sibling = fork();
    ASSERT_GE(sibling, 0);
    if (sibling == 0) {
        // The child closes its own copy of the write end, so its read sees end of file as soon as
        // the parent closes release[1].
        close(release[1]);
        const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT, 0600);
        char c = fd >= 0 && flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
        // read returns 0 at end of file, and the child then exits, which drops its lock.
        if (write(locked[1], &c, 1) != 1 || read(release[0], &c, 1) < 0) _exit(1);
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(locked[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    // The extraction fails after its bounded wait instead of blocking behind the held lock.
    EXPECT_EQ(Extract("a"), std::nullopt);
    close(release[1]);
    int status = 0;
    // Waiting for the sibling to exit makes sure its lock is gone before the retry.
    waitpid(sibling, &status, 0);
    EXPECT_EQ(Extract("a"), Bytes("x"));
    // release[1] was already closed to let the sibling go.
    for (int fd : {locked[0], locked[1], release[0]}) close(fd);
}

TEST_F(PackReaderTest, FirstOfTwoEqualNamesWinsAndEmptyEntryGivesEmptyFile) {
    // "DUP" and "dup" fold to the same name, and the entry earlier in the directory is the one
    // returned.
    Install(wzpack::EncodePack({{"empty", {}}, {"DUP", Bytes("first")}, {"dup", Bytes("second")}}));
    wzSetPackName("DATAFILE");
    EXPECT_EQ(Extract("dup"), Bytes("first"));
    EXPECT_EQ(Extract("empty"), std::vector<uint8_t>{});
}

TEST_F(PackReaderTest, MagicIsNotChecked) {
    auto pack = wzpack::EncodePack({{"a", Bytes("ok")}});
    // Overwriting the first four bytes still lets the entry be found.
    std::memcpy(pack.data(), "JUNK", 4);
    Install(pack);
    wzSetPackName("DATAFILE");
    EXPECT_EQ(Extract("a"), Bytes("ok"));
}

TEST_F(PackReaderTest, MissingResourceAndMissingEntryLogTheirLines) {
    Install(wzpack::EncodePack({{"a", Bytes("ok")}}));
    // TearDown cleared the pack name, so the lookup fails and the logged line carries an empty
    // name.
    EXPECT_EQ(Extract("a"), std::nullopt);  // no pack name yet
    EXPECT_EQ(debug.Text(), "not found resource \n");
    debug.Clear();
    wzSetPackName("DATAFILE");
    EXPECT_EQ(Extract("Nope.BMP"), std::nullopt);
    // The logged name is the folded form of the request.
    EXPECT_EQ(debug.Text(), "not found file nope.bmp in packfile\n");
}

TEST_F(PackReaderTest, EmptyOrNegativeCountFindsNothing) {
    for (int32_t count : {0, -1, INT32_MIN}) {
        SCOPED_TRACE(count);
        auto pack = wzpack::EncodePack({{"a", Bytes("ok")}});
        // The 32-bit entry count sits at offset 4; zero and negative counts are treated as an
        // empty directory.
        std::memcpy(pack.data() + 4, &count, 4);
        Install(pack);
        wzSetPackName("DATAFILE");
        debug.Clear();
        EXPECT_EQ(Extract("a"), std::nullopt);
        EXPECT_EQ(debug.Text(), "not found file a in packfile\n");
    }
}

// Damaged packs fail like a missing entry and never read outside the
// resource (the sanitizer build checks the "never").
TEST_F(PackReaderTest, DamagedPacksFailLikeAMissingEntry) {
    // Layout used below: 4 bytes at offset 0, the count at 4, the first entry's size at 8, then
    // its scrambled name.
    const auto good = wzpack::EncodePack({{"a", Bytes("abc")}, {"b", Bytes("defg")}});
    struct Case {
        const char* what;
        std::vector<uint8_t> pack;
        std::string request;
    };
    std::vector<Case> cases;
    // Four bytes with no count at all.
    cases.push_back({"header only", {'Z', 'Q', 'V', 'X'}, "a"});
    {
        auto p = good;
        // Removing one byte leaves the final entry's data one byte short of its stated size.
        p.resize(p.size() - 1);
        cases.push_back({"last entry's data cut short", p, "b"});
    }
    {
        auto p = good;
        p.resize(12);  // count and first size, name cut
        cases.push_back({"directory runs past the end", p, "a"});
    }
    {
        auto p = good;
        // Offset 8 is the first entry's size; this value puts that entry's data, and so everything
        // after it, past the end.
        const uint32_t huge = 0xFFFFFFF0u;
        std::memcpy(p.data() + 8, &huge, 4);
        cases.push_back({"size past the end", p, "b"});
    }
    {
        // Count 1 and size 1, then 300 scrambled 'n' bytes with no terminator; a 259-character
        // request must not match an unterminated name that the reader cuts off.
        std::vector<uint8_t> p = {'Z', 'Q', 'V', 'X', 1, 0, 0, 0, 1, 0, 0, 0};
        p.insert(p.end(), 300, wzpack::Scramble('n', wzpack::kNameKey));
        cases.push_back({"name without terminator in 260 bytes", p, std::string(259, 'n')});
    }
    {
        std::vector<wzpack::PackEntry> many;
        // One entry over the 256 that the limits test shows still work, so even the first entry is
        // refused.
        for (int i = 0; i < 257; ++i) many.push_back({"e" + std::to_string(i), Bytes("x")});
        cases.push_back({"257 entries", wzpack::EncodePack(many), "e0"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Install(c.pack);
        wzSetPackName("DATAFILE");
        debug.Clear();
        EXPECT_EQ(Extract(c.request.c_str()), std::nullopt);
        // Each kind of damage ends with a line containing the same "in packfile" wording as a
        // missing entry.
        EXPECT_NE(debug.Text().find("in packfile"), std::string::npos);
    }
}

TEST_F(PackReaderTest, IntactEntriesBeforeADamagedOneStayReadable) {
    auto pack = wzpack::EncodePack({{"a", Bytes("abc")}, {"b", Bytes("defg")}});
    // The cut falls in b's data, after a's record and data.
    pack.resize(pack.size() - 1);
    Install(pack);
    wzSetPackName("DATAFILE");
    EXPECT_EQ(Extract("a"), Bytes("abc"));
}

TEST_F(PackReaderTest, ExactlyTheLimitsStillWork) {
    std::vector<wzpack::PackEntry> many;
    for (int i = 0; i < 256; ++i) many.push_back({"e" + std::to_string(i), Bytes("v" + std::to_string(i))});
    // The last of 256 entries gets the longest accepted name, 259 capitals, which is found by its
    // lowercase form.
    many.back().name = std::string(259, 'L');
    Install(wzpack::EncodePack(many));
    wzSetPackName("DATAFILE");
    EXPECT_EQ(Extract(std::string(259, 'l').c_str()), Bytes("v255"));
    // An early entry in the same full directory still resolves.
    EXPECT_EQ(Extract("e17"), Bytes("v17"));
}

TEST_F(PackReaderTest, LinkInPlaceOfTheTempFileIsNotFollowed) {
    Install(wzpack::EncodePack({{"a", Bytes("secret")}}));
    wzSetPackName("DATAFILE");
    const std::string victim = temp.Path() + "/victim";
    { std::FILE* f = std::fopen(victim.c_str(), "w"); std::fputs("keep", f); std::fclose(f); }
    const std::string dir = platform::PrivateTempDir();
    // A symbolic link stands at the fixed extraction path and points at a file outside the private
    // folder.
    ASSERT_EQ(symlink(victim.c_str(), (dir + "zqvx0000.dat").c_str()), 0);
    EXPECT_EQ(Extract("a"), std::nullopt);
    // The linked file keeps its contents, so the extraction did not write through the link.
    EXPECT_EQ(ReadFileBytes(victim), Bytes("keep"));
}

// A folder with room for a small file but not for the entry gives the
// entry to the next place; with no place left the extraction fails and
// leaves nothing behind.
TEST_F(PackReaderTest, AFolderWithoutRoomForTheEntryGivesWayToTheNext) {
    // Places are tried in the order runtime, tmp, last, as the cases show: each one refused moves
    // the answer to the next.
    Install(wzpack::EncodePack({{"a", Bytes("picture")}}));
    wzSetPackName("DATAFILE");
    struct Case {
        std::vector<std::string> full;
        const char* answer;  // null: the extraction fails
    };
    const Case cases[] = {
        {{"runtime"}, "tmp"},
        {{"runtime", "tmp"}, "last"},
        {{"runtime", "tmp", "last"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.full.size());
        // Each case gets its own scratch folder, named after the number of refused places.
        const std::string scratch = temp.Path() + "/" + std::to_string(c.full.size());
        std::vector<std::string> refused;
        mkdir(scratch.c_str(), 0700);
        for (const char* place : {"runtime", "tmp", "last"}) mkdir((scratch + "/" + place).c_str(), 0700);
        for (const std::string& place : c.full) refused.push_back(scratch + "/" + place + "/");
        platform::SetTempBaseForTest(scratch + "/tmp", scratch + "/runtime", scratch + "/last");
        // The write hook returns false to refuse a write; only writes of the extraction file
        // inside a refused place are refused.
        platform::SetWriteFaultForTest([refused](const std::string& path) {
            // Any other file, such as the lock, is always allowed.
            if (path.size() < 13 || path.substr(path.size() - 13) != "/zqvx0000.dat") return true;
            for (const std::string& r : refused)
                if (path.rfind(r, 0) == 0) return false;
            return true;
        });
        char name[] = "a";
        const char* path = wzExtractPackFile(name);
        if (c.answer) {
            ASSERT_NE(path, nullptr);
            const std::string first = path;
            // The chosen place holds the file inside a folder whose name begins with "penmo-".
            EXPECT_EQ(first.rfind(scratch + "/" + c.answer + "/penmo-", 0), 0u) << first;
            EXPECT_EQ(ReadFileBytes(first), Bytes("picture"));
            wzDeletePackFile();
            // The next entry goes straight to the place that had room.
            EXPECT_EQ(Extract("a"), Bytes("picture"));
            // The second extraction reuses the path of the place that had room, without trying the
            // refused ones again.
            EXPECT_STREQ(wzPackTempPath, first.c_str());
        } else {
            EXPECT_EQ(path, nullptr);
        }
        platform::SetWriteFaultForTest({});
        // No place, refused or not, keeps a partly written extraction file.
        for (const auto& e : std::filesystem::recursive_directory_iterator(scratch))
            EXPECT_NE(e.path().filename(), "zqvx0000.dat") << e.path();
        // Places that were not chosen are left empty.
        for (const char* place : {"tmp", "last"}) {
            if (c.answer && std::strcmp(place, c.answer) == 0) continue;
            EXPECT_TRUE(std::filesystem::is_empty(scratch + "/" + place)) << place;
        }
    }
}

TEST(LowerCaseTest, FoldsOnlyAsciiCapitals) {
    char text[] = "AbZ@[\x82\x60Q";  // 0x82 0x60 is a double-byte character
    wzLowerCase(text);
    // Only 'A' to 'Z' change; '@' and '[' sit just outside that range on each side and stay as
    // they are.
    EXPECT_STREQ(text, "abz@[\x82\x60q");
    char empty[] = "";
    wzLowerCase(empty);
    EXPECT_STREQ(empty, "");
}

TEST(SetPackNameTest, CopiesAtMost259Characters) {
    const std::string longName(400, 'N');
    // The call returns 1 even when the name is cut to 259 characters.
    EXPECT_EQ(wzSetPackName(longName.c_str()), 1);
    EXPECT_EQ(std::strlen(wzPackName), 259u);
    // This test has no fixture, so it resets the global pack name itself.
    wzPackName[0] = 0;
}

}  // namespace
