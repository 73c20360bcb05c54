// Drawing pieces shared by the throw-dodge sheets: the robot Penmo in its
// cells, the thrower, the sky and ground of the yard, candy lettering and
// the Japanese glyphs of the title.
#pragma once
#include <functional>

#include "resources/art/series_art.h"
#include "tools/artgen/canvas.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/shape.h"

namespace dodgeart {

using artgen::Canvas;
using artgen::Rgb;
using artgen::Vec2;

inline constexpr int kFieldW = 500, kFieldH = 375;

// Robot sheet: 3 columns x 6 rows of 166 x 195 cells.
inline constexpr int kRobotCellW = 166, kRobotCellH = 195;
inline constexpr int kRobotSheetW = 3 * kRobotCellW, kRobotSheetH = 6 * kRobotCellH;

enum class RobotPose {
    Stand,      // feet together, arms down
    Pass,       // walking, the legs passing each other
    StepNear,   // half a stride
    StepFar,    // full stride
    StepNearB,  // half a stride on the other foot
    StepFarB,   // full stride on the other foot
    Cheer,      // both arms up
    CheerB,     // one arm up, one out
};

// Colours of the six robot looks: 0 is the normal one, 1 to 5 flicker
// through during the oil slide.
struct RobotLook {
    Rgb body, trim, lamp;
};
RobotLook LookOf(int look);

// One robot drawn into the cell whose top-left corner is (left, top),
// feet on the cell's bottom, facing left (-1) or right (+1).
void DrawRobot(Canvas& c, int left, int top, RobotPose pose, int facing, const RobotLook& look);

// The whole robot sheet of one look, every cell the cycles use filled.
Canvas RobotSheet(int look);

// The thrower in a 46 x 72 cell at (left, top), facing left (-1) or right.
// frame: 0, 1 walk; 2 arms coming down after a throw; 3 arms up, letting go.
void DrawThrower(Canvas& c, int left, int top, int frame, int facing);

// Sky from the top (t = 1) to the horizon (t = 0), in visible bands.
Rgb SkyAt(float t);
void FillSky(Canvas& c, int top, int bottom, float tTop, float tBottom);

// A fluffy cloud of three puffs.
void DrawCloud(Canvas& c, Vec2 centre, float size);

using seriesart::DefineJapaneseGlyphs;
using seriesart::InCell;
// Copies a cell mirrored left to right into another cell of the same size.
void MirrorCell(Canvas& c, int fromLeft, int fromTop, int toLeft, int toTop, int width, int height);

using seriesart::DrawLettering;
float LetteringWidth(const char* text, float height, float weight = 0.26f);

using seriesart::Star;

}  // namespace dodgeart
