/*
 * Tests conversion between UTF-8 and code page 932 in both directions, the lossy decode that
 * writes "?" in place of bytes that do not convert, and MgCp932Prefix. MgCp932Prefix cuts a code
 * page 932 string to at most n bytes without splitting a two-byte character. kMgDefaultPlayerName
 * is the code page 932 form of "あなた".
 */
#include "shell/cp932.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/settings_record.h"

namespace {

TEST(Cp932, ConvertsBothWays) {
    EXPECT_EQ(MgUtf8ToCp932("あなた"), std::string(kMgDefaultPlayerName));
    EXPECT_EQ(MgCp932ToUtf8(kMgDefaultPlayerName), std::string("あなた"));
    // A is one byte, half-width ｱ is the single byte B1, and full-width １ is the two bytes 82 50.
    EXPECT_EQ(MgUtf8ToCp932("Aｱ１"), std::string("A\xB1\x82\x50"));
    EXPECT_EQ(MgCp932ToUtf8("A\xB1\x82\x50"), std::string("Aｱ１"));
    EXPECT_EQ(MgUtf8ToCp932(""), std::string());
}

TEST(Cp932, RefusesWhatDoesNotConvert) {
    EXPECT_EQ(MgUtf8ToCp932("😀"), std::nullopt);
    EXPECT_EQ(MgUtf8ToCp932("\xFF"), std::nullopt);
    EXPECT_EQ(MgCp932ToUtf8("\x82"), std::nullopt);  // a lead byte without its trail byte
    // The lone lead byte 82 at the end becomes one "?".
    EXPECT_EQ(MgCp932ToUtf8Lossy("A\x82"), "A?");
    EXPECT_EQ(MgCp932ToUtf8Lossy("\xFF\x82\xA0"), "?あ");
}

TEST(Cp932, PrefixNeverSplitsADoubleByteCharacter) {
    const std::string name = kMgDefaultPlayerName;  // three double-byte characters
    EXPECT_EQ(MgCp932Prefix(name, 6), name);
    // A limit of 5 falls inside the third character, so only the first two characters, 4 bytes,
    // are kept.
    EXPECT_EQ(MgCp932Prefix(name, 5), name.substr(0, 4));
    // A trailing lead byte with no trail byte is dropped even though it fits the limit.
    EXPECT_EQ(MgCp932Prefix("ab\x82", 16), "ab");
    EXPECT_EQ(MgCp932Prefix("abc", 2), "ab");
}

}  // namespace
