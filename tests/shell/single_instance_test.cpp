/*
 * Tests CMgSingleInstance and CMgSharedMemory against an instance directory set up for each test.
 * The first AcquireSingleInstance for an id returns 1 and writes a record whose first word is its
 * window id. A later call for the same id returns 0 and, when asked, passes that id to its own
 * window's BringForward. FakeWindow returns a fixed id and records each BringForward call. Other
 * cases cover record removal, stale and damaged records, bad ids, missing folders, write failures
 * and shared memory modes.
 */
#include "shell/single_instance.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/files.h"
#include "platform/temp_dir.h"
#include "shell/private_profile.h"
#include "tests/support/test_support.h"

namespace {

class FakeWindow final : public MgInstanceWindow {
public:
    explicit FakeWindow(uint32_t id) : id_(id) {}
    uint32_t NativeWindowId() override { return id_; }
    void BringForward(uint32_t windowId) override { broughtForward.push_back(windowId); }
    std::vector<uint32_t> broughtForward;

private:
    uint32_t id_;
};

// Each test gets its own instance directory.
class SingleInstanceTest : public testing::Test {
protected:
    // Points the instance directory at a fresh run folder inside the test's temporary base; the
    // destructor clears the override again.
    SingleInstanceTest() {
        dir_ = base_.Path() + "/run";
        std::filesystem::create_directory(dir_);
        MgSetInstanceDirectoryForTest(dir_);
    }
    ~SingleInstanceTest() override { MgSetInstanceDirectoryForTest(""); }

    std::string Record(const char* name) const { return dir_ + "/" + name; }

    testsupport::TempBase base_;
    std::string dir_;
};

TEST_F(SingleInstanceTest, FirstRunsAndNamesItsWindowSecondBringsItForward) {
    FakeWindow firstWindow(0x2A00005);
    CMgSingleInstance first;
    ASSERT_EQ(first.AcquireSingleInstance("QAL100", firstWindow, 1), 1);
    EXPECT_EQ(first.owner, 1);
    const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(Record("QAL100"));
    ASSERT_GE(bytes.size(), 8u);
    uint32_t words[2];
    std::memcpy(words, bytes.data(), sizeof words);
    EXPECT_EQ(words[0], 0x2A00005u);
    // The record holds the window id in its first four bytes, in native byte order, and zero in
    // the next four.
    EXPECT_EQ(words[1], 0u);

    FakeWindow secondWindow(0x3C00001);
    CMgSingleInstance second;
    // With flag 1 the refused instance brings the running one forward, using the id read from the
    // record.
    EXPECT_EQ(second.AcquireSingleInstance("QAL100", secondWindow, 1), 0);
    EXPECT_EQ(secondWindow.broughtForward, std::vector<uint32_t>{0x2A00005u});

    FakeWindow quietWindow(7);
    CMgSingleInstance quiet;
    // With flag 0 it is refused just the same, but brings nothing forward.
    EXPECT_EQ(quiet.AcquireSingleInstance("QAL100", quietWindow, 0), 0);
    EXPECT_TRUE(quietWindow.broughtForward.empty());
}

TEST_F(SingleInstanceTest, DifferentGamesRunSideBySide) {
    FakeWindow a(1), b(2);
    CMgSingleInstance lane, grain;
    EXPECT_EQ(lane.AcquireSingleInstance("QAL100", a, 1), 1);
    EXPECT_EQ(grain.AcquireSingleInstance("QGC100", b, 1), 1);
    EXPECT_TRUE(a.broughtForward.empty());
    EXPECT_TRUE(b.broughtForward.empty());
}

TEST_F(SingleInstanceTest, EndOfTheFirstLetsTheNextStartRun) {
    FakeWindow window(11);
    {
        CMgSingleInstance first;
        ASSERT_EQ(first.AcquireSingleInstance("QAL100", window, 1), 1);
    }
    // Destroying the owner removes its record.
    EXPECT_FALSE(testsupport::FileExists(Record("QAL100")));
    FakeWindow next(12);
    CMgSingleInstance again;
    EXPECT_EQ(again.AcquireSingleInstance("QAL100", next, 1), 1);
    EXPECT_TRUE(next.broughtForward.empty());
}

TEST_F(SingleInstanceTest, RecordLeftByACrashedInstanceIsReplaced) {
    // A record with no live owner does not block the next start.
    std::ofstream(Record("QAL100"), std::ios::binary) << "stale record";
    FakeWindow window(0x1234);
    CMgSingleInstance first;
    ASSERT_EQ(first.AcquireSingleInstance("QAL100", window, 1), 1);
    // mode 1 means the record was created rather than opened.
    EXPECT_EQ(first.sharedMemory.mode, 1);
    FakeWindow second(1);
    CMgSingleInstance other;
    EXPECT_EQ(other.AcquireSingleInstance("QAL100", second, 1), 0);
    EXPECT_EQ(second.broughtForward, std::vector<uint32_t>{0x1234u});
}

TEST_F(SingleInstanceTest, DamagedRecordActivatesNothing) {
    FakeWindow window(0x1234);
    CMgSingleInstance first;
    ASSERT_EQ(first.AcquireSingleInstance("QAL100", window, 1), 1);
    struct Damage {
        const char* name;
        std::string bytes;
    };
    // An empty record, one of three bytes, and eight zero bytes whose window id is 0: the newcomer
    // still refuses to run, yet brings nothing forward.
    const Damage damages[] = {{"Empty", ""}, {"Short", std::string("\x34\x12\0", 3)},
                              {"NoWindow", std::string(8, '\0')}};
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        std::filesystem::resize_file(Record("QAL100"), 0);
        std::ofstream(Record("QAL100"), std::ios::binary) << d.bytes;
        FakeWindow second(2);
        CMgSingleInstance other;
        EXPECT_EQ(other.AcquireSingleInstance("QAL100", second, 1), 0);
        EXPECT_TRUE(second.broughtForward.empty());
    }
}

TEST_F(SingleInstanceTest, MissingDirectoryOrBadIdDoesNotRun) {
    FakeWindow window(1);
    CMgSingleInstance badId;
    // An id containing a path step is refused, as is a directory that does not exist; neither
    // runs.
    EXPECT_EQ(badId.AcquireSingleInstance("../QAL100", window, 1), 0);
    MgSetInstanceDirectoryForTest(dir_ + "/missing");
    CMgSingleInstance noDir;
    EXPECT_EQ(noDir.AcquireSingleInstance("QAL100", window, 1), 0);
    EXPECT_TRUE(window.broughtForward.empty());
}

TEST(SharedMemory, CreateOpenAndClose) {
    testsupport::TempBase base;
    MgSetInstanceDirectoryForTest(base.Path());
    CMgSharedMemory made, opened;
    // Create gives 1 and mode 1 when the name is new. Open, and Create on an existing name, give
    // mode 2.
    ASSERT_EQ(made.Create("rec", 1), 1);
    EXPECT_EQ(made.mode, 1);
    ASSERT_NE(made.MapView(), nullptr);
    // The mapped view covers at least one 4096-byte page.
    EXPECT_GE(made.ViewSize(), 4096u);
    static_cast<uint32_t*>(made.view)[0] = 99;
    ASSERT_EQ(opened.Open("rec"), 1);
    EXPECT_EQ(opened.mode, 2);
    ASSERT_NE(opened.MapView(), nullptr);
    // Both views show the same memory: the 99 written through one reads back through the other.
    EXPECT_EQ(static_cast<const uint32_t*>(opened.view)[0], 99u);
    CMgSharedMemory again;
    EXPECT_EQ(again.Create("rec", 1), 1);
    EXPECT_EQ(again.mode, 2);
    made.UnmapView();
    EXPECT_EQ(made.Close(), 1);
    // A second Close returns 0.
    EXPECT_EQ(made.Close(), 0);
    CMgSharedMemory none;
    // Once the creator has closed it, the name no longer opens, though opened and again have not
    // closed theirs.
    EXPECT_EQ(none.Open("rec"), 0);
    MgSetInstanceDirectoryForTest("");
}

// A folder too full for the record: the first instance runs without it.
TEST_F(SingleInstanceTest, FullFolderRunsTheFirstInstanceWithoutItsRecord) {
    // Every file write fails, as in a full folder.
    platform::SetWriteFaultForTest([](const std::string&) { return false; });
    FakeWindow window(5);
    CMgSingleInstance first;
    EXPECT_EQ(first.AcquireSingleInstance("QEM100", window, 1), 1);
    platform::SetWriteFaultForTest({});
    EXPECT_EQ(first.owner, 1);
    EXPECT_FALSE(testsupport::FileExists(Record("QEM100")));
    FakeWindow second(6);
    CMgSingleInstance again;
    // The second start is still refused, but with no record there is no window to bring forward.
    EXPECT_EQ(again.AcquireSingleInstance("QEM100", second, 1), 0);
    EXPECT_TRUE(second.broughtForward.empty());
}

// Without a runtime, settings or temporary folder nothing is written into
// the current folder, and the program runs.
TEST(SingleInstanceNoFolder, NothingLandsInTheCurrentFolder) {
    testsupport::TempBase scratch;
    // A regular file used as a folder path, so nothing can be created below it.
    const std::string blocker = scratch.Path() + "/not-a-folder";
    std::ofstream(blocker) << "x";
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string savedRuntime = runtime ? runtime : "";
    // With no runtime folder, and the temporary and settings folders both under the file, no
    // instance folder can be found.
    unsetenv("XDG_RUNTIME_DIR");
    platform::SetTempBaseForTest(blocker);
    MgSetSharedProfileDirectory(blocker + "/settings");
    const std::filesystem::path cwd = std::filesystem::current_path();
    // The current folder becomes the scratch one, so a file dropped there would show at the end.
    std::filesystem::current_path(scratch.Path());

    EXPECT_EQ(MgInstanceDirectory(), "");
    FakeWindow window(9);
    CMgSingleInstance only;
    EXPECT_EQ(only.AcquireSingleInstance("QW100", window, 1), 1);

    std::filesystem::current_path(cwd);
    MgSetSharedProfileDirectory("");
    // Restores the runtime variable only if it was set before.
    if (runtime) setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
    // Neither a QW100Mutex nor a QW100 entry landed in the former current folder.
    EXPECT_FALSE(testsupport::FileExists(scratch.Path() + "/QW100Mutex"));
    EXPECT_FALSE(testsupport::FileExists(scratch.Path() + "/QW100"));
}

}  // namespace
