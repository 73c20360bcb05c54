// The robot the player steers along the floor: walk cycles, poses, the
// slide and random looks of the oil effect, and the lose pose.
#include "games/throwdodge/dodge_game.h"
#include "games/throwdodge/dodge_tasks.h"
#include "runtime/game_module.h"
#include "runtime/random.h"

namespace throwdodge {

namespace {

// A column and row in the robot sheet's grid of 166 x 195 cells.
struct Cell {
    int column, row;
};

// Eight-step walk cycles whose cells repeat, so the stride swings back and forth; for example,
// phase 3.4 truncates to step 3, which shows cell {0, 1}.
constexpr Cell kRobotLeftCells[8] = {{2, 0}, {0, 1}, {1, 1}, {0, 1},
                                     {2, 0}, {1, 0}, {0, 0}, {1, 0}};
constexpr Cell kRobotRightCells[8] = {{1, 3}, {2, 3}, {0, 4}, {2, 3},
                                      {1, 3}, {0, 3}, {2, 2}, {0, 3}};

// Cells lie 166 x 195 apart, but only 165 x 194 of each is shown, so a neighbour's edge never
// shows.
constexpr int kCellWidth = 166;
constexpr int kCellHeight = 195;
constexpr int kShownWidth = 165;
constexpr int kShownHeight = 194;
constexpr int kFloorY = 181;
constexpr float kStartX = 167;
constexpr float kLeftLimit = -10;
constexpr float kRightLimit = 356;

// Pixel origins of the still cells, by facing.
constexpr int kStandLeft[2] = {166, 390};
constexpr int kStandRight[2] = {0, 975};
// Each pose has two frames, which alternate while both buttons are held.
constexpr int kPoseLeft[2][2] = {{332, 195}, {0, 390}};
constexpr int kPoseRight[2][2] = {{166, 780}, {332, 780}};

const WzStateFunc kRobotTable[] = {RobotUpdate, wzTaskIdle, wzTaskDeleteCurrent};

void ShowCell(WzSprite* s, Cell c) { wzSpriteMoveSource(s, kCellWidth * c.column, kCellHeight * c.row); }

void ShowStill(WzSprite* s, const int (&origin)[2]) { wzSpriteMoveSource(s, origin[0], origin[1]); }

// One walk step: the cycle's next cell and the move, farther during oil.
void Walk(RobotState* r, const Cell (&cells)[8], float direction) {
    const DodgeGame& g = dodgeGame;
    // At speed 1 the phase gains 0.2 a frame, so the eight cells take 40 frames.
    r->phase += 0.2f * g.speed;
    while (r->phase >= 8) r->phase -= 8;
    ShowCell(r->sprite, cells[wzTrunc(r->phase)]);
    r->x += direction * 6.0f * g.speed;
    // During oil the robot slides up to 25 more pixels, scaled by speed, so its steps become
    // erratic.
    if (g.oilTimer > 0) r->x += direction * static_cast<float>(wzRandom(0, 25)) * g.speed;
}

}  // namespace

void RobotCreate() {
    auto* r = static_cast<RobotState*>(
        wzTaskCreate(kRobotTable, kWzGameTaskPriority, 1, sizeof(RobotState)));
    r->x = kStartX;
    r->phase = 0;
    r->facing = 0;
    r->sprite = wzSpriteMake(kDodgeKeyRobot, dodgeAssets.bitmaps[kDodgeRobot1], 0, 0, kShownWidth,
                             kShownHeight, static_cast<int>(kStartX), kFloorY, true);
}

void RobotUpdate() {
    auto* r = static_cast<RobotState*>(wzCurrentWork);
    DodgeGame& g = dodgeGame;
    WzSprite* s = r->sprite;
    // This is set before any early return, so the other actors always read the robot's current x.
    g.robotX = wzTrunc(r->x);

    // Until GO, the robot is held at the start, facing left and standing still.
    if (!g.started) {
        r->facing = 0;
        r->x = kStartX;
        ShowStill(s, kStandLeft);
        wzSpritePlace(s, static_cast<int>(kStartX), kFloorY);
        s->object = dodgeAssets.bitmaps[kDodgeRobot1];
        return;
    }
    if (g.hit) {
        s->object = dodgeAssets.bitmaps[kDodgeRobot1];
        // The lose pose is drawn twice as wide, 330 pixels, and starts 82 to the left: at x 167 it
        // spans 85..415, with its centre near the old one.
        if (g.losePose) {
            const int left = wzTrunc(r->x - 82);
            wzSpriteStretch(s, left, kFloorY, left + 2 * kShownWidth, kFloorY + kShownHeight);
        }
        return;
    }
    // Clears the lose stretch, which would otherwise survive into the next round.
    s->stretch = 0;
    // While frozen the robot ignores input and keeps its current look.
    if (g.freezeTimer > 0) return;

    const bool left = wzInput.leftHeld != 0;
    const bool right = wzInput.rightHeld != 0;
    // Both buttons pose, which adds 0.0002 to speed each frame, so 5000 frames add 1.0. The pose
    // frames change at half the walk rate.
    if (left && right) {
        // Posing speeds the whole game up.
        g.speed += 0.0002f;
        r->phase += 0.1f * g.speed;
        while (r->phase >= 2) r->phase -= 2;
        const int f = wzTrunc(r->phase);
        ShowStill(s, r->facing ? kPoseRight[f] : kPoseLeft[f]);
    } else if (left) {
        r->facing = 0;
        Walk(r, kRobotLeftCells, -1.0f);
        if (r->x < kLeftLimit) r->x = kLeftLimit;
    } else if (right) {
        r->facing = 1;
        Walk(r, kRobotRightCells, 1.0f);
        if (r->x > kRightLimit) r->x = kRightLimit;
    } else {
        ShowStill(s, r->facing ? kStandRight : kStandLeft);
        // The next walk starts from the first cell of its cycle.
        r->phase = 0;
    }
    wzSpritePlace(s, wzTrunc(r->x), kFloorY);

    // Each oil frame shows a random look from bitmaps 3..8 and scores 0.1, so 100 oil frames add
    // 10.
    if (g.oilTimer > 0) {
        g.oilTimer -= 1;
        s->object = dodgeAssets.bitmaps[wzRandom(kDodgeRobot1, kDodgeRobot6)];
        g.score += 0.1f;
    } else {
        s->object = dodgeAssets.bitmaps[kDodgeRobot1];
    }
    g.robotX = wzTrunc(r->x);
}

}  // namespace throwdodge
