/*
 * Checks MgMakeRankingQuery by decoding its text and comparing the packed bytes: two
 * length-prefixed texts, the score as four little-endian bytes, and the stamp's two words
 * likewise.
 */
#include "shell/ranking_query.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/record_codec.h"

namespace {

// Sizes the buffer from the text and expects decoding to succeed, so each test sees the raw
// record.
std::vector<uint8_t> Decode(const std::string& text) {
    std::vector<uint8_t> out(static_cast<size_t>(MgDecodedLength(text)));
    EXPECT_EQ(MgDecodeRecord(text, out.data(), static_cast<int>(out.size())), 1);
    return out;
}

TEST(RankingQuery, PacksTheRecordInOrder) {
    const MgStamp stamp{0x11223344, 0x55667788};
    const std::string text = MgMakeRankingQuery("lanerunner", "1234", -2, &stamp);
    // Two hex digits per byte: 10 and 4 text bytes, 14 fixed bytes (two lengths, four of score,
    // eight of stamp), and 2 the codec adds, giving 60 characters.
    EXPECT_EQ(text.size(), 2u * (10 + 4 + 14 + 2));
    const std::vector<uint8_t> expected = {10,  'l', 'a', 'n', 'e', 'r', 'u', 'n', 'n', 'e', 'r', 4,
                                           '1', '2', '3', '4', 0xFE, 0xFF, 0xFF, 0xFF, 0x44, 0x33,
                                           0x22, 0x11, 0x88, 0x77, 0x66, 0x55};
    EXPECT_EQ(Decode(text), expected);
}

TEST(RankingQuery, EmptyTextsStillMakeARecord) {
    const MgStamp stamp{};
    EXPECT_EQ(Decode(MgMakeRankingQuery("", "", 0, &stamp)).size(), 14u);
}

TEST(RankingQuery, TextsLongerThanALengthByteAreCut) {
    const MgStamp stamp{};
    const std::string id(300, 'g');
    const std::vector<uint8_t> record = Decode(MgMakeRankingQuery(id.c_str(), "9", 9, &stamp));
    // A 300-character id is cut to 255 so its length fits one byte: 1+255, then 1+1 for "9", then
    // 4+8, makes 270 bytes.
    ASSERT_EQ(record.size(), 255u + 1 + 14);
    EXPECT_EQ(record[0], 255);
    EXPECT_EQ(record[256], 1);
    EXPECT_EQ(record[257], '9');
}

}  // namespace
