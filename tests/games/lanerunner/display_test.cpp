// Sparks, the rider's poses, the sky, the HUD and the cursor.
#include "runtime/game_module.h"
#include "tests/games/lanerunner/lane_fixture.h"

using namespace lanerunner;

namespace lanetest {
namespace {

// Adds two lookups over the global sprite list to the lane fixture: one for groups of HUD digits
// and one for a sprite picked out by its key.
class DisplayTest : public LaneFixture {
protected:
    // Collects the HUD sprites (key 9501) cut from the sheet row starting at srcTop with the given
    // width, so one call returns one digit group. The walk starts after the list head and stops at
    // a null next pointer.
    std::vector<const WzSprite*> Hud(int srcTop, int width) const {
        std::vector<const WzSprite*> out;
        for (const WzSprite* s = wzSpriteHead->next; s; s = s->next) {
            if (s->key == 9501 && s->srcTop == srcTop && s->srcRight - s->srcLeft == width) {
                out.push_back(s);
            }
        }
        // Ordering by screen x lets callers index digits left to right, so score[0] is the
        // ten-thousands digit.
        std::sort(out.begin(), out.end(),
                  [](const WzSprite* a, const WzSprite* b) { return a->x < b->x; });
        return out;
    }
    // Callers check the result against nullptr before using it.
    const WzSprite* Key(uint32_t key) const {
        return FindSprite([key](const WzSprite& s) { return s.key == key; });
    }
};

// CrashRound stops new particles, so after 32 steps none of the round's sparks are left and the
// spark spawned here is counted alone. It is still alive after 30 steps and gone after the 31st.
TEST_F(DisplayTest, SparkLivesThirtyOneSteps) {
    CrashRound();
    Steps(32);  // the round's own sparks age out
    ASSERT_EQ(CountTasks(LaneSparkStep), 0);
    LaneSparkSpawn(0.0f, 5.0f, 30.0f);
    Steps(30);
    EXPECT_EQ(CountTasks(LaneSparkStep), 1);
    // Spark sprites are recognised by a source top from 70 to 121. The check only bounds the drawn
    // width at 13 pixels.
    const WzSprite* s = FindSprite([](const WzSprite& s) { return s.srcTop >= 70 && s.srcTop < 122; });
    ASSERT_NE(s, nullptr);
    EXPECT_LE(s->x2 - s->x, 13);
    Step();
    EXPECT_EQ(CountTasks(LaneSparkStep), 0);
}

// Score digits are compared with a zero-padded rendering. For 304 the text is 00304, so the five
// sprites take srcLeft 0, 0, 78, 0, 104 at x 267, 293, 319, 345, 371, and only the last three are
// visible. The units digit is always shown, so a score of 0 shows one zero. Ammunition always
// shows both digits: 7 becomes srcLeft 0 and 182.
TEST_F(DisplayTest, ScoreHidesLeadingZerosAndAmmunitionKeepsTwoDigits) {
    StartGame();
    StartRound();
    struct Case {
        float score;
        int visible;
        float ammo;
    };
    for (const Case c : {Case{0, 1, 0}, Case{7, 1, 7}, Case{12045, 5, 50}, Case{99999, 5, 12},
                         Case{304, 3, 3}}) {
        SCOPED_TRACE(c.score);
        laneWorld.score = c.score;
        laneWorld.ammo = c.ammo;
        Step();
        const auto score = Hud(35, 26);
        ASSERT_EQ(score.size(), 5u);
        char text[8];
        // Eight bytes hold five digits plus the terminator, and the largest case, 99999, still
        // fits.
        std::snprintf(text, sizeof text, "%05d", static_cast<int>(c.score));
        int shown = 0;
        for (int i = 0; i < 5; ++i) {
            shown += score[i]->visible;
            EXPECT_EQ(score[i]->srcLeft, 26 * (text[i] - '0'));
            EXPECT_EQ(score[i]->x, 267 + 26 * i);
        }
        EXPECT_EQ(shown, c.visible);
        EXPECT_EQ(score[4]->visible, 1);
        const auto ammo = Hud(0, 26);
        ASSERT_EQ(ammo.size(), 2u);
        EXPECT_EQ(ammo[0]->srcLeft, 26 * (static_cast<int>(c.ammo) / 10));
        EXPECT_EQ(ammo[1]->srcLeft, 26 * (static_cast<int>(c.ammo) % 10));
        EXPECT_EQ(ammo[0]->visible + ammo[1]->visible, 2);
    }
}

// Ten is the first value shown. The pair starts at x -36 and moves 16 per step, to -20 and -4,
// then stops at 4. The tens digit 1 takes srcLeft 19 and the units digit 0 takes srcLeft 0, each
// 19 wide.
TEST_F(DisplayTest, ComboSlidesInAtTenAndFlashesAfterItIsLost) {
    StartGame();
    StartRound();
    laneWorld.combo = 10;
    for (int expected : {-36, -20, -4, 4, 4}) {
        Step();
        const auto digits = Hud(219, 19);
        ASSERT_EQ(digits.size(), 2u);
        EXPECT_EQ(digits[0]->x, expected);
        EXPECT_EQ(digits[1]->x, expected + 19);
        EXPECT_EQ(digits[0]->srcLeft, 19);
        EXPECT_EQ(digits[1]->srcLeft, 0);
        EXPECT_EQ(digits[0]->visible + digits[1]->visible, 2);
    }
    laneWorld.combo = 11;  // a new value slides in again
    Step();
    EXPECT_EQ(Hud(219, 19)[0]->x, -36);

    // Once the combo is lost, the units digit and the 59-wide label flash: over 100 steps each is
    // visible in exactly 36.
    laneWorld.combo = 0;
    int shownSteps = 0, labelSteps = 0;
    for (int i = 0; i < 100; ++i) {
        Step();
        const auto digits = Hud(219, 19);
        shownSteps += digits[1]->visible;
        labelSteps += Hud(219, 59)[0]->visible;
    }
    EXPECT_EQ(shownSteps, 36);
    EXPECT_EQ(labelSteps, 36);
}

// The body sprite (key 8004) is read through one pointer across all steps. At height 200 the pose
// follows the side of the mouse on the 400-wide screen: x 300 gives row 792 and x 199 gives row
// 492. The crash pose is an unscaled frame at x 114, and the lose pose stretches it to 368 by 150
// from x 22.
TEST_F(DisplayTest, RiderPosesFollowTheSituation) {
    StartGame();
    StartRound();
    Step();
    const WzSprite* body = Key(8004);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->srcTop, 642);
    EXPECT_EQ(body->srcLeft, 0);

    laneWorld.height = 200;
    wzInput.mouseX = 300;
    Step();
    EXPECT_EQ(body->srcTop, 792);
    wzInput.mouseX = 199;
    Step();
    EXPECT_EQ(body->srcTop, 492);

    laneWorld.crashed = 1;
    Step();
    EXPECT_EQ(body->srcLeft, 184);
    EXPECT_EQ(body->srcTop, 642);
    EXPECT_EQ(body->stretch, 0);
    EXPECT_EQ(body->x, 114);
    laneWorld.losePose = 1;
    Step();
    EXPECT_EQ(body->stretch, 1);
    EXPECT_EQ(body->x, 22);
    EXPECT_EQ(body->x2 - body->x, 368);
    EXPECT_EQ(body->y2 - body->y, 150);
}

// Raising the rider by 200 brings each layer down by 260, which is 1.3 per unit of height. The
// 300-pixel gaps between the low, middle and high layers stay the same.
TEST_F(DisplayTest, SkyLayersComeDownAsTheRiderRises) {
    StartGame();
    StartRound();
    struct Case {
        float height;
        int low, middle, high;
    };
    for (const Case c : {Case{13, 0, -300, -600}, Case{213, 260, -40, -340}}) {
        SCOPED_TRACE(c.height);
        laneWorld.height = c.height;
        Step();
        // Layers are found through their object index, which the fixture sets to kObjectBase plus
        // the picture's index.
        auto layer = [this](int index) {
            return FindSprite([index](const WzSprite& s) {
                return s.key == 1 && s.object == kObjectBase + index;
            });
        };
        EXPECT_EQ(layer(kLaneSkyLow)->y, c.low);
        EXPECT_EQ(layer(kLaneSkyMiddle)->y, c.middle);
        EXPECT_EQ(layer(kLaneSkyHigh)->y, c.high);
    }
}

// The cursor sprite (key 10002) takes the mouse position as its top-left corner. Holding the right
// button switches it to the 16-wide frame at 276, and it hides once the system cursor is shown.
TEST_F(DisplayTest, CursorFollowsTheMouseWhileTheSystemCursorIsHidden) {
    StartGame();
    const WzSprite* cursor = Key(10002);
    ASSERT_NE(cursor, nullptr);
    wzInput.mouseX = 120;
    wzInput.mouseY = 80;
    Step();
    EXPECT_EQ(cursor->visible, 1);
    EXPECT_EQ(cursor->x, 120);
    EXPECT_EQ(cursor->y, 80);
    EXPECT_EQ(cursor->srcLeft, 260);
    wzInput.rightHeld = 1;
    Step();
    EXPECT_EQ(cursor->srcLeft, 276);
    EXPECT_EQ(cursor->srcRight, 292);
    wzCursorShown = 1;
    Step();
    EXPECT_EQ(cursor->visible, 0);
}

}  // namespace
}  // namespace lanetest
