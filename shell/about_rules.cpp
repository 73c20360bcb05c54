/*
 * Formats the about box's statistics as UTF-8 strings and rates the player from the click and
 * play-time counters. Each function stands alone and keeps no state.
 */
#include "shell/about_rules.h"

#include <cstdio>

std::string MgPlayTimeText(uint32_t totalPlayMs) {
    // Hours are not wrapped at 24; e.g. 3723000 ms gives h = 1, m = 2, s = 3 and the text
    // "1時間2分3秒".
    const uint32_t h = totalPlayMs / 3600000;
    const uint32_t m = (totalPlayMs / 60000) % 60;
    const uint32_t s = (totalPlayMs / 1000) % 60;
    char text[64];
    if (h != 0) {
        std::snprintf(text, sizeof text, "%u時間%u分%u秒", h, m, s);
    } else if (m != 0) {
        std::snprintf(text, sizeof text, "%u分%u秒", m, s);
    } else {
        std::snprintf(text, sizeof text, "%u秒", s);
    }
    return text;
}

std::string MgClickText(uint32_t totalClicks) {
    char text[32];
    std::snprintf(text, sizeof text, "%u回", totalClicks);
    return text;
}

uint32_t MgPenmoPoints(uint32_t totalClicks, uint32_t totalPlayMs) {
    uint32_t a = totalClicks / 3000;
    uint32_t b = totalPlayMs / 7200000;
    // Full marks only when both halves are past the cap.
    if (a > 49) a = b > 49 ? 50 : 49;
    // This runs after a has already been clamped, so a > 49 here means both halves were past the
    // cap; e.g. 160000 clicks (a = 53) with 10 hours (b = 5) gives 49 + 5 = 54.
    if (b > 49) b = a > 49 ? 50 : 49;
    return a + b;
}

std::string MgPointText(uint32_t points) {
    char text[32];
    std::snprintf(text, sizeof text, "%u点ペンモ", points);
    return text;
}
