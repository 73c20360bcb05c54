// Small drawing helpers shared by the lane-runner's tasks: depth keys and
// the road's projection.
#pragma once
#include <cstdint>

#include "runtime/sprite_list.h"
#include "runtime/truncation.h"

namespace lanerunner {

// Key of an object on the road: nearer objects are drawn later.
uint32_t LaneDepthKey(float depth);

// Projects a road point (the depth axis is drawn at twice its scale);
// false when the point lies behind the camera's near limit.
bool LaneProject(float x, float height, float depth, float* px, float* py);

// Projects the point and a second one `unit` world units to its right:
// the screen point and the scale L = |px(right) - px(point)| x 0.1.
bool LaneProjectScaled(float x, float height, float depth, float unit, float* px, float* py,
                       float* scale);

// Sets the camera on the rider at its lateral position and height.
void LaneSetCamera(float riderX, float height);

}  // namespace lanerunner
