// Where a new score lands in the top-10 table, as a table of cases.
#include "shell/high_score_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Entry i of a starting table has the text "t<i>" and the name "n<i>".
MgSettings TableOf(const std::vector<uint32_t>& scores) {
    MgSettings s;
    // More scores than the table holds would write past it.
    EXPECT_LE(scores.size(), std::size(s.scores));
    const size_t count = std::min(scores.size(), std::size(s.scores));
    for (size_t i = 0; i < count; ++i) {
        MgScoreEntry& e = s.scores[i];
        // The fields start zeroed, so a copy one short of their size ends in NUL.
        ("t" + std::to_string(i)).copy(e.scoreText, sizeof e.scoreText - 1);
        ("n" + std::to_string(i)).copy(e.playerName, sizeof e.playerName - 1);
        e.score = scores[i];
    }
    return s;
}

std::vector<std::string> Texts(const MgSettings& s) {
    std::vector<std::string> texts;
    for (const MgScoreEntry& e : s.scores) texts.emplace_back(e.scoreText);
    return texts;
}

std::vector<uint32_t> Full(uint32_t top) {
    std::vector<uint32_t> scores;
    for (uint32_t i = 0; i < 10; ++i) scores.push_back(top - 100 * i);
    return scores;
}

struct InsertCase {
    const char* name;
    std::vector<uint32_t> table;
    uint32_t score;
    int index;
    std::vector<std::string> texts;  // all ten after the insertion
};

void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }

class InsertScore : public testing::TestWithParam<InsertCase> {};

TEST_P(InsertScore, LandsWhereTheRulesSay) {
    const InsertCase& c = GetParam();
    MgSettings s = TableOf(c.table);
    EXPECT_EQ(MgInsertScore(s, "new", c.score), c.index);
    EXPECT_EQ(Texts(s), c.texts);
}

const InsertCase kInsertCases[] = {
    {"EmptyTable", {}, 5, 0, {"new", "", "", "", "", "", "", "", "", ""}},
    {"BelowFiveGoesToTheFirstFreeEntry", {500, 400, 300, 200, 100}, 50, 5,
     {"t0", "t1", "t2", "t3", "t4", "new", "", "", "", ""}},
    {"EqualToEntry3StandsAboveIt", Full(1000), 700, 3,
     {"t0", "t1", "t2", "new", "t3", "t4", "t5", "t6", "t7", "t8"}},
    {"EqualToTheLastOfAFullTableReplacesIt", Full(1000), 100, 9,
     {"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "new"}},
    {"BelowAllOfAFullTableChangesNothing", Full(1000), 99, -1,
     {"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9"}},
    {"TopBitSetRanksAboveOrdinaryScores", Full(1000), 0x80000000u, 0,
     {"new", "t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8"}},
    {"OrdinaryScoreStaysBelowATopBitScore", {0xFFFFFFF0u}, 0x7FFFFFFFu, 1,
     {"t0", "new", "", "", "", "", "", "", "", ""}},
};

INSTANTIATE_TEST_SUITE_P(Cases, InsertScore, testing::ValuesIn(kInsertCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InsertScoreEntry, KeepsTheNameAndScoreOfTheMovedRows) {
    MgSettings s = TableOf(Full(1000));
    ASSERT_EQ(MgInsertScore(s, "750", 750), 3);
    // The inserted row keeps the name of the row it pushed down until the
    // name entry stores the typed one.
    EXPECT_STREQ(s.scores[3].playerName, "n3");
    EXPECT_EQ(s.scores[3].score, 750u);
    EXPECT_STREQ(s.scores[4].playerName, "n3");
    EXPECT_EQ(s.scores[4].score, 700u);
    EXPECT_STREQ(s.scores[9].playerName, "n8");
}

TEST(InsertScoreEntry, TheFirstFreeEntryEndsTheTable) {
    // A row after a free entry is never compared with nor moved.
    MgSettings s = TableOf({500, 400, 300});
    s.scores[1].scoreText[0] = '\0';
    EXPECT_EQ(MgUsedScoreCount(s), 1);
    ASSERT_EQ(MgInsertScore(s, "100", 100), 1);
    EXPECT_STREQ(s.scores[2].scoreText, "t2");
    EXPECT_EQ(MgUsedScoreCount(s), 3);
}

TEST(InsertScoreEntry, ScoreTextsAreCutToEightBytesAndMayNotBeEmpty) {
    MgSettings s;
    EXPECT_EQ(MgInsertScore(s, "", 10), -1);
    EXPECT_EQ(MgInsertScore(s, nullptr, 10), -1);
    EXPECT_EQ(MgUsedScoreCount(s), 0);
    ASSERT_EQ(MgInsertScore(s, "1234567890", 10), 0);
    EXPECT_STREQ(s.scores[0].scoreText, "12345678");
    // Seven digits and a double-byte character: the character is dropped whole.
    ASSERT_EQ(MgInsertScore(s, "1234567\x82\xA0", 20), 0);
    EXPECT_STREQ(s.scores[0].scoreText, "1234567");
}

}  // namespace
