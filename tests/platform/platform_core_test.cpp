#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/calendar.h"
#include "platform/clock.h"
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

TEST(TempDirTest, IsPrivateAndReusedAndRefusesForeignOrLinkedDirs) {
    testsupport::TempBase base;
    const std::string dir = platform::PrivateTempDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    struct stat st {};
    ASSERT_EQ(lstat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(platform::PrivateTempDir(), dir);

    // A directory others can enter is not ours to use.
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(platform::PrivateTempDir(), "");
    rmdir(dir.c_str());
    // Nor is a link planted where it should be.
    const std::string target = base.Path() + "/elsewhere";
    mkdir(target.c_str(), 0700);
    std::string linkPath = dir;
    linkPath.pop_back();
    ASSERT_EQ(symlink(target.c_str(), linkPath.c_str()), 0);
    EXPECT_EQ(platform::PrivateTempDir(), "");
}

TEST(TempDirTest, PrivateFileTruncatesOwnRegularFileOnly) {
    testsupport::TempBase base;
    const std::string path = base.Path() + "/f";
    std::FILE* f = platform::OpenPrivateFileForWrite(path);
    ASSERT_NE(f, nullptr);
    std::fputs("long text", f);
    std::fclose(f);
    f = platform::OpenPrivateFileForWrite(path);
    ASSERT_NE(f, nullptr);
    std::fputs("ab", f);
    std::fclose(f);
    EXPECT_EQ(testsupport::ReadFileBytes(path), (std::vector<uint8_t>{'a', 'b'}));
    EXPECT_EQ(platform::OpenPrivateFileForWrite(base.Path()), nullptr);  // a directory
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
