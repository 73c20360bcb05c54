/*
 * Turns road coordinates into screen positions through the shared projector, doubling depth before
 * projecting, ordering sprites so nearer ones draw later, and deriving a pixel scale from the
 * screen width of one world step to the right.
 */
#include "games/lanerunner/lane_draw.h"

#include <cmath>

#include "runtime/projector.h"

namespace lanerunner {

uint32_t LaneDepthKey(float depth) {
    // Depth 0 gives key 6000 and depth 100 gives 5800.
    return static_cast<uint32_t>(wzTrunc(6000.0f - 2.0f * depth));
}

bool LaneProject(float x, float height, float depth, float* px, float* py) {
    return ProjectPoint(x, height, 2.0f * depth, px, py) != 0;
}

bool LaneProjectScaled(float x, float height, float depth, float unit, float* px, float* py,
                       float* scale) {
    float px1 = 0, py1 = 0;
    if (!LaneProject(x + unit, height, depth, &px1, &py1)) return false;
    if (!LaneProject(x, height, depth, px, py)) return false;
    *scale = std::fabs(px1 - *px) * 0.1f;
    return true;
}

void LaneSetCamera(float riderX, float height) {
    ProjSetCamera(riderX, -10.0f, height, 90.0f, -19.0f, 0.0f, 300.0f);
}

}  // namespace lanerunner
