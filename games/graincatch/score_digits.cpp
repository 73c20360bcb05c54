// The score in the top right corner: a tenth of the round's score in bobbing
// digits with the leading zeros hidden, beside the unit picture.
#include <cmath>
#include <cstdio>

#include "games/graincatch/grain_game.h"
#include "games/graincatch/grain_tasks.h"

namespace graincatch {

namespace {

const WzStateFunc kDigitsTable[] = {ScoreDigitsUpdate, wzTaskDeleteCurrent};

}  // namespace

void ScoreDigitsCreate() {
    auto* d = static_cast<ScoreDigits*>(
        wzTaskCreate(kDigitsTable, kWzGameTaskPriority, 1, sizeof(ScoreDigits)));
    if (!d) return;
    const int sheet = grainAssets.objects[kGrainHyouji];
    for (WzSprite*& s : d->digits) s = wzSpriteMake(kWzKeyScore, sheet, 0, 146, 28, 179, 0, 2, false);
    d->unit = wzSpriteMake(kWzKeyScore, sheet, 290, 146, 318, 179, 370, 2, true);
    d->phase = 0;
}

void ScoreDigitsUpdate() {
    auto* d = static_cast<ScoreDigits*>(wzCurrentWork);
    d->phase = static_cast<float>(d->phase + 0.1);
    const long whole = wzTrunc(grainGame.score);
    // Seven or more digits of score print six; the first five are shown.
    char text[24];
    std::snprintf(text, sizeof text, "%05lu", static_cast<unsigned long>(whole) / 10);
    bool seen = false;
    for (int i = 0; i < 5; ++i) {
        const int c = text[i] - '0';
        WzSprite* s = d->digits[i];
        seen = seen || c != 0;
        s->visible = (seen || i == 4) ? 1 : 0;
        wzSpriteSetSource(s, 29 * c, 146, 29 * c + 28, 179);
        wzSpritePlace(s, 225 + 29 * i, wzTrunc(2 - std::fabs(2 * std::sin(i + d->phase))));
    }
}

}  // namespace graincatch
