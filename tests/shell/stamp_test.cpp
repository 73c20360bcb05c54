/*
 * Checks that a stamp turns into text and back, and that MgLoadStamp keeps a usable stored stamp
 * but replaces an unusable or missing one with a new stamp written back to the file. A manual
 * clock fixes the new stamp's firstTick, while firstTime is only bounded below by the wall clock.
 */
#include "shell/stamp.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "platform/clock.h"
#include "tests/shell/settings_test_support.h"

namespace {

TEST(StampText, SixteenDigitsInMemoryOrder) {
    const MgStamp stamp{0x12345678, 0x9ABCDEF0};
    // Bytes come out in memory order as two uppercase digits each, so on a little-endian machine
    // 0x12345678 gives 78563412.
    EXPECT_EQ(MgStampText(stamp), "78563412F0DEBC9A");
    MgStamp back;
    ASSERT_TRUE(MgStampFromText("78563412F0DEBC9A", &back));
    EXPECT_EQ(back, stamp);
}

TEST(StampText, UsableTexts) {
    struct Case {
        const char* text;
        bool usable;
    };
    const Case cases[] = {
        {"78563412F0DEBC9A", true}, {"78563412F0DEBC9A!", true},  // a 17th character is ignored
        {"", false},  {"_default", false}, {"78563412F0DEBC9", false}, {"78563412F0DEBC9A00", false},
        {"78563412f0debc9a", false},
    };
    for (const Case& c : cases) {
        // Starting at {1, 2} shows that a refused text leaves the output untouched.
        MgStamp out{1, 2};
        EXPECT_EQ(MgStampFromText(c.text, &out), c.usable) << c.text;
        if (!c.usable) {
            EXPECT_EQ(out, (MgStamp{1, 2})) << c.text;
        }
    }
}

class StampFile : public ::testing::Test {
protected:
    // Installed before each test and removed after it, so a new stamp's firstTick reads 0xCAFE
    // here and later tests see the real clock again.
    void SetUp() override { platform::SetManualClock(&clock_); }
    void TearDown() override { platform::SetManualClock(nullptr); }
    std::string Stored(const char* key) {
        char text[64];
        MgGetPrivateProfileString(kMgStampSection, key, "", text, sizeof text, kMgStampFile);
        return text;
    }
    ScopedProfileDir dir_;
    platform::ManualClock clock_{0xCAFE};
};

TEST_F(StampFile, UnusableValuesAreReplacedByANewStamp) {
    for (const char* stored : {"_default", "", "0123456789ABCDE", "0123456789abcdef"}) {
        dir_.Write(kMgStampFile, std::string("[vertical settings]\nlanerunner=") + stored + "\nother=0011\n");
        // Taken before loading, so a firstTime drawn from the wall clock must be at or after it.
        const auto before = static_cast<uint32_t>(std::time(nullptr));
        MgStamp stamp;
        MgLoadStamp("lanerunner", &stamp);
        EXPECT_EQ(stamp.firstTick, 0xCAFEu) << stored;
        EXPECT_GE(stamp.firstTime, before) << stored;
        EXPECT_EQ(Stored("lanerunner"), MgStampText(stamp)) << stored;
        // Keys beside the stamp survive the rewrite of its entry.
        EXPECT_EQ(Stored("other"), "0011") << stored;
    }
}

TEST_F(StampFile, MissingFileGetsANewStampStored) {
    MgStamp stamp;
    MgLoadStamp("graincatch", &stamp);
    EXPECT_EQ(stamp.firstTick, 0xCAFEu);
    EXPECT_EQ(dir_.Read(kMgStampFile), "[vertical settings]\ngraincatch=" + MgStampText(stamp) + "\n");
}

TEST_F(StampFile, AStoredStampIsReadBack) {
    const MgStamp saved{7, 1700000000};
    MgSaveStamp("throwdodge", &saved);
    // Advancing the clock shows that a stored stamp is returned unchanged rather than made anew.
    clock_.Advance(1000);
    MgStamp loaded;
    MgLoadStamp("throwdodge", &loaded);
    EXPECT_EQ(loaded, saved);
}

}  // namespace
