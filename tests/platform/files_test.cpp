/*
 * Tests the platform file helpers: atomic replacement, directory creation, cleanup of leftover
 * temporaries, shared file records, and refusal of planted FIFOs. Disk failures are faked through
 * the process-wide write-fault hook, and each test clears it with an empty function right after
 * use so that later writes succeed again.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/temp_dir.h"
#include "tests/support/test_support.h"

namespace {

// Reads the whole file. A read that is not Ok is recorded as a non-fatal failure, and whatever
// text was read is still returned.
std::string Slurp(const std::string& path) {
    std::string text;
    EXPECT_EQ(platform::ReadWholeFile(path, &text), platform::ReadResult::Ok);
    return text;
}

// Keeps only the permission bits. If stat fails, the zeroed struct makes this return 0, so a mode
// check fails instead of passing by chance.
uint32_t ModeOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

TEST(ReplaceFileAtomically, NewFileIsPrivateAndAFailedWriteKeepsTheOld) {
    testsupport::TempBase dir;
    const std::string path = dir.Path() + "/wconf.ini";
    ASSERT_TRUE(platform::ReplaceFileAtomically(path, "first\n", 0600));
    EXPECT_EQ(Slurp(path), "first\n");
    EXPECT_EQ(ModeOf(path), 0600u);

    // A hook that answers false for every path makes each write fail. That failed replace must
    // leave the earlier "first\n" contents in place.
    platform::SetWriteFaultForTest([](const std::string&) { return false; });
    EXPECT_FALSE(platform::ReplaceFileAtomically(path, "second\n", 0600));
    platform::SetWriteFaultForTest({});
    EXPECT_EQ(Slurp(path), "first\n");
    // Nothing but the file itself is left in the folder.
    int entries = 0;
    // A count of exactly one entry shows the failed replace left no temporary file in the folder.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(ReplaceFileAtomically, FolderThatIsNotOneFailsAndWritesNothing) {
    testsupport::TempBase dir;
    const std::string blocker = dir.Path() + "/file";
    std::ofstream(blocker) << "x";
    // The blocker is a regular file, so neither a file nor a folder can be made below it.
    EXPECT_FALSE(platform::ReplaceFileAtomically(blocker + "/wconf.ini", "text", 0600));
    EXPECT_FALSE(platform::EnsureDirectory(blocker + "/sub"));
}

TEST(RemoveLeftoverTemporaries, RemovesOnlyOurOwnTemporariesOfThatFile) {
    testsupport::TempBase dir;
    const std::string path = dir.Path() + "/game.conf";
    const std::string ours = path + ".penmo-Ab12Cd";
    // The suffix after ".penmo-" has six characters in ours and seven in this one, so only ours is
    // removed.
    const std::string other = path + ".penmo-Ab12Cd9";  // not our pattern
    const std::string foreign = dir.Path() + "/other.conf.penmo-Ab12Cd";
    for (const std::string& f : {path, ours, other, foreign}) std::ofstream(f) << "x";
    platform::RemoveLeftoverTemporaries(path);
    EXPECT_TRUE(testsupport::FileExists(path));
    EXPECT_FALSE(testsupport::FileExists(ours));
    EXPECT_TRUE(testsupport::FileExists(other));
    EXPECT_TRUE(testsupport::FileExists(foreign));
}

TEST(SharedFileRecord, FullDiskFailsTheCreateAndLeavesNoFile) {
    testsupport::TempBase dir;
    const std::string path = dir.Path() + "/QAL100";
    platform::SetWriteFaultForTest([](const std::string&) { return false; });
    platform::SharedFileRecord record;
    // With the fault hook active, Create fails and must not leave a partial file behind. The same
    // record object then succeeds once the hook is cleared.
    EXPECT_EQ(record.Create(path, 4096), platform::SharedFileRecord::Result::Failed);
    platform::SetWriteFaultForTest({});
    EXPECT_FALSE(testsupport::FileExists(path));
    ASSERT_EQ(record.Create(path, 4096), platform::SharedFileRecord::Result::Created);
    size_t size = 0;
    ASSERT_NE(record.Map(&size), nullptr);
    EXPECT_EQ(size, 4096u);
}

// A FIFO planted where the programs write or read fails at once instead of
// waiting for a peer.
TEST(PlantedFifo, IsRefusedWithoutBlocking) {
    testsupport::TempBase dir;
    const std::string fifo = dir.Path() + "/zqvx0000.dat";
    // A FIFO with no peer would block an open. Each of the three calls below must fail at once.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(platform::WritePrivateFile(fifo, "x"), platform::WriteResult::Failed);
    EXPECT_EQ(platform::OpenRegularFileForRead(fifo.c_str()), nullptr);
    std::string text;
    EXPECT_EQ(platform::ReadWholeFile(fifo, &text), platform::ReadResult::Failed);
}

}  // namespace
