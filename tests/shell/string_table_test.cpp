/*
 * Checks that MgLoadString gives the command texts for known ids and an empty view for ids with no
 * entry, including 0 and the largest id, and a fixed home page address.
 */
#include "shell/string_table.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellStringTable, CommandTextsAndMissingIds) {
    const struct {
        uint32_t id;
        std::string_view text;
    } cases[] = {
        {1000, "スタート (F5)"},       {1002, "リセット (F7)"},  {1004, "ハイスコア (F8)"},
        {1006, "バージョン情報 (F10)"}, {1007, "終了 (ESC)"},     {1011, "ヘルプ (F9)"},
        {1001, ""},                    {0, ""},                 {0xFFFFFFFF, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MgLoadString(c.id), c.text) << c.id;
}

TEST(ShellStringTable, HomePageIsAnAddressOfOurOwn) {
    const std::string_view home = MgLoadString(IDS_HOME_PAGE);
    EXPECT_EQ(home, "https://example.com/");
}

}  // namespace
