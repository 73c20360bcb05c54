/*
 * Tests MgSettings in two ways. ToBytes and FromBytes fix a little-endian layout of fixed offsets
 * and NUL-terminated text fields. LoadFromText decodes a stored text, falls back to defaults on
 * any damage, keeps the stamp in step with the stamp file, and places the window inside a supplied
 * work area. The SettingsLoad fixture pins the clock at 4242 so new stamps are predictable, and
 * hands the loader its work area through a callback. ScopedProfileDir holds the stamp file that
 * StoredStamp reads back.
 */
#include "shell/settings_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/clock.h"
#include "shell/record_codec.h"
#include "tests/shell/settings_test_support.h"

namespace {

// Reads four bytes least significant first, matching the layout ToBytes writes.
uint32_t U32At(const uint8_t* bytes, int at) {
    return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
           uint32_t{bytes[at + 3]} << 24;
}

// Fills each kind of field with distinct bytes, including a score with its top bit set and a
// 16-character name.
MgSettings Sample() {
    MgSettings s;
    s.stamp = MgStamp{0x01020304, 0x05060708};
    s.windowLeft = 100;
    s.windowTop = 50;
    s.totalClicks = 0xA1A2A3A4;
    s.totalPlayMs = 123456;
    std::strcpy(s.lastPlayerName, "PLAYER");
    std::strcpy(s.scores[0].scoreText, "12345678");
    std::strcpy(s.scores[0].playerName, "ABCDEFGHIJKLMNOP");
    s.scores[0].score = 12345678;
    std::strcpy(s.scores[9].scoreText, "1");
    s.scores[9].score = 0x80000000;
    return s;
}

TEST(SettingsBytes, FieldsSitAtTheirOffsetsLittleEndian) {
    MgSettings s = Sample();
    s.windowLeft = -2;
    uint8_t b[kMgSettingsSize];
    s.ToBytes(b);
    // The stamp words sit at 0 and 4, the window at 8 and 12, the counters at 16 and 20, and the
    // last name at 24. Score entries start at 44 in 32-byte steps, each with its text at +0, name
    // at +9 and score at +28.
    EXPECT_EQ(U32At(b, 0), 0x01020304u);
    EXPECT_EQ(U32At(b, 4), 0x05060708u);
    // -2 is stored as its two's complement, 0xFFFFFFFE.
    EXPECT_EQ(U32At(b, 8), 0xFFFFFFFEu);
    EXPECT_EQ(U32At(b, 12), 50u);
    EXPECT_EQ(U32At(b, 16), 0xA1A2A3A4u);
    EXPECT_EQ(U32At(b, 20), 123456u);
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 24), "PLAYER");
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 44), "12345678");
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 53), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(U32At(b, 72), 12345678u);
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 44 + 9 * 32), "1");
    EXPECT_EQ(U32At(b, 44 + 9 * 32 + 28), 0x80000000u);

    MgSettings back;
    ASSERT_TRUE(back.FromBytes(b));
    uint8_t again[kMgSettingsSize];
    back.ToBytes(again);
    // Reading and writing again gives the same bytes, so FromBytes restores every field that
    // ToBytes wrote.
    EXPECT_EQ(std::memcmp(b, again, sizeof b), 0);
}

TEST(SettingsBytes, AnUnterminatedTextIsRefused) {
    for (const int field : {24, 44, 53, 44 + 5 * 32 + 9}) {
        uint8_t b[kMgSettingsSize];
        Sample().ToBytes(b);
        // Uses each field's full width so the fill leaves no terminator: 20 for the name at 24, 9
        // for a score text, 19 for a player name. 44+5*32+9 is 213, and (213-44)%32 is 9, so that
        // field is the name in entry 5.
        const int size = field == 24 ? 20 : (field - 44) % 32 == 0 ? 9 : 19;
        std::memset(b + field, 'x', static_cast<size_t>(size));
        MgSettings s = Sample();
        s.windowLeft = 7;
        EXPECT_FALSE(s.FromBytes(b)) << field;
        // A refused record must leave the object as it was, so the 7 set beforehand stays.
        EXPECT_EQ(s.windowLeft, 7) << field;
    }
}

class SettingsLoad : public ::testing::Test {
protected:
    void SetUp() override { platform::SetManualClock(&clock_); }
    void TearDown() override { platform::SetManualClock(nullptr); }

    MgSettings Load(const std::string& text) {
        MgSettings s;
        // The callback supplies the work area used for centring and for the fit test.
        s.LoadFromText(text, "lanerunner", [this] { return area_; });
        return s;
    }
    std::string StoredStamp() {
        return MgProfileFind(dir_.Read(kMgStampFile), kMgStampSection, "lanerunner").value_or("");
    }
    void ExpectDefaults(const MgSettings& s) {
        EXPECT_EQ(s.loaded, 1);
        EXPECT_EQ(s.totalClicks, 0u);
        EXPECT_EQ(s.totalPlayMs, 0u);
        EXPECT_STREQ(s.lastPlayerName, kMgDefaultPlayerName);
        for (const MgScoreEntry& e : s.scores) {
            EXPECT_STREQ(e.scoreText, "");
            EXPECT_STREQ(e.playerName, "");
        }
        // Whatever stamp the load ends with is written to the stamp file.
        EXPECT_EQ(StoredStamp(), MgStampText(s.stamp));
    }

    ScopedProfileDir dir_;
    platform::ManualClock clock_{4242};
    // The work area's own origin is not added to the centred position.
    MgWorkArea area_{100, 30, 1280, 1000};
};

TEST_F(SettingsLoad, NothingStoredGivesDefaultsAndANewStamp) {
    const MgSettings s = Load("");
    ExpectDefaults(s);
    EXPECT_EQ(s.stamp.firstTick, 4242u);
    // Centred in the 1280x1000 area with a 406x361 window: (1280-406)/2 is 437 and (1000-361)/2 is
    // 319.
    EXPECT_EQ(s.windowLeft, (1280 - 406) / 2);
    EXPECT_EQ(s.windowTop, (1000 - 361) / 2);
    EXPECT_EQ(StoredStamp().size(), 16u);
}

TEST_F(SettingsLoad, AStoredRecordLoadsAndItsStampWins) {
    const MgStamp older{9, 9};
    MgSaveStamp("lanerunner", &older);
    const std::string text = Sample().EncodedText();
    // One extra trailing character is tolerated, as in the codec.
    for (const std::string& stored : {text, text + "0"}) {
        const MgSettings s = Load(stored);
        EXPECT_EQ(s.loaded, 1);
        EXPECT_EQ(s.stamp, (MgStamp{0x01020304, 0x05060708}));
        EXPECT_EQ(s.windowLeft, 100);
        EXPECT_EQ(s.windowTop, 50);
        EXPECT_EQ(s.totalClicks, 0xA1A2A3A4u);
        EXPECT_STREQ(s.scores[0].playerName, "ABCDEFGHIJKLMNOP");
        EXPECT_EQ(s.scores[9].score, 0x80000000u);
        // The record's stamp replaces the older {9,9} in the stamp file, written as each word's
        // little-endian bytes in hex.
        EXPECT_EQ(StoredStamp(), "0403020108070605");
    }
}

TEST_F(SettingsLoad, DamagedTextsGiveDefaultsWithTheIniStamp) {
    const MgStamp kept{0xDEAD, 0xBEEF};
    MgSaveStamp("lanerunner", &kept);
    const std::string text = Sample().EncodedText();
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string changed = text;
    changed[400] = changed[400] == '0' ? '1' : '0';
    uint8_t unterminated[kMgSettingsSize];
    Sample().ToBytes(unterminated);
    std::memset(unterminated + 24, 'x', 20);

    // Each text fails in a different way: wrong length, lower-case digits, one changed digit, a
    // well-encoded record whose name has no terminator, and text that is not hex at all.
    for (const std::string& stored : {text.substr(0, 730), text + "00", lower, changed,
                                      MgEncodeRecord(unterminated, kMgSettingsSize), std::string("garbage")}) {
        const MgSettings s = Load(stored);
        ExpectDefaults(s);
        // Defaults keep the stamp already in the stamp file rather than making a new one.
        EXPECT_EQ(s.stamp, kept);
    }
}

TEST_F(SettingsLoad, FitTestRecentresAWindowOutsideTheWorkArea) {
    struct Case {
        int32_t left, top;
        bool kept;
    };
    // 874+406 is 1280 and 639+361 is 1000, so these touch the far edges and stay. One more, or any
    // negative position, recentres to 437,319. The largest int32 left would pass the type's
    // maximum if the width were added, and it still recentres.
    const Case cases[] = {
        {100, 50, true},     {874, 639, true},  // right and bottom edges exactly on the area's
        {875, 50, false},    {100, 640, false}, {-1, 50, false}, {100, -1, false},
        {2147483647, 0, false},
    };
    for (const Case& c : cases) {
        MgSettings stored = Sample();
        stored.windowLeft = c.left;
        stored.windowTop = c.top;
        const MgSettings s = Load(stored.EncodedText());
        EXPECT_EQ(s.windowLeft, c.kept ? c.left : 437) << c.left << "," << c.top;
        EXPECT_EQ(s.windowTop, c.kept ? c.top : 319) << c.left << "," << c.top;
        EXPECT_EQ(s.totalClicks, 0xA1A2A3A4u);
    }
}

TEST_F(SettingsLoad, ASmallWorkAreaCentresWithTruncationTowardZero) {
    area_ = MgWorkArea{0, 0, 301, 200};
    const MgSettings s = Load("");
    // (301-406)/2 is -52.5 and (200-361)/2 is -80.5; both truncate toward zero, to -52 and -80.
    EXPECT_EQ(s.windowLeft, -52);
    EXPECT_EQ(s.windowTop, -80);
}

}  // namespace
