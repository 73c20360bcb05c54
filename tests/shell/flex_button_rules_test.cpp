/*
 * Table-driven tests for the pure rules behind a flat, owner-drawn button: which kind a style
 * gives, which draw state wins, where the picture and caption sit, whether the face looks pushed,
 * which 3D outlines frame it, the highlight of a checked button, the strips of a 3D rectangle and
 * the walk through a radio group. Each rule is a free function taking plain values, so every case
 * is checked without a window or device context.
 */
#include "shell/flex_button_rules.h"

#include <gtest/gtest.h>

namespace {

// Only the low byte of the style decides. 0x50010003 ends in 03 (BS_AUTOCHECKBOX) and 0x10000109
// ends in 09 (BS_AUTORADIOBUTTON), and unmatched low bytes such as 5 and 0x0B fall back to
// FlexPush.
TEST(FlexButtonRules, KindComesFromTheLowByteOfTheStyle) {
    const struct {
        uint32_t style;
        FlexKind kind;
    } cases[] = {
        {BS_PUSHBUTTON, FlexPush},   {1, FlexPush},  // BS_DEFPUSHBUTTON
        {BS_CHECKBOX, FlexCheck},    {BS_AUTOCHECKBOX, FlexCheck},
        {BS_RADIOBUTTON, FlexRadio}, {BS_AUTORADIOBUTTON, FlexRadio},
        {5, FlexPush},               {0x0B, FlexPush},  // group box, owner-draw
        {0x50010003, FlexCheck},     {0x10000109, FlexRadio},
    };
    for (const auto& c : cases) EXPECT_EQ(FlexKindFromStyle(c.style), c.kind) << c.style;
}

// The cases pin the order of tests. Disabled beats everything. Without capture only checked
// matters, giving Checked or Normal. With capture, inside and pressed give Pressed, inside alone
// gives Hover even when checked, and outside gives Outside whether pressed or not.
TEST(FlexButtonRules, DrawStateFollowsTheOrderOfTests) {
    const struct {
        bool disabled, capture, inside, pressed, checked;
        FlexState state;
    } cases[] = {
        {true, true, true, true, true, Disabled},
        {true, false, false, false, false, Disabled},
        {false, false, true, true, false, Normal},  // pressed without capture: not drawn pressed
        {false, false, false, false, true, Checked},
        {false, true, true, false, true, Hover},  // a hovered checked button shows Hover
        {false, true, true, true, false, Pressed},
        {false, true, false, true, false, Outside},
        {false, true, false, false, false, Outside},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FlexSelectDrawState(c.disabled, c.capture, c.inside, c.pressed, c.checked), c.state)
            << c.disabled << c.capture << c.inside << c.pressed << c.checked;
    }
}

// The free space is halved with integer division, which truncates toward zero. Side by side the
// gap is 5 pixels, so a caption after a picture starts at 19 + 16 + 5 = 40. Stacked (bit 0x1000)
// the gap is 3, so a caption below starts at 6 + 32 + 3 = 41. Low bits 1 put the picture first,
// and 0 or 2 put the caption first. In the last case m = (40 - 16 - 30 - 5) / 2 = -5, so the
// caption lands at -5 + 16 + 5 = 16.
TEST(FlexButtonRules, ContentPlacementArithmetic) {
    const struct {
        const char* what;
        int w, h;
        bool pic;
        int iw, ih;
        bool cap;
        int tw, th;
        int32_t layout;
        FlexPoint picture, caption;
    } cases[] = {
        // A bar button: 24 x 24 in 34 x 30 sits 5 in and 3 down.
        {"picture only", 34, 30, true, 24, 24, false, 0, 0, 1, {5, 3}, {}},
        {"odd remainder truncates", 35, 31, true, 24, 24, false, 0, 0, 0x1001, {5, 3}, {}},
        {"picture wider than the button", 20, 20, true, 25, 25, false, 0, 0, 1, {-2, -2}, {}},
        {"caption only", 80, 24, false, 0, 0, true, 31, 12, 1, {}, {24, 6}},
        // m = (100 - 16 - 40 - 5) / 2 = 19
        {"picture left of caption", 100, 24, true, 16, 16, true, 40, 12, 1, {19, 4}, {40, 6}},
        {"caption left of picture", 100, 24, true, 16, 16, true, 40, 12, 2, {64, 4}, {19, 6}},
        {"layout 0 puts the caption first", 100, 24, true, 16, 16, true, 40, 12, 0, {64, 4}, {19, 6}},
        // n = (60 - 32 - 12 - 3) / 2 = 6
        {"picture above caption", 50, 60, true, 32, 32, true, 30, 12, 0x1001, {9, 6}, {10, 41}},
        {"caption above picture", 50, 60, true, 32, 32, true, 30, 12, 0x1000, {9, 21}, {10, 6}},
        {"negative remainder truncates toward zero", 40, 20, true, 16, 16, true, 30, 12, 1, {-5, 2}, {16, 4}},
    };
    for (const auto& c : cases) {
        const FlexContentPlacement p =
            FlexPlaceContent(c.w, c.h, c.pic, c.iw, c.ih, c.cap, c.tw, c.th, c.layout);
        EXPECT_EQ(p.picture, c.pic) << c.what;
        EXPECT_EQ(p.caption, c.cap) << c.what;
        if (c.pic) {
            EXPECT_EQ(p.picturePos, c.picture) << c.what;
        }
        if (c.cap) {
            EXPECT_EQ(p.captionPos, c.caption) << c.what;
        }
    }
    // With neither picture nor caption, both flags come back false.
    const FlexContentPlacement none = FlexPlaceContent(34, 30, false, 0, 0, false, 0, 0, 1);
    EXPECT_FALSE(none.picture || none.caption);
}

// A Pressed push button looks pushed, and so does any checked check or radio button, whatever its
// state. A checked push button does not, so the checked flag counts only for non-push kinds.
TEST(FlexButtonRules, PushedLook) {
    EXPECT_TRUE(FlexPushedLook(Pressed, FlexPush, false));
    EXPECT_FALSE(FlexPushedLook(Hover, FlexPush, true));
    EXPECT_TRUE(FlexPushedLook(Hover, FlexCheck, true));
    EXPECT_TRUE(FlexPushedLook(Disabled, FlexRadio, true));
    EXPECT_FALSE(FlexPushedLook(Outside, FlexRadio, false));
}

// Each outline is a pair of tones: raised puts Highlight before Shadow and sunken swaps them.
// Style 0 is flat until hovered or captured, style 1 is raised even when Normal or Disabled, and
// style 2 draws two outlines that flip together. A checked check or radio button is sunken
// regardless of state, and the Checked state alone, without the checked flag, draws nothing.
TEST(FlexButtonRules, FrameOutlines) {
    using T = FlexTone;
    using V = std::vector<FlexOutline>;
    const V raised{{T::Highlight, T::Shadow}};
    const V sunken{{T::Shadow, T::Highlight}};
    const struct {
        int32_t style;
        FlexKind kind;
        bool checked;
        FlexState state;
        V outlines;
    } cases[] = {
        {0, FlexPush, false, Normal, {}},
        {0, FlexPush, false, Disabled, {}},
        {1, FlexPush, false, Normal, raised},
        {1, FlexPush, false, Disabled, raised},
        {0, FlexPush, false, Hover, raised},
        {0, FlexPush, false, Outside, raised},
        {0, FlexPush, false, Pressed, sunken},
        {1, FlexPush, false, Checked, {}},
        {0, FlexCheck, true, Normal, sunken},  // checked non-push wins over the state
        {0, FlexRadio, true, Hover, sunken},
        {0, FlexCheck, false, Checked, {}},
        {2, FlexPush, false, Normal, V{{T::Highlight, T::Black}, {T::Face, T::Shadow}}},
        {2, FlexPush, false, Hover, V{{T::Highlight, T::Black}, {T::Face, T::Shadow}}},
        {2, FlexPush, false, Pressed, V{{T::Black, T::Highlight}, {T::Shadow, T::Face}}},
        {2, FlexRadio, true, Normal, V{{T::Black, T::Highlight}, {T::Shadow, T::Face}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FlexFrameOutlines(c.style, c.kind, c.checked, c.state), c.outlines)
            << "style " << c.style << " kind " << c.kind << " checked " << c.checked << " state "
            << c.state;
    }
}

// Only a pure white first colour triggers the blend: each face channel becomes 255 - (255 - c) /
// 2, so 192 gives 224 and 101 gives 255 - 77 = 178. Any other first colour, even 255,255,254, is
// returned unchanged.
TEST(FlexButtonRules, CheckedHighlightColour) {
    const ColorRef face = MakeColorRef(192, 192, 192);
    // Pure white: the face moved halfway to white, 255 - (255 - c) / 2.
    EXPECT_EQ(FlexCheckedHighlightColor(MakeColorRef(255, 255, 255), face), MakeColorRef(224, 224, 224));
    EXPECT_EQ(FlexCheckedHighlightColor(MakeColorRef(255, 255, 255), MakeColorRef(0, 101, 254)),
              MakeColorRef(128, 178, 255));
    EXPECT_EQ(FlexCheckedHighlightColor(MakeColorRef(255, 255, 254), face), MakeColorRef(255, 255, 254));
    EXPECT_EQ(FlexCheckedHighlightColor(MakeColorRef(223, 223, 223), face), MakeColorRef(223, 223, 223));
}

// Strips are x, y, width, height. The top and left strips stop one pixel short of the far corners,
// which the right and bottom strips cover at full length.
TEST(FlexButtonRules, OutlineStripsOfA3dRect) {
    const auto s = FlexOutlineStrips(0, 0, 34, 30);
    EXPECT_EQ(s[0], (FlexStrip{0, 0, 33, 1}));   // top, short of the right corner
    EXPECT_EQ(s[1], (FlexStrip{0, 0, 1, 29}));   // left, short of the bottom corner
    EXPECT_EQ(s[2], (FlexStrip{33, 0, 1, 30}));  // right, full height
    EXPECT_EQ(s[3], (FlexStrip{0, 29, 34, 1}));  // bottom, full width
}

// A true entry starts a group that runs to the next start. The walk lists the other members after
// the given index and wraps to the group's first member, so 5 in group 3..5 gives 3 then 4. A
// one-member group or an index outside the list gives nothing.
TEST(FlexButtonRules, GroupWalkStaysInsideTheGroupAndWraps) {
    //                        0     1      2      3     4      5
    const std::vector<bool> starts{true, false, false, true, false, false};
    EXPECT_EQ(FlexGroupWalk(starts, 1), (std::vector<int>{2, 0}));
    EXPECT_EQ(FlexGroupWalk(starts, 0), (std::vector<int>{1, 2}));
    EXPECT_EQ(FlexGroupWalk(starts, 3), (std::vector<int>{4, 5}));
    EXPECT_EQ(FlexGroupWalk(starts, 5), (std::vector<int>{3, 4}));
    // Without any group start the whole list is one group.
    EXPECT_EQ(FlexGroupWalk({false, false, false}, 1), (std::vector<int>{2, 0}));
    EXPECT_TRUE(FlexGroupWalk({true, true}, 1).empty());
    EXPECT_TRUE(FlexGroupWalk(starts, 9).empty());
}

}  // namespace
