/*
 * Tests saving and loading MgSettings through the profile that MgOpenProfile opens. That profile
 * lives in the ScopedProfileDir as a .conf file named after the title, next to the stamp file
 * wconf.ini. The fixture fixes the clock at 77 and the work area at 1024x738, opens the profile in
 * SetUp and closes it in TearDown. The tests close and reopen it to see what reaches the disk:
 * round trips, damaged files, no profile, failed writes, file modes and leftover temporaries.
 */
#include "shell/settings_storage.h"

#include <gtest/gtest.h>
#include <wx/config.h>

#include <cstring>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "shell/private_profile.h"
#include "tests/shell/settings_test_support.h"

namespace {

class SettingsStorage : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetManualClock(&clock_);
        MgSetWorkAreaForTest(MgWorkArea{0, 0, 1024, 738});
        MgOpenProfile("Lane Runner");
    }
    void TearDown() override {
        MgCloseProfile();
        MgSetWorkAreaForTest(std::nullopt);
        platform::SetManualClock(nullptr);
    }
    ScopedProfileDir dir_;
    platform::ManualClock clock_{77};
};

TEST_F(SettingsStorage, TheProfileIsTheBrandsAndTheTitles) {
    // Get(false) returns the global config without creating one, so opening the profile must have
    // installed it.
    wxConfigBase* config = wxConfigBase::Get(false);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetVendorName(), "PALO-SVENTA");
    EXPECT_EQ(config->GetAppName(), "Lane Runner");
}

TEST_F(SettingsStorage, ASavedRecordLoadsBackAfterReopening) {
    MgSettings first;
    first.LoadSettings("lanerunner");
    EXPECT_EQ(first.loaded, 1);
    // (1024-406)/2 is 309.
    EXPECT_EQ(first.windowLeft, (1024 - 406) / 2);
    first.totalClicks = 31;
    std::strcpy(first.scores[0].scoreText, "500");
    first.SaveSettings("lanerunner");
    // Closing writes the profile out, so the file can be read below.
    MgCloseProfile();

    const std::string file = dir_.Read("Lane Runner.conf");
    EXPECT_NE(file.find("[mgInfo]"), std::string::npos);
    // The record is stored under the mgInfo section as its encoded text.
    EXPECT_NE(file.find("lanerunner=" + first.EncodedText()), std::string::npos);

    MgOpenProfile("Lane Runner");
    MgSettings second;
    second.LoadSettings("lanerunner");
    EXPECT_EQ(second.totalClicks, 31u);
    EXPECT_STREQ(second.scores[0].scoreText, "500");
    // The stamp survives the reopen, so loading did not make a new one.
    EXPECT_EQ(second.stamp, first.stamp);
    EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"Lane Runner.conf", "wconf.ini"}));
}

TEST_F(SettingsStorage, ADamagedFileGivesDefaults) {
    MgCloseProfile();
    // The first header lacks its "]", the next line has control bytes as its key, and the value
    // under the real header is too short to decode.
    dir_.Write("Lane Runner.conf", "[mgInfo\n\x01\x02=\n[mgInfo]\nlanerunner=00FF\n");
    MgOpenProfile("Lane Runner");
    MgSettings s;
    s.LoadSettings("lanerunner");
    EXPECT_EQ(s.loaded, 1);
    EXPECT_EQ(s.totalClicks, 0u);
    // No stamp was stored yet, so the new one comes from the clock: 77.
    EXPECT_EQ(s.stamp.firstTick, 77u);
}

TEST_F(SettingsStorage, WithoutAProfileNothingIsWritten) {
    MgCloseProfile();
    MgSettings s;
    s.LoadSettings("lanerunner");
    EXPECT_EQ(s.loaded, 1);
    s.SaveSettings("lanerunner");
    // Only the stamp file appears; the save wrote no profile file.
    EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"wconf.ini"});
}

// A save that cannot be written leaves the stored record as it was, and
// closing the profile writes nothing more.
TEST_F(SettingsStorage, AFailedSaveKeepsTheOldRecordAndClosingWritesNothing) {
    MgSettings s;
    s.LoadSettings("lanerunner");
    s.totalClicks = 5;
    s.SaveSettings("lanerunner");
    const std::string before = dir_.Read("Lane Runner.conf");

    // Every write now fails, whatever its path.
    platform::SetWriteFaultForTest([](const std::string&) { return false; });
    s.totalClicks = 6;
    s.SaveSettings("lanerunner");
    MgCloseProfile();
    platform::SetWriteFaultForTest({});
    EXPECT_EQ(dir_.Read("Lane Runner.conf"), before);
    // The failed save left no temporary file beside the two real ones.
    EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"Lane Runner.conf", "wconf.ini"}));
    MgOpenProfile("Lane Runner");
}

TEST_F(SettingsStorage, TheProfileIsPrivateAndLeftoverTemporariesGoAtTheNextOpen) {
    MgSettings s;
    s.LoadSettings("lanerunner");
    s.SaveSettings("lanerunner");
    MgCloseProfile();
    EXPECT_EQ(platform::FileModeOr(dir_.File("Lane Runner.conf"), 0), 0600u);
    EXPECT_EQ(platform::FileModeOr(dir_.File("wconf.ini"), 0), 0600u);
    // Half-written files named like the replacement temporaries; the next open must remove them.
    dir_.Write("Lane Runner.conf.penmo-x1Y2z3", "half");
    dir_.Write("wconf.ini.penmo-q9W8e7", "half");
    MgOpenProfile("Lane Runner");
    EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"Lane Runner.conf", "wconf.ini"}));
}

}  // namespace
