// The about box's statistics: play time in its three forms, the click
// count, and the rating with its caps.
#include "shell/about_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(AboutRules, PlayTimeTakesTheShortestFormThatHoldsIt) {
    const struct {
        uint32_t ms;
        const char* text;
    } cases[] = {
        {0, "0秒"},
        {999, "0秒"},
        {59999, "59秒"},
        {60000, "1分0秒"},
        {3599999, "59分59秒"},
        {3600000, "1時間0分0秒"},
        {3661000, "1時間1分1秒"},
        {90000000, "25時間0分0秒"},  // hours are not wrapped
        {4294967295u, "1193時間2分47秒"},
    };
    for (const auto& c : cases) EXPECT_EQ(MgPlayTimeText(c.ms), c.text) << c.ms;
}

TEST(AboutRules, ClicksAndPointsTexts) {
    EXPECT_EQ(MgClickText(0), "0回");
    EXPECT_EQ(MgClickText(4294967295u), "4294967295回");
    EXPECT_EQ(MgPointText(100), "100点ペンモ");
}

TEST(AboutRules, RatingIsAPointPerThreeThousandClicksAndPerTwoHours) {
    constexpr uint32_t kHour = 3600000;
    const struct {
        uint32_t clicks;
        uint32_t ms;
        uint32_t points;
    } cases[] = {
        {0, 0, 0},
        {2999, 2 * kHour - 1, 0},
        {3000, 2 * kHour, 2},
        {150000, 0, 49},              // 50 clicks' points are held at 49
        {150000, 100 * kHour, 100},   // both halves past 49: full marks
        {149999, 100 * kHour, 98},    // 49 + 49
        {147000, 98 * kHour, 98},
        {4294967295u, 0, 49},
        {0, 4294967295u, 49},
        {4294967295u, 4294967295u, 100},
        {150000, 99 * kHour, 98},     // play half is 49: clicks held at 49
    };
    for (const auto& c : cases)
        EXPECT_EQ(MgPenmoPoints(c.clicks, c.ms), c.points) << c.clicks << " clicks, " << c.ms << " ms";
}

}  // namespace
