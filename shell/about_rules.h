// What the about box shows of the player's statistics: the total play time
// in its three forms, the click count and the 0-100 point rating.
#pragma once
#include <cstdint>
#include <string>

// "<h>時間<m>分<s>秒" from an hour on (hours are not wrapped), "<m>分<s>秒"
// from a minute on, else "<s>秒"; UTF-8.
std::string MgPlayTimeText(uint32_t totalPlayMs);

// "<clicks>回".
std::string MgClickText(uint32_t totalClicks);

// One point per 3000 clicks and one per two hours of play, each half held
// at 49 unless both halves pass 49: 0 to 98, or 100.
uint32_t MgPenmoPoints(uint32_t totalClicks, uint32_t totalPlayMs);

// "<points>点ペンモ".
std::string MgPointText(uint32_t points);
