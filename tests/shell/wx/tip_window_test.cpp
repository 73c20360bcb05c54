/*
 * Tests the tooltip shown over the bar's buttons: where MgTipTop puts the tip's top edge, which
 * text a window id selects, and how the delayed showing works. MgShowTip takes an owner window, a
 * string id where -1 means the owner's own id, and a delay in milliseconds; the tests call
 * theTipWnd.OnTimer with a timer serial so the delay need not pass.
 */
#include "shell/wx/tip_window.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>

#include "tests/shell/wx/bar_widget_env.h"

namespace {

// The top is the cursor's y plus the arrow's height less its hot-spot y, and a monochrome mask's
// height is halved first: 65 / 2 = 32, so 100 + 32 - 0 = 132.
TEST(TipPlacement, JustBelowTheArrowsLowerEnd) {
    const struct {
        int cursorY, maskHeight;
        bool mono;
        int hotY, top;
    } cases[] = {
        {100, 64, true, 0, 132},  // a monochrome 32 x 32 arrow: two masks stacked
        {100, 32, false, 0, 132},
        {100, 24, false, 4, 120},
        {0, 32, false, 32, 0},
        {100, 0, false, 0, 100},
        {100, 65, true, 0, 132},  // odd mask height halves down
    };
    for (const auto& c : cases) EXPECT_EQ(MgTipTop(c.cursorY, c.maskHeight, c.mono, c.hotY), c.top);
}

class TipWindowWidget : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY();
        frame_ = barwidgets::MakeActiveFrame(wxSize(300, 100));
        wxTheApp->SetTopWindow(frame_);
        // The ids pick the tip text: 1000 and 1007 have entries, 4242 has none.
        start_ = new wxWindow(frame_, 1000, wxPoint(5, 5), wxSize(34, 30));
        quit_ = new wxWindow(frame_, 1007, wxPoint(40, 5), wxSize(34, 30));
        unknown_ = new wxWindow(frame_, 4242, wxPoint(80, 5), wxSize(34, 30));
        barwidgets::Pump(20);
    }
    void TearDown() override {
        MgHideTip();
        if (frame_) frame_->Destroy();
        barwidgets::Pump(20);
    }
    // Window() is checked first because it can be null before any tip has been shown.
    static bool Shown() { return theTipWnd.Window() && theTipWnd.Window()->IsShown(); }

    wxFrame* frame_ = nullptr;
    wxWindow* start_ = nullptr;
    wxWindow* quit_ = nullptr;
    wxWindow* unknown_ = nullptr;
};

TEST_F(TipWindowWidget, ShowsTheOwnersTextBelowTheCursorWithoutTakingActivation) {
    // The pointer is put inside start_ so that the tip's expected place follows a known cursor
    // position.
    start_->WarpPointer(10, 10);
    barwidgets::Pump(30);
    MgShowTip(start_, -1, 1);
    ASSERT_TRUE(barwidgets::PumpUntil(Shown));
    EXPECT_EQ(theTipWnd.Text(), wxString::FromUTF8("スタート (F5)"));
    const wxRect r = theTipWnd.Window()->GetScreenRect();
    EXPECT_EQ(r.GetSize(), theTipWnd.TipSize());
    EXPECT_EQ(r.x, wxGetMousePosition().x);
    EXPECT_GT(r.y, wxGetMousePosition().y);
    barwidgets::Pump(50);
    EXPECT_TRUE(frame_->IsActive());
    MgHideTip();
    EXPECT_FALSE(Shown());
}

TEST_F(TipWindowWidget, OnlyTheNewestTimerMayShow) {
    // A one-minute delay keeps the real timer from firing during the test, so only the OnTimer
    // calls made here can show the tip.
    MgShowTip(start_, -1, 60000);
    const int first = theTipWnd.TimerSerial();
    MgShowTip(quit_, -1, 60000);
    const int second = theTipWnd.TimerSerial();
    EXPECT_EQ(second, first + 1);
    theTipWnd.OnTimer(first);
    EXPECT_FALSE(Shown()) << "a superseded timer is ignored";
    theTipWnd.OnTimer(second);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(theTipWnd.Text(), wxString::FromUTF8("終了 (ESC)"));
}

TEST_F(TipWindowWidget, HideBeforeTheDelayCancelsTheShowing) {
    MgShowTip(start_, -1, 60000);
    MgHideTip();
    // After MgHideTip, even the newest serial shows nothing.
    theTipWnd.OnTimer(theTipWnd.TimerSerial());
    EXPECT_FALSE(Shown());
    // Explicit string ids and ids without an entry.
    MgShowTip(start_, 1007, 60000);
    EXPECT_EQ(theTipWnd.Text(), wxString::FromUTF8("終了 (ESC)"));
    MgShowTip(unknown_, -1, 60000);
    EXPECT_TRUE(theTipWnd.Text().empty());
    EXPECT_EQ(theTipWnd.TipSize().x, 6) << "an empty box 6 pixels wide";
}

}  // namespace
