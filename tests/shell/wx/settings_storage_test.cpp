/*
 * Exercises storage of the settings record in a per-title profile file: where the file lives,
 * saving and reloading a record, and how damaged lines, byte-order marks, CR line ends, write
 * failures and leftover temporaries are handled. Each test runs with a manual clock at 77 and a
 * fixed work area, and SetUp opens the profile by title. Reload closes and reopens it so values
 * come from the file; LoadFrom first replaces the file's text. Saves are checked both by the exact
 * text written and by a reload reading the new value back.
 */
#include "shell/wx/settings_storage.h"

#include <gtest/gtest.h>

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
        // A manual clock makes the stamp predictable: a fresh record's firstTick is 77.
        platform::SetManualClock(&clock_);
        // Fixed work area for default placement: a width of 1024 and a window 406 wide give
        // windowLeft (1024 - 406) / 2 = 309.
        MgSetWorkAreaForTest(MgWorkArea{0, 0, 1024, 738});
        MgOpenProfile("Lane Runner");
    }
    void TearDown() override {
        MgCloseProfile();
        MgSetWorkAreaForTest(std::nullopt);
        platform::SetManualClock(nullptr);
    }
    // The record loaded afresh from the profile as it stands, or after the
    // file was replaced by text.
    MgSettings Reload() {
        // Closing first, so the values come from the file and not from the profile as held in
        // memory.
        MgCloseProfile();
        MgOpenProfile("Lane Runner");
        MgSettings s;
        s.LoadSettings("lanerunner");
        return s;
    }
    MgSettings LoadFrom(const std::string& text) {
        dir_.Write("Lane Runner.conf", text);
        return Reload();
    }
    ScopedProfileDir dir_;
    platform::ManualClock clock_{77};
};

TEST_F(SettingsStorage, TheProfileIsTheTitlesFileInTheBrandsFolder) {
    EXPECT_EQ(MgProfileFile(), dir_.dir() + "/Lane Runner.conf");
    // The folder holding the file is the last path component, compared by name.
    EXPECT_EQ(dir_.dir().substr(dir_.dir().rfind('/')), "/PALO-SVENTA");
}

TEST_F(SettingsStorage, ASavedRecordLoadsBackAfterReopening) {
    MgSettings first;
    first.LoadSettings("lanerunner");
    // With no file yet, LoadSettings still sets loaded to 1 and falls back to defaults.
    EXPECT_EQ(first.loaded, 1);
    EXPECT_EQ(first.windowLeft, (1024 - 406) / 2);
    first.totalClicks = 31;
    std::strcpy(first.scores[0].scoreText, "500");
    first.SaveSettings("lanerunner");
    MgCloseProfile();

    const std::string file = dir_.Read("Lane Runner.conf");
    EXPECT_NE(file.find("[mgInfo]"), std::string::npos);
    EXPECT_NE(file.find("lanerunner=" + first.EncodedText()), std::string::npos);

    MgOpenProfile("Lane Runner");
    MgSettings second;
    second.LoadSettings("lanerunner");
    EXPECT_EQ(second.totalClicks, 31u);
    EXPECT_STREQ(second.scores[0].scoreText, "500");
    EXPECT_EQ(second.stamp, first.stamp);
    // Saving leaves exactly these two entries and no temporaries.
    EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"Lane Runner.conf", "wconf.ini"}));
}

TEST_F(SettingsStorage, ADamagedFileGivesDefaults) {
    MgCloseProfile();
    // An unclosed header, a key of control bytes and a record value that does not decode together
    // give defaults, not an error.
    dir_.Write("Lane Runner.conf", "[mgInfo\n\x01\x02=\n[mgInfo]\nlanerunner=00FF\n");
    MgOpenProfile("Lane Runner");
    MgSettings s;
    s.LoadSettings("lanerunner");
    EXPECT_EQ(s.loaded, 1);
    EXPECT_EQ(s.totalClicks, 0u);
    EXPECT_EQ(s.stamp.firstTick, 77u);
}

// Whatever a line holds, reading gives the record or the defaults, never a
// dialog; the next save drops the damaged lines and keeps every other entry.
TEST_F(SettingsStorage, DamagedLinesAreDroppedAtTheNextSaveAndTheRestIsKept) {
    MgSettings stored;
    stored.LoadSettings("lanerunner");
    stored.totalClicks = 12;
    const std::string record = stored.EncodedText();
    struct Case {
        const char* name;
        std::string file;
        bool recordKept;
    };
    // Each file is loaded behind a comment and an [other] section, which must come through the
    // save unchanged.
    const Case cases[] = {
        {"a line without a key", "[mgInfo]\n=abc\nlanerunner=" + record + "\n", true},
        {"a repeated header", "[mgInfo]\n[mgInfo]\nA=1\nlanerunner=" + record + "\n", true},
        {"a section repeated after another", "[mgInfo]\nA=1\n[other]\nkeep=2\n[MGINFO]\nlanerunner=" + record + "\n",
         true},
        {"a header without its bracket", "[mgInfo\n[mgInfo]\nlanerunner=" + record + "\n", true},
        {"an empty header", "[]\n[ ]\n[mgInfo]\nlanerunner=" + record + "\n", true},
        {"a line without a value", "[mgInfo]\njust words\nlanerunner=" + record + "\n", true},
        {"control bytes", std::string("\x01\x02\xff\n[mgInfo]\n\0\x7f=\n", 17), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MgSettings s = LoadFrom("; kept\n[other]\nkeep=yes\n" + c.file);
        EXPECT_EQ(s.totalClicks, c.recordKept ? 12u : 0u);
        s.totalClicks = 40;
        s.SaveSettings("lanerunner");

        const std::string saved = dir_.Read("Lane Runner.conf");
        std::string lines;
        // Newlines become '|' so the checks below can match line starts and ends within one
        // string.
        for (char ch : saved) lines += ch == '\n' ? '|' : ch;
        EXPECT_EQ(lines.find("|=abc"), std::string::npos) << lines;
        EXPECT_EQ(lines.find("[mgInfo|"), std::string::npos) << lines;
        EXPECT_EQ(lines.find("[]"), std::string::npos) << lines;
        EXPECT_EQ(lines.find("just words"), std::string::npos) << lines;
        EXPECT_EQ(lines.find('\x01'), std::string::npos) << lines;
        // The first and last match agree, so at most one [mgInfo] header survives the save.
        EXPECT_EQ(lines.rfind("[mgInfo]"), lines.find("[mgInfo]")) << "one mgInfo section: " << lines;
        // The first 23 characters are exactly the comment and the [other] section, kept at the
        // top.
        EXPECT_EQ(lines.substr(0, 23), "; kept|[other]|keep=yes") << lines;
        EXPECT_NE(lines.find("lanerunner=" + s.EncodedText()), std::string::npos);
        // Only the cases holding A=1 check that this entry is kept.
        if (c.file.find("A=1") != std::string::npos) {
            EXPECT_NE(lines.find("|A=1|"), std::string::npos) << lines;
        }

        EXPECT_EQ(Reload().totalClicks, 40u);
    }
}

// Files as other editors save them: byte-order marks, lines ended by CR
// alone. UTF-8 marks leading a line (one or more at the top, one before a
// later line of a joined file) are read past and the save leaves them out;
// the save ends every line as it always has, CRLF when the file had one,
// else LF. A UTF-16 mark damages the header it stands before, like any
// other bytes there: the record is not read, the save drops the header and
// keeps the record's line where it stood.
TEST_F(SettingsStorage, AByteOrderMarkOrCrLinesKeepTheRecord) {
    MgSettings stored;
    stored.LoadSettings("lanerunner");
    stored.totalClicks = 12;
    // The whole line as stored, key included, so it can be placed into the file texts below.
    const std::string record = "lanerunner=" + stored.EncodedText();
    const std::string mark = "\xEF\xBB\xBF";
    const std::string lf = "[mgInfo]\n" + record + "\n[other]\nkeep=yes\n";
    const std::string crlf = "[mgInfo]\r\n" + record + "\r\n[other]\r\nkeep=yes\r\n";
    // CR alone ends each line here; the expected texts show it is saved as LF.
    const std::string cr = "[mgInfo]\r" + record + "\r[other]\rkeep=yes\r";
    // "@" stands for the record line the save writes.
    const std::string savedLf = "[mgInfo]\n@\n[other]\nkeep=yes\n";
    const std::string savedCrLf = "[mgInfo]\r\n@\r\n[other]\r\nkeep=yes\r\n";
    // When the header is damaged, the old record line stays where it was, above [other], and the
    // save appends a new [mgInfo] section holding the new record.
    const std::string savedDamaged = record + "\n[other]\nkeep=yes\n[mgInfo]\n@\n";
    struct Case {
        const char* name;
        std::string file;
        bool recordKept;
        std::string saved;
    };
    const Case cases[] = {
        {"UTF-8 mark, LF", mark + lf, true, savedLf},
        {"UTF-8 mark, CRLF", mark + crlf, true, savedCrLf},
        {"CR", cr, true, savedLf},
        {"UTF-8 mark, CR", mark + cr, true, savedLf},
        {"doubled UTF-8 mark", mark + mark + lf, true, savedLf},
        {"tripled UTF-8 mark, CRLF", mark + mark + mark + crlf, true, savedCrLf},
        {"doubled UTF-8 mark, CR", mark + mark + cr, true, savedLf},
        {"a mark before a later header", "[other]\nkeep=yes\n" + mark + "[mgInfo]\n" + record + "\n", true,
         "[other]\nkeep=yes\n[mgInfo]\n@\n"},
        {"marks before each joined file, CRLF",
         mark + "[other]\r\nkeep=yes\r\n" + mark + mark + "[mgInfo]\r\n" + record + "\r\n", true,
         "[other]\r\nkeep=yes\r\n[mgInfo]\r\n@\r\n"},
        {"a mark before the record", "[mgInfo]\n" + mark + record + "\n[other]\nkeep=yes\n", true, savedLf},
        {"a mark alone after the last line", lf + mark, true, savedLf},
        {"marks before a comment and a blank line",
         "[mgInfo]\n" + record + "\n" + mark + "; joined\n" + mark + "\n[other]\nkeep=yes\n", true,
         "[mgInfo]\n@\n; joined\n\n[other]\nkeep=yes\n"},
        {"UTF-16 LE mark", "\xFF\xFE" + lf, false, savedDamaged},
        {"UTF-16 BE mark", "\xFE\xFF" + lf, false, savedDamaged},
        {"UTF-16 mark behind a UTF-8 one", mark + "\xFF\xFE" + lf, false, savedDamaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MgSettings s = LoadFrom(c.file);
        EXPECT_EQ(s.totalClicks, c.recordKept ? 12u : 0u);
        s.totalClicks = 40;
        s.SaveSettings("lanerunner");
        std::string expected = c.saved;
        // The '@' is swapped for the record line as saved, whose encoding depends on totalClicks
        // being 40.
        expected.replace(expected.find('@'), 1, "lanerunner=" + s.EncodedText());
        EXPECT_EQ(dir_.Read("Lane Runner.conf"), expected);

        EXPECT_EQ(Reload().totalClicks, 40u);
    }
}

TEST_F(SettingsStorage, WithoutAProfileNothingIsWritten) {
    // Closed before loading, so both load and save run without a profile.
    MgCloseProfile();
    MgSettings s;
    s.LoadSettings("lanerunner");
    EXPECT_EQ(s.loaded, 1);
    s.SaveSettings("lanerunner");
    // The folder keeps only wconf.ini; the save creates no conf file.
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

    // Every write reports failure until the hook is cleared below.
    platform::SetWriteFaultForTest([](const std::string&) { return false; });
    s.totalClicks = 6;
    s.SaveSettings("lanerunner");
    MgCloseProfile();
    platform::SetWriteFaultForTest({});
    // The file still holds the record saved with 5 clicks, and no temporary is left beside it.
    EXPECT_EQ(dir_.Read("Lane Runner.conf"), before);
    EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"Lane Runner.conf", "wconf.ini"}));
    // Reopened so that TearDown closes a profile that is open.
    MgOpenProfile("Lane Runner");
}

TEST_F(SettingsStorage, TheProfileIsPrivateAndLeftoverTemporariesGoAtTheNextOpen) {
    MgSettings s;
    s.LoadSettings("lanerunner");
    s.SaveSettings("lanerunner");
    MgCloseProfile();
    // The second argument is what FileModeOr gives when there is no mode to read; both files must
    // be mode 0600.
    EXPECT_EQ(platform::FileModeOr(dir_.File("Lane Runner.conf"), 0), 0600u);
    EXPECT_EQ(platform::FileModeOr(dir_.File("wconf.ini"), 0), 0600u);
    // Files named after the profile files with a ".penmo-" suffix stand for writes cut short;
    // opening the profile removes them.
    dir_.Write("Lane Runner.conf.penmo-x1Y2z3", "half");
    dir_.Write("wconf.ini.penmo-q9W8e7", "half");
    MgOpenProfile("Lane Runner");
    EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"Lane Runner.conf", "wconf.ini"}));
}

}  // namespace
