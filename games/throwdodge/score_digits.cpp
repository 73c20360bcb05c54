// The five score digits at the top right; leading zeros are hidden.
#include <cstdio>

#include "games/throwdodge/dodge_game.h"
#include "games/throwdodge/dodge_tasks.h"

namespace throwdodge {

namespace {

constexpr int kDigits = 5;
constexpr int kDigitTop = 444;
constexpr int kDigitWidth = 41;
constexpr int kDigitHeight = 60;

struct ScoreDigits {
    WzSprite* digits[kDigits];
};

// The task's state functions in order: ScoreDigitsUpdate runs each step until the state index is
// moved on, then ScoreDigitsFree, then the task is deleted.
const WzStateFunc kDigitsTable[] = {ScoreDigitsUpdate, ScoreDigitsFree, wzTaskDeleteCurrent};

}  // namespace

void ScoreDigitsCreate() {
    auto* d = static_cast<ScoreDigits*>(
        wzTaskCreate(kDigitsTable, kWzGameTaskPriority, 1, sizeof(ScoreDigits)));
    for (int i = 0; i < kDigits; ++i) {
        d->digits[i] =
            wzSpriteMake(kWzKeyScore, dodgeAssets.bitmaps[kDodgeParts], 0, kDigitTop,
                         kDigitWidth, kDigitTop + kDigitHeight, 291 + kDigitWidth * i, 4, true);
    }
}

void ScoreDigitsUpdate() {
    auto* d = static_cast<ScoreDigits*>(wzCurrentWork);
    // Room for any int: a score past five digits shows its first five.
    char text[16];
    // Zero-padded to five characters, so a score of 42 becomes "00042", giving the digit values 0,
    // 0, 0, 4 and 2.
    std::snprintf(text, sizeof text, "%05ld", static_cast<long>(wzTrunc(dodgeGame.score)));
    bool seen = false;
    for (int i = 0; i < kDigits; ++i) {
        const int c = text[i] - '0';
        // Each digit value moves the source 42 pixels along the row, so digit 4 reads from x 168.
        wzSpriteMoveSource(d->digits[i], 42 * c, kDigitTop);
        seen = seen || c != 0;
        // Digits stay hidden until the first non-zero one, and the last always shows, so a score
        // of 0 still draws a single 0.
        d->digits[i]->visible = (seen || i == kDigits - 1) ? 1 : 0;
    }
}

void ScoreDigitsFree() {
    auto* d = static_cast<ScoreDigits*>(wzCurrentWork);
    for (WzSprite* s : d->digits) wzSpriteDelete(s);
    ++*wzCurrentState;
}

}  // namespace throwdodge
