// The one perspective camera of the games that draw a road or a field
// running into the screen: position, three rotation angles, a focal length,
// a near limit and a window-to-viewport mapping onto the field's pixels.
#pragma once
#include <cstdint>

struct ProjState {
    float cameraX, cameraY, cameraZ;
    float cosA, sinA, cosB, sinB, cosC, sinC;
    float focal;
    int32_t halfWidth, halfHeight;
    float windowLeft, windowRight, windowBottom, windowTop;
    float viewportLeft, viewportRight, viewportBottom, viewportTop;
    float scaleX, offsetX, scaleY, offsetY;
    int32_t behind;  // the last perspective divide met a point behind the near limit
};

// The global camera; zero until ProjSetScreen and ProjSetCamera are called.
extern ProjState wzProj;

// Field size in pixels; window and viewport become the centred field, so the
// mapping is the identity.
void ProjSetScreen(int32_t width, int32_t height);
void ProjSetWindow(float left, float right, float bottom, float top);
void ProjSetViewport(float left, float right, float bottom, float top);

// Position, angles in degrees and focal length in pixels.
void ProjSetCamera(float x, float y, float z, float angleA, float angleB, float angleC,
                   float focal);

// Projects a game point (sideways, height, depth) to field pixels. 1 when it
// lies in front of the near limit; 0 when behind, with the field centre
// written.
int32_t ProjectPoint(float x, float height, float depth, float* px, float* py);
