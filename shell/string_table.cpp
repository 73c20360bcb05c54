/*
 * Looks up shell texts by id with a linear scan over a constant table. An id with no entry gives
 * an empty view. The texts are literals, so returned views stay valid for the whole run.
 */
#include "shell/string_table.h"

#include <array>
#include <utility>

namespace {

struct Entry {
    uint32_t id;
    std::string_view text;
};

// Command texts carry their key, because the bar shows them as tooltips.
constexpr std::array kEntries{
    Entry{1000, "スタート (F5)"},
    Entry{1002, "リセット (F7)"},
    Entry{1004, "ハイスコア (F8)"},
    Entry{1006, "バージョン情報 (F10)"},
    Entry{1007, "終了 (ESC)"},
    Entry{1011, "ヘルプ (F9)"},
    Entry{IDS_HOME_PAGE, "https://example.com/"},
    Entry{IDS_HOME_PAGE_TIP, "パロスベンタ ホームページ"},
    Entry{IDS_SEND_RANKING_TIP, "インターネットランキングに送信する"},
    Entry{IDS_RANKING_CGI, "https://www.example.com/cgi-bin/ranking/rdiv.cgi"},
};

}  // namespace

std::string_view MgLoadString(uint32_t id) {
    for (const Entry& e : kEntries) {
        if (e.id == id) return e.text;
    }
    return {};
}
