/*
 * Projects 3D game points onto field pixels through one global camera state. ProjSetScreen,
 * ProjSetWindow and ProjSetViewport each recompute the cached window-to-viewport scale and offset.
 * ProjSetCamera caches the sines and cosines of its three angles. ProjectPoint rotates a point
 * into camera space, divides by its depth and maps the result through the cached scale and offset.
 * A point at or behind the near limit is reported through the behind flag.
 */
#include "runtime/projector.h"

#include <cmath>

ProjState wzProj;

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
// A camera depth at or below this counts as behind the camera.
constexpr float kNearLimit = 0.00001f;

void ProjUpdateMap() {
    ProjState& p = wzProj;
    const float windowWidth = p.windowRight - p.windowLeft;
    const float windowHeight = p.windowTop - p.windowBottom;
    // A degenerate window has no mapping; keep the last one rather than
    // dividing by zero.
    if (windowWidth != 0.0f) {
        // The linear map sends windowLeft to viewportLeft and windowRight to viewportRight. The
        // offset equals viewportLeft minus windowLeft times scaleX.
        p.scaleX = (p.viewportRight - p.viewportLeft) / windowWidth;
        p.offsetX = (p.viewportLeft * p.windowRight - p.viewportRight * p.windowLeft) / windowWidth;
    }
    if (windowHeight != 0.0f) {
        p.scaleY = (p.viewportTop - p.viewportBottom) / windowHeight;
        p.offsetY = (p.viewportBottom * p.windowTop - p.viewportTop * p.windowBottom) / windowHeight;
    }
}

// Projector point (x, y, z) into camera coordinates.
void ProjRotate(float x, float y, float z, float* outX, float* outY, float* outZ) {
    const ProjState& p = wzProj;
    // dx is taken as camera minus point, while dy and dz are point minus camera.
    const float dx = p.cameraX - x;
    const float dy = y - p.cameraY;
    const float dz = z - p.cameraZ;
    // Angle A turns the dx and dy pair, B then mixes dz with u, and C finally turns t and v.
    const float t = dy * p.cosA - dx * p.sinA;
    const float u = dy * p.sinA + dx * p.cosA;
    const float v = dz * p.cosB - u * p.sinB;
    *outX = v * p.sinC + t * p.cosC;
    *outY = v * p.cosC - t * p.sinC;
    *outZ = u * p.cosB + dz * p.sinB;
}

void ProjPerspective(float x, float y, float z, float* outX, float* outY, float* outZ) {
    ProjState& p = wzProj;
    // Example: with focal 200, a point at x 50 and depth 100 lands at 100.
    if (z > kNearLimit) {
        *outX = p.focal * x / z;
        *outY = p.focal * y / z;
        *outZ = z;
    } else {
        *outX = 0.0f;
        *outY = 0.0f;
        *outZ = 0.0f;
        // The flag stays set until the next ProjectPoint clears it.
        p.behind = 1;
    }
}

void ProjProject(float x, float y, float z, float* outX, float* outY) {
    float cx, cy, cz, pz;
    ProjRotate(x, y, z, &cx, &cy, &cz);
    ProjPerspective(cx, cy, cz, outX, outY, &pz);
}

void ProjToPixels(float x, float y, float* px, float* py) {
    const ProjState& p = wzProj;
    *px = p.scaleX * x + static_cast<float>(p.halfWidth) + p.offsetX;
    *py = static_cast<float>(p.halfHeight) - (p.scaleY * y + p.offsetY);
}

}  // namespace

void ProjSetScreen(int32_t width, int32_t height) {
    // Integer halves: a width of 401 gives halfWidth 200, while the window edge is 200.5.
    wzProj.halfWidth = width / 2;
    wzProj.halfHeight = height / 2;
    const float right = static_cast<float>(width) / 2.0f;
    const float top = static_cast<float>(height) / 2.0f;
    // Window and viewport are the same rectangle, so scale is 1 and offset is 0.
    ProjSetWindow(-right, right, -top, top);
    ProjSetViewport(-right, right, -top, top);
}

void ProjSetWindow(float left, float right, float bottom, float top) {
    wzProj.windowLeft = left;
    wzProj.windowRight = right;
    wzProj.windowBottom = bottom;
    wzProj.windowTop = top;
    ProjUpdateMap();
}

void ProjSetViewport(float left, float right, float bottom, float top) {
    wzProj.viewportLeft = left;
    wzProj.viewportRight = right;
    wzProj.viewportBottom = bottom;
    wzProj.viewportTop = top;
    ProjUpdateMap();
}

void ProjSetCamera(float x, float y, float z, float angleA, float angleB, float angleC,
                   float focal) {
    ProjState& p = wzProj;
    p.cameraX = x;
    p.cameraY = y;
    p.cameraZ = z;
    p.focal = focal;
    const float a = angleA * kDegreesToRadians;
    const float b = angleB * kDegreesToRadians;
    const float c = angleC * kDegreesToRadians;
    p.cosA = std::cos(a);
    p.sinA = std::sin(a);
    p.cosB = std::cos(b);
    p.sinB = std::sin(b);
    p.cosC = std::cos(c);
    p.sinC = std::sin(c);
}

int32_t ProjectPoint(float x, float height, float depth, float* px, float* py) {
    wzProj.behind = 0;
    float ix, iy;
    // Depth goes in as ProjProject's y and height as its z.
    ProjProject(x, depth, height, &ix, &iy);
    ProjToPixels(ix, iy, px, py);
    // Behind points still get pixels, those of the zeroed point, which is the field centre under
    // the identity mapping.
    return wzProj.behind == 0 ? 1 : 0;
}
