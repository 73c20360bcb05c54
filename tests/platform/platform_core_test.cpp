#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/calendar.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/files.h"
#include "platform/key_state.h"
#include "platform/resources.h"
#include "platform/temp_dir.h"
#include "tests/support/test_support.h"

namespace {

TEST(ClockTest, ManualClockReplacesBothClocksUntilRemoved) {
    platform::ManualClock clock(1000);
    platform::SetManualClock(&clock);
    EXPECT_EQ(platform::TimeGetTime(), 1000u);
    clock.Advance(20);
    EXPECT_EQ(platform::GetTickCount(), 1020u);
    clock.Set(0xFFFFFFFFu);
    clock.Advance(2);
    EXPECT_EQ(platform::TimeGetTime(), 1u);  // wraps like the 32-bit timer
    platform::SetManualClock(nullptr);
    const uint32_t a = platform::TimeGetTime();
    EXPECT_GE(platform::TimeGetTime(), a);
}

// Without a manual clock the count is the system's: the milliseconds
// since boot (what /proc/uptime says, modulo 2^32), not the time since
// this process first asked.
TEST(ClockTest, SystemClockCountsFromTheSystemStart) {
    std::FILE* f = std::fopen("/proc/uptime", "r");
    if (!f) GTEST_SKIP() << "no /proc/uptime";
    double uptime = 0;
    const bool read = std::fscanf(f, "%lf", &uptime) == 1;
    std::fclose(f);
    ASSERT_TRUE(read);
    const auto expected = static_cast<uint32_t>(static_cast<uint64_t>(uptime * 1000.0));
    const uint32_t tick = platform::GetTickCount();
    // Both read the same boot clock a moment apart; the slack only covers
    // the rounding of /proc/uptime and a descheduled test.
    EXPECT_LT(static_cast<uint32_t>(tick - expected), 60000u) << tick << " vs " << expected;
    EXPECT_LT(static_cast<uint32_t>(platform::TimeGetTime() - tick), 60000u);
}

TEST(CalendarTest, OverrideIsReturnedUntilReset) {
    platform::LocalDateTime d;
    d.year = 2026;
    d.month = 10;
    d.day = 16;
    platform::SetLocalTimeOverride(d);
    EXPECT_EQ(platform::GetLocalTime().month, 10);
    EXPECT_EQ(platform::GetLocalTime().day, 16);
    platform::SetLocalTimeOverride(std::nullopt);
    EXPECT_GE(platform::GetLocalTime().year, 2024);
}

// The stopped wall clock of whole-program tests: a number stops both the
// seconds and the calendar (read in the local zone, here UTC); anything
// else leaves the system clock running.
TEST(CalendarTest, WallClockSettingStopsSecondsAndCalendar) {
    const char* oldTz = std::getenv("TZ");
    const std::string savedTz = oldTz ? oldTz : "";
    setenv("TZ", "UTC", 1);
    tzset();
    setenv(platform::kWallClockSetting, "1781524841", 1);
    EXPECT_EQ(platform::UnixTime(), 1781524841);
    const platform::LocalDateTime d = platform::GetLocalTime();
    EXPECT_EQ(d.year, 2026);
    EXPECT_EQ(d.month, 6);
    EXPECT_EQ(d.day, 15);
    EXPECT_EQ(d.dayOfWeek, 1);
    EXPECT_EQ(d.hour, 12);
    EXPECT_EQ(d.minute, 0);
    EXPECT_EQ(d.second, 41);
    EXPECT_EQ(d.milliseconds, 0);
    // A test's own override still wins.
    platform::SetUnixTimeOverride(5);
    EXPECT_EQ(platform::UnixTime(), 5);
    platform::SetUnixTimeOverride(std::nullopt);

    for (const char* ignored : {"", "soon", "12x", "-3", "99999999999999999999"}) {
        setenv(platform::kWallClockSetting, ignored, 1);
        EXPECT_GT(platform::UnixTime(), 1700000000) << "'" << ignored << "'";
        EXPECT_GE(platform::GetLocalTime().year, 2024) << "'" << ignored << "'";
    }
    unsetenv(platform::kWallClockSetting);
    if (oldTz)
        setenv("TZ", savedTz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// Diagnostic lines stay off the terminal unless the setting asks for them;
// a sink (the headless runner's trace) gets them either way.
TEST(DiagnosticsTest, StandardErrorOnlyWhenAskedSinkAlways) {
    struct Case {
        const char* setting;  // null: unset
        bool shown;
    };
    for (const Case c : {Case{nullptr, false}, Case{"", false}, Case{"0", false}, Case{"1", true},
                         Case{"yes", true}}) {
        if (c.setting)
            setenv(platform::kDebugOutputSetting, c.setting, 1);
        else
            unsetenv(platform::kDebugOutputSetting);
        testing::internal::CaptureStderr();
        platform::DebugOutput("dc 32bit\n");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.shown ? "dc 32bit\n" : "")
            << (c.setting ? c.setting : "(unset)");

        std::string sunk;
        platform::SetDebugSink([&sunk](std::string_view t) { sunk.append(t); });
        testing::internal::CaptureStderr();
        platform::DebugOutput("Stop1\n");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        platform::SetDebugSink({});
        EXPECT_EQ(sunk, "Stop1\n");
    }
    unsetenv(platform::kDebugOutputSetting);
}

TEST(TempDirTest, IsPrivateAndReusedAndRefusesADirOthersCanEnter) {
    testsupport::TempBase base;
    const std::string dir = platform::PrivateTempDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    EXPECT_EQ(dir.rfind(base.Path() + "/penmo-", 0), 0u) << dir;
    struct stat st {};
    ASSERT_EQ(lstat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(platform::PrivateTempDir(), dir);

    // A directory others can enter is not ours to use.
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(platform::PrivateTempDir(), "");
}

// Another user who makes the folders of the old fixed names first (or any
// other name) cannot stop the programs: the folder is a fresh one.
TEST(TempDirTest, FoldersPlantedInTheSharedTemporaryFolderAreNeverUsed) {
    testsupport::TempBase base;
    for (const std::string& name : {"/penmo-" + std::to_string(geteuid()), std::string("/penmo-000000")}) {
        const std::string planted = base.Path() + name;
        ASSERT_EQ(mkdir(planted.c_str(), 0777), 0);
        chmod(planted.c_str(), 0777);
        // Without the right to give it away, a folder open to all stands in.
        if (geteuid() == 0) {
            ASSERT_EQ(chown(planted.c_str(), 65534, 65534), 0);
        }
    }
    const std::string dir = platform::PrivateTempDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_NE(dir, base.Path() + "/penmo-" + std::to_string(geteuid()) + "/");
    struct stat st {};
    ASSERT_EQ(lstat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, geteuid());
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// The user's runtime directory serves when only the user can enter it; its
// folder is the same for every program of the user.
TEST(TempDirTest, ThePrivateRuntimeDirectoryIsUsedWhenItIsTheUsers) {
    testsupport::TempBase scratch;
    const std::string runtime = scratch.Path() + "/runtime";
    const std::string tmp = scratch.Path() + "/tmp";
    mkdir(runtime.c_str(), 0700);
    mkdir(tmp.c_str(), 0700);
    platform::SetTempBaseForTest(tmp, runtime);
    EXPECT_EQ(platform::PrivateRuntimeDir(), runtime);
    EXPECT_EQ(platform::PrivateTempDir(), runtime + "/penmo/");

    chmod(runtime.c_str(), 0755);
    EXPECT_EQ(platform::PrivateRuntimeDir(), "");
    EXPECT_EQ(platform::PrivateTempDir().rfind(tmp + "/penmo-", 0), 0u);
}

// Each setting that names no usable folder (missing, a file, read-only,
// full) gives way to the next place; the answer is a private folder that
// takes a file.
TEST(TempDirTest, FallsBackFromTheRuntimeFolderToTmpdirToTmp) {
    enum class Place { Usable, Unset, Missing, AFile, ReadOnly, Full };
    struct Case {
        const char* what;
        Place runtime, tmp, last;
        const char* answer;  // the place chosen, "" for none
    };
    const Case cases[] = {
        {"private runtime folder", Place::Usable, Place::Usable, Place::Usable, "runtime"},
        {"full runtime folder", Place::Full, Place::Usable, Place::Usable, "tmp"},
        {"no runtime folder", Place::Missing, Place::Usable, Place::Usable, "tmp"},
        {"TMPDIR unset", Place::Missing, Place::Unset, Place::Usable, "last"},
        {"TMPDIR missing", Place::Missing, Place::Missing, Place::Usable, "last"},
        {"TMPDIR a file", Place::Missing, Place::AFile, Place::Usable, "last"},
        {"TMPDIR read-only", Place::Missing, Place::ReadOnly, Place::Usable, "last"},
        {"TMPDIR full", Place::Missing, Place::Full, Place::Usable, "last"},
        {"full runtime folder, TMPDIR missing", Place::Full, Place::Missing, Place::Usable, "last"},
        {"nowhere to write", Place::Full, Place::AFile, Place::ReadOnly, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempBase scratch;
        std::vector<std::string> refused;
        auto make = [&](const std::string& name, Place place) {
            const std::string path = scratch.Path() + "/" + name;
            if (place == Place::Unset) return std::string();
            if (place == Place::AFile) std::ofstream(path) << "x";
            if (place == Place::Usable || place == Place::ReadOnly || place == Place::Full)
                mkdir(path.c_str(), 0700);
            if (place == Place::Full) refused.push_back(path + "/");
            if (place == Place::ReadOnly) {
                chmod(path.c_str(), 0500);
                // Root writes whatever the bits say: then the seam refuses.
                if (platform::WritePrivateFile(path + "/f", "x") == platform::WriteResult::Written) {
                    unlink((path + "/f").c_str());
                    refused.push_back(path + "/");
                }
            }
            return path;
        };
        const std::string runtime = make("runtime", c.runtime);
        const std::string tmp = make("tmp", c.tmp);
        const std::string last = make("last", c.last);
        platform::SetWriteFaultForTest([refused](const std::string& path) {
            for (const std::string& r : refused)
                if (path.rfind(r, 0) == 0) return false;
            return true;
        });
        platform::SetTempBaseForTest(tmp, runtime, last);

        const std::string dir = platform::PrivateTempDir();
        std::string chosen = dir;
        if (dir == runtime + "/penmo/") chosen = "runtime";
        if (!tmp.empty() && dir.rfind(tmp + "/penmo-", 0) == 0) chosen = "tmp";
        if (dir.rfind(last + "/penmo-", 0) == 0) chosen = "last";
        EXPECT_EQ(chosen, c.answer);
        EXPECT_EQ(platform::PrivateTempDir(), dir);
        platform::SetWriteFaultForTest({});
        if (!dir.empty()) {
            struct stat st {};
            ASSERT_EQ(lstat(dir.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0700u);
            EXPECT_EQ(st.st_uid, geteuid());
            EXPECT_EQ(platform::WritePrivateFile(dir + "f", "x"), platform::WriteResult::Written);
        }
        // A folder made and found unusable is not left behind.
        for (const std::string& place : {tmp, last}) {
            std::error_code ec;
            if (place.empty() || !std::filesystem::is_directory(place, ec) || dir.rfind(place, 0) == 0)
                continue;
            EXPECT_TRUE(std::filesystem::is_empty(place, ec)) << place;
            chmod(place.c_str(), 0700);
        }
    }
}

// The programs' own setting: without a runtime directory, a TMPDIR that
// names nothing leaves /tmp.
TEST(TempDirTest, AMissingTmpdirWithoutARuntimeDirectoryLeavesTmp) {
    testsupport::TempBase scratch;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* tmpdir = std::getenv("TMPDIR");
    const std::string savedRuntime = runtime ? runtime : "", savedTmpdir = tmpdir ? tmpdir : "";
    unsetenv("XDG_RUNTIME_DIR");
    setenv("TMPDIR", (scratch.Path() + "/missing").c_str(), 1);
    platform::SetTempBaseForTest("");
    const std::string dir = platform::PrivateTempDir();
    EXPECT_EQ(dir.rfind("/tmp/penmo-", 0), 0u) << dir;
    platform::SetTempBaseForTest("");
    EXPECT_FALSE(testsupport::FileExists(dir));
    if (runtime) setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
    if (tmpdir)
        setenv("TMPDIR", savedTmpdir.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

TEST(TempDirTest, PrivateFileTruncatesOwnRegularFileOnly) {
    testsupport::TempBase base;
    const std::string path = base.Path() + "/f";
    ASSERT_EQ(platform::WritePrivateFile(path, "long text"), platform::WriteResult::Written);
    ASSERT_EQ(platform::WritePrivateFile(path, "ab"), platform::WriteResult::Written);
    EXPECT_EQ(testsupport::ReadFileBytes(path), (std::vector<uint8_t>{'a', 'b'}));
    EXPECT_EQ(platform::WritePrivateFile(base.Path(), "x"), platform::WriteResult::Failed);  // a directory

    // A full disk leaves no file behind.
    platform::SetWriteFaultForTest([](const std::string&) { return false; });
    EXPECT_EQ(platform::WritePrivateFile(path, "new"), platform::WriteResult::NoRoom);
    platform::SetWriteFaultForTest({});
    EXPECT_FALSE(testsupport::FileExists(path));
}

TEST(KeyStateTest, TestKeysAreHeldCaseInsensitively) {
    platform::SetKeysHeldForTest("ab");
    EXPECT_TRUE(platform::IsKeyDown('A'));
    EXPECT_TRUE(platform::IsKeyDown('B'));
    EXPECT_FALSE(platform::IsKeyDown('C'));
    platform::SetKeyStateProvider({});
    EXPECT_FALSE(platform::IsKeyDown('A'));
}

TEST(ResourcesTest, LookupByTypeAndNameIgnoresCase) {
    static const uint8_t pack[] = {1, 2, 3};
    static const uint8_t bmp[] = {9};
    static const platform::EmbeddedResource table[] = {
        {"ZQV", "DATAFILE", pack, sizeof pack},
        {"BITMAP", "147", bmp, sizeof bmp},
    };
    platform::InstallResources(table);
    auto r = platform::FindResource("zqv", "datafile");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->size(), 3u);
    EXPECT_EQ(platform::FindResource("BITMAP", "147")->front(), 9);
    EXPECT_FALSE(platform::FindResource("BITMAP", "148"));
    EXPECT_FALSE(platform::FindResource("ZQV", "147"));
    platform::InstallResources({});
}

}  // namespace
