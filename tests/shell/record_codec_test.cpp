/*
 * Tests the record codec at three levels. MgHexEncode and MgHexDecode handle upper-case hex.
 * MgAddChecksum and MgCheckChecksum handle a one-byte sum placed after the first byte or before
 * the last. MgEncodeRecord and MgDecodeRecord handle whole records. Text lengths follow two digits
 * per byte plus two added bytes, records under two bytes are not encoded, and a failed decode must
 * leave the caller's buffer untouched. Fixed mt19937 seeds make the round-trip and damage cases
 * repeat exactly.
 */
#include "shell/record_codec.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

std::string Encode(const std::vector<uint8_t>& data) {
    return MgEncodeRecord(data.data(), static_cast<int>(data.size()));
}

// Each byte takes the low eight bits of one generator output, and the fixed seed gives the same
// record on every run.
std::vector<uint8_t> RandomRecord(std::mt19937& rng, int length) {
    std::vector<uint8_t> data(static_cast<size_t>(length));
    for (uint8_t& b : data) b = static_cast<uint8_t>(rng());
    return data;
}

TEST(HexCodec, EncodesUpperCaseHighNibbleFirst) {
    const auto data = Bytes({0x00, 0x9F, 0xA0, 0xFF});
    EXPECT_EQ(MgHexEncode(data.data(), 4), "009FA0FF");
    EXPECT_EQ(MgHexEncode(data.data(), 0), "");
}

TEST(HexCodec, DecodeAcceptsExactPairsOfUpperCaseDigits) {
    struct Case {
        const char* text;
        int count;
        bool ok;
    };
    // On failure the output must keep its 1 2 3 4 sentinels, so no partial decode is written. One
    // trailing odd character is tolerated, but a whole extra pair is not.
    const Case cases[] = {
        {"009FA0FF", 4, true},  {"009FA0FF0", 4, true},   // one stray character is ignored
        {"009FA0FF00", 4, false}, {"009FA0", 4, false},     // pair count must match
        {"009fa0ff", 4, false}, {"009FA0FG", 4, false},
        {"00 9FA0F", 4, false}, {"", 0, true},
    };
    for (const Case& c : cases) {
        uint8_t out[4] = {1, 2, 3, 4};
        bool ok = true;
        try {
            MgHexDecode(c.text, out, c.count);
        } catch (const MgDecodeError& e) {
            EXPECT_EQ(e.code, 1);
            ok = false;
        }
        EXPECT_EQ(ok, c.ok) << c.text;
        const auto expected = (ok && c.count == 4) ? Bytes({0x00, 0x9F, 0xA0, 0xFF}) : Bytes({1, 2, 3, 4});
        EXPECT_EQ(std::vector<uint8_t>(out, out + 4), expected) << c.text;
    }
}

TEST(Checksum, GoesAfterTheFirstOrBeforeTheLastByte) {
    const auto data = Bytes({0x10, 0x20, 0xF0});  // sum 0x120 -> 0x20
    // The front sum goes to index 1 and the back sum to index 2, yet both give 10 20 20 F0 because
    // the shifted second byte is also 0x20.
    EXPECT_EQ(MgAddChecksum(data.data(), 3, true), Bytes({0x10, 0x20, 0x20, 0xF0}));
    EXPECT_EQ(MgAddChecksum(data.data(), 3, false), Bytes({0x10, 0x20, 0x20, 0xF0}));
    const auto two = Bytes({0x01, 0x02});
    // With two bytes, after the first and before the last are the same slot, so both calls give 01
    // 03 02.
    EXPECT_EQ(MgAddChecksum(two.data(), 2, true), Bytes({0x01, 0x03, 0x02}));
    EXPECT_EQ(MgAddChecksum(two.data(), 2, false), Bytes({0x01, 0x03, 0x02}));
    const auto four = Bytes({1, 2, 3, 4});
    // 1+2+3+4 is 10: front inserts it at index 1, back at index 3.
    EXPECT_EQ(MgAddChecksum(four.data(), 4, true), Bytes({1, 10, 2, 3, 4}));
    EXPECT_EQ(MgAddChecksum(four.data(), 4, false), Bytes({1, 2, 3, 10, 4}));
}

TEST(Checksum, CheckRemovesAMatchingByteAndRefusesOthers) {
    const auto front = Bytes({1, 10, 2, 3, 4});
    const auto back = Bytes({1, 2, 3, 10, 4});
    EXPECT_EQ(MgCheckChecksum(front.data(), 5, true), Bytes({1, 2, 3, 4}));
    EXPECT_EQ(MgCheckChecksum(back.data(), 5, false), Bytes({1, 2, 3, 4}));
    // Checking at the wrong end reads a different byte as the sum, so both mismatches are refused.
    EXPECT_THROW(MgCheckChecksum(front.data(), 5, false), MgDecodeError);
    EXPECT_THROW(MgCheckChecksum(back.data(), 5, true), MgDecodeError);
    // Too short to hold a checksum in that place: refused, not read past.
    EXPECT_THROW(MgCheckChecksum(front.data(), 1, true), MgDecodeError);
    EXPECT_THROW(MgCheckChecksum(front.data(), 0, false), MgDecodeError);
}

// Worked by hand: A = 01 03 02; round 0 (k 1) -> 01 06 04; round 1 (k 6)
// -> 40 06 01; round 2 reads the rotated 01 (k 1, not the original 2)
// -> 80 0C 01; back checksum -> 80 0C 8D 01; masks 6D/B2 -> ED BE E0 B3.
TEST(RecordCodec, EncodesAWorkedExample) {
    EXPECT_EQ(Encode(Bytes({0x01, 0x02})), "EDBEE0B3");
    uint8_t out[2] = {};
    ASSERT_EQ(MgDecodeRecord("EDBEE0B3", out, 2), 1);
    EXPECT_EQ(out[0], 0x01);
    EXPECT_EQ(out[1], 0x02);
}

TEST(RecordCodec, LengthsOfTexts) {
    // Records under two bytes give an empty text.
    EXPECT_EQ(Encode(Bytes({7})), "");
    EXPECT_EQ(Encode({}), "");
    EXPECT_EQ(Encode(Bytes({7, 8})).size(), 8u);
    std::mt19937 rng(1);
    // 364 bytes plus the two added ones is 366, at two digits each 732 characters.
    EXPECT_EQ(Encode(RandomRecord(rng, 364)).size(), 732u);

    struct Case {
        size_t chars;
        int decoded;
    };
    // The decoded length is half the characters, rounded down, less two, floored at zero: 733/2 is
    // 366, minus two is 364; 5/2 is 2, which gives 0.
    for (const Case c : {Case{0, 0}, Case{5, 0}, Case{6, 1}, Case{7, 1}, Case{732, 364}, Case{733, 364},
                         Case{734, 365}}) {
        EXPECT_EQ(MgDecodedLength(std::string(c.chars, '0')), c.decoded) << c.chars;
    }
}

TEST(RecordCodec, RoundTripsEveryLengthFromTwo) {
    std::mt19937 rng(5);
    // Starts at two because shorter records encode to nothing.
    for (int length = 2; length <= 400; ++length) {
        const auto data = RandomRecord(rng, length);
        std::vector<uint8_t> out(data.size());
        ASSERT_EQ(MgDecodeRecord(Encode(data), out.data(), length), 1) << length;
        EXPECT_EQ(out, data) << length;
    }
}

class DamagedRecordText : public ::testing::Test {
protected:
    void SetUp() override {
        std::mt19937 rng(9);
        record_ = RandomRecord(rng, 364);
        text_ = Encode(record_);
    }
    // Decodes into a sentinel buffer, which must stay as it was on failure.
    bool Decodes(const std::string& text, int length = 364) {
        // At least one sentinel byte, so a length of 0 still has a buffer to check.
        std::vector<uint8_t> out(static_cast<size_t>(std::max(length, 1)), 0xEE);
        const int ok = MgDecodeRecord(text, out.data(), length);
        if (!ok) {
            EXPECT_EQ(out, std::vector<uint8_t>(out.size(), 0xEE));
        }
        return ok == 1;
    }
    std::vector<uint8_t> record_;
    std::string text_;
};

TEST_F(DamagedRecordText, LengthAndCharacterRules) {
    std::string lower = text_;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ASSERT_NE(lower, text_);
    EXPECT_TRUE(Decodes(text_));
    // One stray trailing character is ignored, as in the hex decoder. Cutting to 730 characters or
    // adding a pair changes the decoded length, and that is refused.
    EXPECT_TRUE(Decodes(text_ + "Z"));
    EXPECT_FALSE(Decodes(text_.substr(0, 730)));
    EXPECT_FALSE(Decodes(text_ + "00"));
    EXPECT_FALSE(Decodes(lower));
    // The text must decode to exactly the length asked for. 363 is refused, and so are 0 and the 1
    // that a six-character text would give.
    EXPECT_FALSE(Decodes(text_, 363));
    EXPECT_FALSE(Decodes(text_, 0));
    EXPECT_FALSE(Decodes("EDBEE0", 1));
    EXPECT_FALSE(Decodes("EDBE", 1));
    EXPECT_FALSE(Decodes(""));
}

TEST_F(DamagedRecordText, AnySingleChangedDigitIsRefused) {
    for (size_t i = 0; i < text_.size(); ++i) {
        std::string damaged = text_;
        // The replacement is always a valid upper-case digit, so each refusal comes from the
        // decoded content rather than from the character rules.
        damaged[i] = damaged[i] == '0' ? '1' : '0';
        EXPECT_FALSE(Decodes(damaged)) << "digit " << i;
    }
}

}  // namespace
