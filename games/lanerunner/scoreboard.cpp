// The HUD: score, throws in hand, and the combo that slides in at 10 and
// flashes once more after it has been lost.
#include <cstdio>

#include "games/lanerunner/lane_draw.h"
#include "games/lanerunner/lane_tasks.h"
#include "games/lanerunner/lane_world.h"
#include "runtime/random.h"

namespace lanerunner {

namespace {

// The HUD task's work block. Create makes its sprites, and the step deletes them once sweep is
// set.
struct LaneScoreboard {
    WzSprite* score[5];
    WzSprite* ammo[2];
    WzSprite* ammoIcon;
    WzSprite* combo[2];
    WzSprite* comboLabel;
    // The combo digits' x offset while they slide in.
    float slide;
    // Steps left in the flash after the combo drops below 10.
    float blink;
    // The last combo value shown at 10 or more, which the flash shows again.
    float lastCombo;
};

// The step advances the state to reach wzTaskDeleteCurrent, which ends the task.
const WzStateFunc kScoreboardTable[] = {LaneScoreboardStep, wzTaskDeleteCurrent};

// Cuts a width by height cell at (left, top) from the parts sheet and places it at (x, y).
WzSprite* CreatePiece(int left, int top, int width, int height, int x, int y, bool visible) {
    return wzSpriteMake(kWzKeyScore, laneWorld.objects[kLanePartsSheet], left, top, left + width,
                        top + height, x, y, visible);
}

// Zero-padded decimal digits of a HUD value.
template <size_t N>
void Digits(char (&text)[N], const char* format, float value) {
    // The value is truncated first. For example, 123.7 with "%05ld" gives "00123".
    std::snprintf(text, N, format, static_cast<long>(wzTrunc(value)));
}

// Shows the digits of text on the sprites with their cell row; leading
// zeros are hidden, the last digit is always shown.
void ShowNumber(WzSprite* const* sprites, int count, const char* text, int cellWidth, int row) {
    // The digit d picks the column at cellWidth × d. "00123" hides the first two sprites, and
    // "00000" shows only the last one. The text needs at least count digits.
    bool seen = false;
    for (int i = 0; i < count; ++i) {
        const int d = text[i] - '0';
        wzSpriteMoveSource(sprites[i], cellWidth * d, row);
        seen = seen || d != 0;
        sprites[i]->visible = (seen || i == count - 1) ? 1 : 0;
    }
}

void HideCombo(LaneScoreboard* b) {
    b->combo[0]->visible = 0;
    b->combo[1]->visible = 0;
    b->comboLabel->visible = 0;
}

void StepCombo(LaneScoreboard* b) {
    const LaneWorld& w = laneWorld;
    char text[16];
    // A change in value restarts the slide at -52. It then moves +16 per step and is clamped at 4:
    // -36, -20, -4, 4. Holding blink at 90 makes the flash start in full as soon as the combo
    // falls below 10.
    if (w.combo >= 10) {
        if (w.combo != b->lastCombo) b->slide = -52;
        b->slide += 16;
        if (b->slide > 4) b->slide = 4;
        Digits(text, "%02ld", w.combo);
        for (int i = 0; i < 2; ++i) wzSpritePlace(b->combo[i], wzTrunc(19.0f * i + b->slide), 273);
        ShowNumber(b->combo, 2, text, 19, 219);
        b->comboLabel->visible = 0;
        b->lastCombo = w.combo;
        b->blink = 90;
        // Redone each step while hidden, so the flash shows the last cell chosen, 249 or 190.
        wzSpriteMoveSource(b->comboLabel, wzChance(30) ? 249 : 190, 219);
        return;
    }
    // The figures are shown when trunc(blink) % 20 falls in 11–19. Starting at 89, they stay
    // hidden for 9 steps, show for 9 (79 down to 71), then hide on 70.
    if (b->blink > 0) {
        b->blink -= 1;
        if (wzTrunc(b->blink) % 20 > 10) {
            Digits(text, "%02ld", b->lastCombo);
            for (int i = 0; i < 2; ++i) wzSpritePlace(b->combo[i], 4 + 19 * i, 273);
            ShowNumber(b->combo, 2, text, 19, 219);
            b->comboLabel->visible = 1;
        } else {
            HideCombo(b);
        }
        return;
    }
    HideCombo(b);
}

}  // namespace

// Lays out five score digits from x = 267, two ammo digits from x = 39, and the ammo icon. The
// combo pieces start out hidden.
void LaneScoreboardCreate() {
    auto* b = static_cast<LaneScoreboard*>(
        wzTaskCreate(kScoreboardTable, kWzGameTaskPriority, 1, sizeof(LaneScoreboard)));
    for (int i = 0; i < 5; ++i) b->score[i] = CreatePiece(0, 35, 26, 35, 267 + 26 * i, 4, true);
    for (int i = 0; i < 2; ++i) b->ammo[i] = CreatePiece(0, 0, 26, 35, 39 + 26 * i, 4, true);
    b->ammoIcon = CreatePiece(260, 0, 33, 35, 4, 4, true);
    for (int i = 0; i < 2; ++i) b->combo[i] = CreatePiece(0, 219, 19, 23, 4 + 19 * i, 273, false);
    b->comboLabel = CreatePiece(190, 219, 59, 23, 42, 273, false);
    b->slide = 0;
    b->blink = 0;
    b->lastCombo = 0;
}

void LaneScoreboardStep() {
    auto* b = static_cast<LaneScoreboard*>(wzCurrentWork);
    if (laneWorld.sweep) {
        for (WzSprite* s : b->score) wzSpriteDelete(s);
        for (WzSprite* s : b->ammo) wzSpriteDelete(s);
        wzSpriteDelete(b->ammoIcon);
        for (WzSprite* s : b->combo) wzSpriteDelete(s);
        wzSpriteDelete(b->comboLabel);
        ++*wzCurrentState;
        return;
    }

    char text[16];
    // Toss caps the score at 99999, so it fits five digits.
    Digits(text, "%05ld", laneWorld.score);
    ShowNumber(b->score, 5, text, 26, 35);
    // Unlike the score, both ammo digits are always shown, leading zero included.
    Digits(text, "%02ld", laneWorld.ammo);
    for (int i = 0; i < 2; ++i) {
        wzSpriteMoveSource(b->ammo[i], 26 * (text[i] - '0'), 0);
        b->ammo[i]->visible = 1;
    }
    StepCombo(b);
}

}  // namespace lanerunner
