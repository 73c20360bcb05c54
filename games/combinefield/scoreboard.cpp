// The score display: five bobbing digits with leading zeros hidden, and
// the unit label beside them.
#include <cmath>
#include <cstdio>

#include "games/combinefield/orchard_draw.h"
#include "games/combinefield/orchard_tasks.h"
#include "games/combinefield/orchard_world.h"

namespace combinefield {

namespace {

// The values are positions in kScoreboardTable.
enum class ScoreboardState : int16_t { Step = 0, Free = 1, Kill = 2 };
const WzStateFunc kScoreboardTable[] = {OrchardScoreboardStep, OrchardScoreboardFree,
                                        wzTaskDeleteCurrent};

// Digits 1-9 sit in a strip at y 411, 41 pixels apart; 0 and any other value take the source at 0,
// 454.
void ShowDigit(WzSprite* s, int d) {
    if (d >= 1 && d <= 9) {
        wzSpriteMoveSource(s, 41 * (d - 1), 411);
    } else {
        wzSpriteMoveSource(s, 0, 454);
    }
}

}  // namespace

void OrchardScoreboardCreate() {
    auto* b = static_cast<OrchardScoreboard*>(
        wzTaskCreate(kScoreboardTable, kWzGameTaskPriority, 1, sizeof(OrchardScoreboard)));
    // The digits sit at x 143 to 303, 40 apart, and the unit label follows at 343.
    for (int i = 0; i < 5; ++i)
        b->digits[i] = wzSpriteMake(kWzKeyScore, orchardWorld.images[kOrchardParts], 0, 411, 40,
                                    453, 143 + 40 * i, 6, true);
    b->unit =
        wzSpriteMake(kWzKeyScore, orchardWorld.images[kOrchardParts], 41, 454, 92, 496, 343, 6,
                     true);
    b->wobblePhase = 0;
}

void OrchardScoreboardStep() {
    auto* b = static_cast<OrchardScoreboard*>(wzCurrentWork);
    // The round's sweep frees the sprites and then deletes this task.
    if (orchardWorld.sweep != 0) {
        wzTaskGoTo(ScoreboardState::Free);
        return;
    }
    b->wobblePhase += 0.1f;
    char text[24];
    std::snprintf(text, sizeof text, "%05ld", static_cast<long>(wzTrunc(orchardWorld.score)));
    // seen turns true at the first nonzero digit, which hides leading zeros, but the last digit
    // always shows. A score of 42.7 gives 00042 with only 4 and 2 visible, and 0 shows a single 0.
    bool seen = false;
    for (int i = 0; i < 5; ++i) {
        const int d = text[i] - '0';
        seen = seen || (d >= 1 && d <= 9);
        WzSprite* s = b->digits[i];
        s->visible = (seen || i == 4) ? 1 : 0;
        ShowDigit(s, d);
        // Each digit's phase runs 0.6 ahead of the one before, so the row bobs as a wave between y
        // 2 and 6.
        const float bob = std::fabs(4.0f * std::sin(0.6f * static_cast<float>(i) + b->wobblePhase));
        wzSpritePlace(s, 143 + 40 * i, wzTrunc(6.0f - bob));
    }
}

void OrchardScoreboardFree() {
    auto* b = static_cast<OrchardScoreboard*>(wzCurrentWork);
    for (WzSprite* s : b->digits) wzSpriteDelete(s);
    wzSpriteDelete(b->unit);
    wzTaskGoTo(ScoreboardState::Kill);
}

}  // namespace combinefield
