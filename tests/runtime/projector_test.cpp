/*
 * Checks the perspective projector that maps game points to pixels through the global wzProj
 * state. ProjSetScreen must come first, because it fixes the centre and the scales that
 * ProjSetCamera and ProjectPoint rely on. ProjSetCamera stores a position, three angles and a
 * projection scale, and each later call replaces the earlier camera. ProjectPoint writes pixel
 * coordinates and returns 1 for a point in front; otherwise it writes the screen centre, sets
 * wzProj.behind and returns 0.
 */
#include "runtime/projector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ProjectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting the whole global state keeps one test's camera from leaking into the next.
        wzProj = ProjState{};
        // A 400 by 300 screen puts the centre at pixel (200, 150) for every test below.
        ProjSetScreen(400, 300);
    }
};

TEST_F(ProjectorTest, ScreenGivesIdentityMapping) {
    EXPECT_EQ(wzProj.halfWidth, 200);
    EXPECT_EQ(wzProj.halfHeight, 150);
    EXPECT_FLOAT_EQ(wzProj.scaleX, 1.0f);
    EXPECT_FLOAT_EQ(wzProj.scaleY, 1.0f);
    EXPECT_FLOAT_EQ(wzProj.offsetX, 0.0f);
    EXPECT_FLOAT_EQ(wzProj.offsetY, 0.0f);
}

TEST_F(ProjectorTest, OddScreenHalvesWithIntegerDivision) {
    ProjSetScreen(401, 301);
    EXPECT_EQ(wzProj.halfWidth, 200);
    EXPECT_EQ(wzProj.halfHeight, 150);
    EXPECT_FLOAT_EQ(wzProj.windowRight, 200.5f);
    EXPECT_FLOAT_EQ(wzProj.viewportBottom, -150.5f);
}

TEST_F(ProjectorTest, LaneRunnerCameraSeesItsLineOfSightAtTheCentre) {
    ProjSetCamera(0, -10, 13, 90, -19, 0, 300);
    // Degrees to radians for the camera's 19-degree downward tilt.
    const float pitch = 19.0f * 0.017453292f;
    for (float distance : {5.0f, 20.0f, 80.0f}) {
        // Game point: sideways 0, height, depth along the camera's line of sight.
        const float depth = -10.0f + distance * std::cos(pitch);
        const float height = 13.0f - distance * std::sin(pitch);
        float px = -1, py = -1;
        EXPECT_EQ(ProjectPoint(0, height, depth, &px, &py), 1);
        EXPECT_NEAR(px, 200.0f, 0.01f) << distance;
        EXPECT_NEAR(py, 150.0f, 0.01f) << distance;
    }
}

TEST_F(ProjectorTest, LaneRunnerCameraPutsNearSideRightAndDownward) {
    ProjSetCamera(0, -10, 13, 90, -19, 0, 300);
    float px, py;
    ASSERT_EQ(ProjectPoint(2, 0, 0, &px, &py), 1);
    EXPECT_GT(px, 200.0f);  // sideways x to the right
    EXPECT_GT(py, 150.0f);  // the origin lies below the line of sight
}

TEST_F(ProjectorTest, ZeroAnglesLookTowardDecreasingX) {
    ProjSetCamera(7, 3, 2, 0, 0, 0, 300);
    float px, py;
    // Projector point (camera x - 10, camera y + 5, camera z): game (x, height, depth).
    ASSERT_EQ(ProjectPoint(7 - 10, 2, 3 + 5, &px, &py), 1);
    // Ten units ahead and five to the side at scale 300: 200 + 300 * 5 / 10 = 350.
    EXPECT_FLOAT_EQ(px, 350.0f);
    EXPECT_FLOAT_EQ(py, 150.0f);
    // Higher z is higher on the image, so smaller pixel y.
    ASSERT_EQ(ProjectPoint(7 - 10, 2 + 1, 3, &px, &py), 1);
    EXPECT_FLOAT_EQ(px, 200.0f);
    // One unit up at depth 10: 150 - 300 * 1 / 10 = 120.
    EXPECT_FLOAT_EQ(py, 120.0f);
}

TEST_F(ProjectorTest, NearLimitAndBehindWriteCentreAndReturnZero) {
    struct Case {
        float cameraX;
        float x;
        int32_t expected;
    };
    const Case cases[] = {
        {0.00001f, 0.0f, 0},  // exactly at the near limit counts as behind
        {0.0f, 0.0f, 0},      // at the camera
        {0.0f, 5.0f, 0},      // behind the camera
        {0.0f, -0.001f, 1},   // just in front
    };
    for (const Case& c : cases) {
        ProjSetCamera(c.cameraX, 0, 0, 0, 0, 0, 300);
        float px = -1, py = -1;
        EXPECT_EQ(ProjectPoint(c.x, 0, 0, &px, &py), c.expected) << c.x;
        // Only a point behind the camera has its centre output and the behind flag checked.
        if (c.expected == 0) {
            EXPECT_FLOAT_EQ(px, 200.0f);
            EXPECT_FLOAT_EQ(py, 150.0f);
            EXPECT_EQ(wzProj.behind, 1);
        }
    }
}

TEST_F(ProjectorTest, BehindFlagIsClearedForEachPoint) {
    ProjSetCamera(0, 0, 0, 0, 0, 0, 300);
    float px, py;
    // This point lies behind the camera and sets the flag, which the next call must clear.
    EXPECT_EQ(ProjectPoint(10, 0, 0, &px, &py), 0);
    EXPECT_EQ(ProjectPoint(-10, 0, 1, &px, &py), 1);
    EXPECT_EQ(wzProj.behind, 0);
    // 200 + 300 * 1 / 10 = 230 for one unit sideways at distance 10.
    EXPECT_FLOAT_EQ(px, 230.0f);
}

TEST_F(ProjectorTest, LaterCameraReplacesEarlierOne) {
    ProjSetCamera(0, 0, 0, 0, 0, 0, 300);
    ProjSetCamera(0, 0, 0, 0, 0, 0, 600);
    float px, py;
    ASSERT_EQ(ProjectPoint(-10, 0, 1, &px, &py), 1);
    // The second camera's scale of 600 gives 200 + 600 * 1 / 10 = 260, not the first one's 230.
    EXPECT_FLOAT_EQ(px, 260.0f);
}

TEST_F(ProjectorTest, DegenerateScreenKeepsFiniteMapping) {
    // A zero-size screen must still give finite pixels rather than infinities or NaN.
    ProjSetScreen(0, 0);
    ProjSetCamera(0, 0, 0, 0, 0, 0, 300);
    float px, py;
    ASSERT_EQ(ProjectPoint(-10, 0, 1, &px, &py), 1);
    EXPECT_TRUE(std::isfinite(px));
    EXPECT_TRUE(std::isfinite(py));
}

}  // namespace
