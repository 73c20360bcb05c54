/*
 * Tests that HeadlessView keeps an RGB copy of each presented frame. It also records message
 * boxes, the cursor counter, posted closes and destruction.
 */
#include "platform/headless_view.h"

#include <gtest/gtest.h>

#include "platform/pixel_format.h"
#include "platform/surface.h"

namespace {

TEST(HeadlessViewTest, KeepsEveryFrameConvertedToRgb) {
    platform::HeadlessView view(4, 2, 16);
    // The expectations below show the 16-bit value 0xF800 becoming 0xFF0000 and 0x001F becoming
    // 0x0000FF.
    auto s = platform::Surface::Create(4, 2, *platform::PixelFormatForDepth(16));
    s->Fill(s->Bounds(), 0xF800);
    ASSERT_TRUE(view.Present(*s, s->Bounds(), {0, 0}));
    s->Fill(platform::Rect{0, 0, 1, 1}, 0x001F);
    // A 2x1 rect placed at (2, 1) covers x 2 to 3 on row 1 and fits the 4x2 view. The new frame
    // keeps the earlier pixels outside it.
    ASSERT_TRUE(view.Present(*s, platform::Rect{0, 0, 2, 1}, {2, 1}));
    ASSERT_EQ(view.Frames().size(), 2u);
    EXPECT_EQ(view.Frames()[0].At(0, 0), 0xFF0000u);
    EXPECT_EQ(view.Frames()[1].At(0, 0), 0xFF0000u) << "a later present leaves the rest";
    EXPECT_EQ(view.Frames()[1].At(2, 1), 0x0000FFu);
    // The full 4x2 bounds at x offset 1 would reach x 5, past the width of 4. So it is refused and
    // no frame is added.
    EXPECT_FALSE(view.Present(*s, s->Bounds(), {1, 0})) << "outside the client area";
    EXPECT_EQ(view.Frames().size(), 2u);
}

TEST(HeadlessViewTest, RecordsBoxesCursorCounterAndClose) {
    platform::HeadlessView view(4, 4);
    EXPECT_EQ(view.MessageBox("text", "caption", platform::MB_ICONERROR), platform::IDOK);
    ASSERT_EQ(view.MessageBoxes().size(), 1u);
    EXPECT_EQ(view.MessageBoxes()[0].caption, "caption");
    EXPECT_EQ(view.MessageBoxes()[0].style, platform::MB_ICONERROR);
    // The counter starts at 0. Each hide lowers it and each show raises it: 0, then -1, -2, and
    // back to -1.
    EXPECT_EQ(view.ShowCursor(false), -1);
    EXPECT_EQ(view.ShowCursor(false), -2);
    EXPECT_EQ(view.ShowCursor(true), -1);
    EXPECT_EQ(view.CursorCounter(), -1);
    view.PostClose();
    EXPECT_EQ(view.ClosesPosted(), 1);
    EXPECT_FALSE(view.Destroyed());
    view.Destroy();
    EXPECT_TRUE(view.Destroyed());
    EXPECT_EQ(view.MessageBoxOwner(), view.Handle());
}

}  // namespace
