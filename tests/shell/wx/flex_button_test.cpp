// The owner-drawn button on real windows, driven by synthetic events.
#include "shell/wx/flex_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/uiaction.h>

#include "shell/wx/mem_dc.h"
#include "tests/shell/wx/bar_widget_env.h"

namespace {

// Both helpers pack a colour as 0xRRGGBB, so pixels can be compared with hex constants and system
// colours.
uint32_t ToRgb(const wxColour& c) {
    return (uint32_t(c.Red()) << 16) | (uint32_t(c.Green()) << 8) | c.Blue();
}
uint32_t Rgb(const wxImage& img, int x, int y) {
    return (uint32_t(img.GetRed(x, y)) << 16) | (uint32_t(img.GetGreen(x, y)) << 8) | img.GetBlue(x, y);
}

// Counts hover starts and ends through the overrides, and makes Draw public so that a test can
// paint into a memory DC.
class ProbeButton : public CFlexButton {
public:
    int hoverStarts = 0;
    int hoverEnds = 0;
    using CFlexButton::Draw;

protected:
    void OnHoverStart() override { ++hoverStarts; }
    void OnHoverEnd() override { ++hoverEnds; }
};

class FlexButtonWidget : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY();
        barwidgets::InstallBarPictures();
        frame_ = barwidgets::MakeActiveFrame(wxSize(200, 80));
        // Hovering needs an active top-level window, as NoHoverWhileTheTopLevelWindowIsNotActive
        // shows, so every test is skipped when the frame never became active.
        if (!frame_->IsActive()) GTEST_SKIP() << "the test frame never became active";
        panel_ = new wxPanel(frame_, wxID_ANY, wxPoint(0, 0), wxSize(200, 80));
        // Button commands arrive at the panel. commands_ counts them and lastId_ keeps the last
        // id.
        panel_->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) {
            ++commands_;
            lastId_ = e.GetId();
        });
    }
    void TearDown() override {
        if (frame_) frame_->Destroy();
        barwidgets::Pump(20);
    }

    // Each button is 34 by 30 at (x, 10), with bitmap 139 as its Normal picture and magenta as its
    // key colour. The pump lets it show before events are sent.
    ProbeButton* AddButton(int id, uint32_t style = BS_PUSHBUTTON, int x = 10) {
        auto* b = new ProbeButton;
        b->Create(panel_, id, wxString(), wxPoint(x, 10), wxSize(34, 30), style);
        b->SetBitmap(139, MakeColorRef(255, 0, 255), Normal);
        barwidgets::Pump(30);
        return b;
    }

    // Processes the event on the window's handler at once, rather than posting it.
    static void Send(wxWindow* w, wxEvent& e) {
        e.SetEventObject(w);
        w->GetEventHandler()->ProcessEvent(e);
    }
    // A set-cursor event at (5, 5) inside the button. This is what starts a hover.
    static void Enter(CFlexButton* b) {
        wxSetCursorEvent e(5, 5);
        Send(b, e);
    }
    static void Mouse(CFlexButton* b, wxEventType type, int x, int y) {
        wxMouseEvent e(type);
        e.SetPosition(wxPoint(x, y));
        Send(b, e);
    }
    // Runs the queued events, where the posted command waits.
    void Settle() { barwidgets::Pump(10); }

    wxFrame* frame_ = nullptr;
    wxPanel* panel_ = nullptr;
    int commands_ = 0;
    int lastId_ = 0;
};

TEST_F(FlexButtonWidget, ClickPostsExactlyOneCommandAndEndsTheHover) {
    ProbeButton* b = AddButton(1000);
    Enter(b);
    ASSERT_TRUE(b->HasCapture());
    EXPECT_EQ(b->hoverStarts, 1);
    Enter(b);  // more cursor messages while hovering change nothing
    EXPECT_EQ(b->hoverStarts, 1);

    // Pressing, dragging out to x 50 and back in toggles inside while the capture stays. Nothing
    // is delivered until the queue runs.
    Mouse(b, wxEVT_LEFT_DOWN, 10, 10);
    EXPECT_EQ(b->pressed, 1);
    Mouse(b, wxEVT_MOTION, 50, 10);  // dragged out
    EXPECT_EQ(b->inside, 0);
    EXPECT_TRUE(b->HasCapture()) << "a pressed button keeps the capture outside";
    Mouse(b, wxEVT_MOTION, 12, 12);  // and back in
    EXPECT_EQ(b->inside, 1);
    EXPECT_EQ(commands_, 0) << "the command is posted, not sent";
    Mouse(b, wxEVT_LEFT_UP, 12, 12);
    Settle();
    EXPECT_EQ(commands_, 1);
    EXPECT_EQ(lastId_, 1000);
    EXPECT_EQ(b->pressed, 0);
    // Released with no focus, the button gives up the capture and ends its hover. That makes one
    // start and one end.
    EXPECT_FALSE(b->HasCapture()) << "a button without focus ends its hover";
    EXPECT_EQ(b->hoverEnds, 1);
    EXPECT_FALSE(b->HasFocus());

    // The next cursor message over it hovers again.
    Enter(b);
    EXPECT_TRUE(b->HasCapture());
    EXPECT_EQ(b->hoverStarts, 2);
    // x 60 is outside the 34-pixel width. Without a press, leaving releases the capture and makes
    // the second hover end.
    Mouse(b, wxEVT_MOTION, 60, 5);  // leaving without a press releases
    EXPECT_FALSE(b->HasCapture());
    EXPECT_EQ(b->hoverEnds, 2);
}

TEST_F(FlexButtonWidget, ReleaseOutsidePostsNothing) {
    ProbeButton* b = AddButton(1002);
    Enter(b);
    Mouse(b, wxEVT_LEFT_DOWN, 10, 10);
    Mouse(b, wxEVT_MOTION, 80, 10);
    // Released at x 80, outside the button, so no command is posted. The press and the hover still
    // end.
    Mouse(b, wxEVT_LEFT_UP, 80, 10);
    Settle();
    EXPECT_EQ(commands_, 0);
    EXPECT_FALSE(b->HasCapture());
    EXPECT_EQ(b->hoverEnds, 1);
    EXPECT_EQ(b->pressed, 0);
}

TEST_F(FlexButtonWidget, DoubleClickCountsAsASecondPress) {
    ProbeButton* b = AddButton(1004);
    Enter(b);
    Mouse(b, wxEVT_LEFT_DOWN, 10, 10);
    Mouse(b, wxEVT_LEFT_UP, 10, 10);
    // After the first click the hover has ended, so the cursor event starts it again. The
    // double-click event then counts as a press whose release posts the second command.
    Enter(b);
    Mouse(b, wxEVT_LEFT_DCLICK, 10, 10);
    Mouse(b, wxEVT_LEFT_UP, 10, 10);
    Settle();
    EXPECT_EQ(commands_, 2);
}

TEST_F(FlexButtonWidget, CaptureTakenAwayEndsTheClickWithoutCommand) {
    ProbeButton* b = AddButton(1006);
    Enter(b);
    Mouse(b, wxEVT_LEFT_DOWN, 10, 10);
    // A capture taken away mid-press clears pressed and ends the hover. The following release must
    // post nothing.
    wxMouseCaptureLostEvent lost(b->GetId());
    Send(b, lost);
    EXPECT_EQ(b->pressed, 0);
    EXPECT_EQ(b->hoverEnds, 1);
    Mouse(b, wxEVT_LEFT_UP, 10, 10);
    Settle();
    EXPECT_EQ(commands_, 0);
    // Releases any capture still held, so that it does not carry over into the next test.
    if (b->HasCapture()) b->ReleaseMouse();
}

// A button destroyed while it holds the capture (a bar button under the
// resting pointer when its window goes) gives the capture back: the
// toolkit stops a program that destroys a window with the capture held.
namespace {
// The list sits behind a function so that the captureless assert handler can reach it. A
// captureless lambda is what converts to wxAssertHandler_t.
std::vector<std::string>& FailedAsserts() {
    static std::vector<std::string> failed;
    return failed;
}
}  // namespace

TEST_F(FlexButtonWidget, DestroyedWhileHoldingTheCaptureGivesItBack) {
    FailedAsserts().clear();
    // Every assert the toolkit raises during the test is recorded instead of shown. The old
    // handler is restored before the list is checked.
    const wxAssertHandler_t before =
        wxSetAssertHandler([](const wxString& file, int line, const wxString&,
                              const wxString& cond, const wxString& msg) {
            FailedAsserts().push_back(file.utf8_string() + ":" + std::to_string(line) + " " +
                                      cond.utf8_string() + " " + msg.utf8_string());
        });
    ProbeButton* b = AddButton(1011);
    Enter(b);
    ASSERT_TRUE(b->HasCapture());
    ASSERT_EQ(wxWindow::GetCapture(), b);
    // Destroying the hovered button leaves no window with the capture.
    b->Destroy();
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
    // The next window to take the capture takes it alone.
    ProbeButton* next = AddButton(1012, BS_PUSHBUTTON, 60);
    Enter(next);
    EXPECT_EQ(wxWindow::GetCapture(), next);
    if (next->HasCapture()) next->ReleaseMouse();
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
    // The old handler is restored first, so a failed expectation does not leave this handler
    // installed.
    wxSetAssertHandler(before);
    EXPECT_EQ(FailedAsserts(), std::vector<std::string>{});
}

TEST_F(FlexButtonWidget, NoHoverWhileTheTopLevelWindowIsNotActive) {
    auto* other = barwidgets::MakeActiveFrame(wxSize(100, 100));
    ProbeButton* b = AddButton(1007);
    // The test needs the second frame active and the test frame not. Otherwise it is skipped,
    // since the window manager decides which frame is active.
    if (!other->IsActive() || frame_->IsActive()) {
        other->Destroy();
        GTEST_SKIP() << "the second frame did not take the activation";
    }
    // With its top-level window inactive, the cursor event starts no hover and takes no capture.
    Enter(b);
    EXPECT_FALSE(b->HasCapture());
    EXPECT_EQ(b->hoverStarts, 0);
    other->Destroy();
}

// The real pointer over the button, resting or pressed, and a real Esc:
// the capture it holds must leave the key to the window's char hook, as a
// dialog ends itself there.
TEST_F(FlexButtonWidget, KeysReachTheWindowsCharHookWhileHoveredOrPressed) {
    std::vector<int> hooked;
    frame_->Bind(wxEVT_CHAR_HOOK, [&hooked](wxKeyEvent& e) { hooked.push_back(e.GetKeyCode()); });
    ProbeButton* b = AddButton(1010);
    // The keys go to the focused window, the panel here (a view in the
    // program); the button keeps no focus.
    panel_->SetFocus();
    ASSERT_TRUE(barwidgets::PumpUntil([this] { return wxWindow::FindFocus() == panel_; }, 10000));
    wxUIActionSimulator input;
    // Two rounds with real input: the first only hovers, the second also presses. In both, Esc
    // must reach the frame's char hook exactly once.
    for (const bool pressing : {false, true}) {
        SCOPED_TRACE(pressing ? "pressed" : "hovered");
        hooked.clear();
        const int commandsBefore = commands_;
        // Off the button first, so that arriving on it is a real move.
        input.MouseMove(panel_->ClientToScreen(wxPoint(150, 60)));
        // Not asserted: if the pointer was not over the button, it holds no capture to lose.
        barwidgets::PumpUntil([b] { return !b->HasCapture(); }, 500);
        input.MouseMove(b->ClientToScreen(wxPoint(12, 12)));
        ASSERT_TRUE(barwidgets::PumpUntil([b] { return b->HasCapture(); }, 10000));
        if (pressing) {
            input.MouseDown();
            EXPECT_TRUE(barwidgets::PumpUntil([b] { return b->pressed == 1; }, 10000));
        }
        input.Char(WXK_ESCAPE);
        // Waits for the hook to be called, then checks that Esc was its only key.
        EXPECT_TRUE(barwidgets::PumpUntil([&hooked] { return !hooked.empty(); }, 10000));
        EXPECT_EQ(hooked, std::vector<int>{WXK_ESCAPE});
        if (pressing) {
            // The press goes on as before: its release is the click.
            EXPECT_TRUE(b->HasCapture());
            input.MouseUp();
            const auto clicked = [&] { return commands_ == commandsBefore + 1; };
            EXPECT_TRUE(barwidgets::PumpUntil(clicked, 10000));
            EXPECT_EQ(lastId_, 1010);
        }
    }
}

TEST_F(FlexButtonWidget, RadioClickUnchecksItsGroupAndCheckToggles) {
    // a and outside each set groupStart, so a, c and r form one group and outside starts another.
    // c is a check kind inside the radio group.
    ProbeButton* a = AddButton(2001, BS_AUTORADIOBUTTON, 10);
    ProbeButton* c = AddButton(2002, BS_AUTOCHECKBOX, 50);
    ProbeButton* r = AddButton(2003, BS_RADIOBUTTON, 90);
    ProbeButton* outside = AddButton(2004, BS_RADIOBUTTON, 130);
    a->groupStart = 1;
    outside->groupStart = 1;
    EXPECT_EQ(a->kind, FlexRadio);
    EXPECT_EQ(c->kind, FlexCheck);
    a->checked = 1;
    c->checked = 1;
    outside->checked = 1;

    auto click = [this](ProbeButton* b) {
        Enter(b);
        Mouse(b, wxEVT_LEFT_DOWN, 5, 5);
        Mouse(b, wxEVT_LEFT_UP, 5, 5);
        Settle();
    };
    // Clicking r checks it and clears a and c, while outside, in its own group, stays checked.
    click(r);
    EXPECT_EQ(r->checked, 1);
    EXPECT_EQ(a->checked, 0);
    EXPECT_EQ(c->checked, 0) << "check kinds of the group are cleared as well";
    EXPECT_EQ(outside->checked, 1) << "another group is left alone";
    // A check kind flips on each click and leaves the radio buttons as they are.
    click(c);
    EXPECT_EQ(c->checked, 1);
    click(c);
    EXPECT_EQ(c->checked, 0);
    EXPECT_EQ(r->checked, 1) << "a check click unchecks nobody";
}

TEST_F(FlexButtonWidget, DisabledStateAndCurrentImage) {
    ProbeButton* b = AddButton(1000);
    b->SetBitmap(145, MakeColorRef(255, 0, 255), Disabled);
    EXPECT_EQ(b->GetDrawState(), Normal);
    ASSERT_NE(b->GetCurrentImage(), nullptr);
    EXPECT_EQ(b->GetCurrentImage(), b->images[Normal].get());
    b->Disable();
    EXPECT_EQ(b->GetDrawState(), Disabled);
    EXPECT_EQ(b->GetCurrentImage(), b->images[Disabled].get());
    b->Enable();
    b->checked = 1;
    EXPECT_EQ(b->GetDrawState(), Checked);
    // Checked has no picture of its own, so the current image falls back to the Normal slot.
    EXPECT_EQ(b->GetCurrentImage(), b->images[Normal].get()) << "an empty slot falls back to slot 0";

    // Loading bitmap 99999 fails, and SetBitmap returns 0 and empties the Hover slot.
    EXPECT_EQ(b->SetBitmap(99999, MakeColorRef(255, 0, 255), Hover), 0);
    EXPECT_EQ(b->images[Hover], nullptr) << "a failed load removes the slot";
    // Releasing the empty Hover slot gives 0 and releasing Normal gives 1. After that no slot can
    // supply a current image.
    EXPECT_EQ(b->ReleaseImage(Hover, true), 0);
    EXPECT_EQ(b->ReleaseImage(Normal, false), 1);
    EXPECT_EQ(b->GetCurrentImage(), nullptr) << "a slot without bitmap gives none";
}

// Draws the button into a memory bitmap and reads pixels back.
TEST_F(FlexButtonWidget, PictureCentredWithItsKeyColourLeftOut) {
    ProbeButton* b = AddButton(1000);
    // A 24-bit target with the button's own 34 by 30 size, so pixel positions match button
    // coordinates.
    wxBitmap target(34, 30, 24);
    {
        wxMemoryDC dc(target);
        b->Draw(dc, Normal, wxRect(0, 0, 34, 30));
    }
    const wxImage img = target.ConvertToImage();
    auto at = [&img](int x, int y) { return Rgb(img, x, y); };
    const uint32_t face = ToRgb(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    const uint32_t picture = 0x102030 + 139;  // what the test table holds for bitmap 139
    // Picture at (5, 3): its top-left quarter is key colour, so face shows.
    EXPECT_EQ(at(6, 4), face);
    // The picture is 24 by 24 and centred: (34 - 24) / 2 = 5 and (30 - 24) / 2 = 3, so it spans x
    // 5 to 28 and y 3 to 26.
    EXPECT_EQ(at(5 + 12, 3), picture) << "top row, right half";
    EXPECT_EQ(at(5 + 23, 3 + 23), picture) << "bottom-right corner";
    EXPECT_EQ(at(5 + 24, 3 + 23), face) << "right of the picture";
    EXPECT_EQ(at(4, 3), face) << "left of the picture";
    EXPECT_EQ(at(0, 0), face) << "frame style 0: no outline in Normal";

    {
        wxMemoryDC dc(target);
        b->Draw(dc, Pressed, wxRect(0, 0, 34, 30));
    }
    const wxImage pressed = target.ConvertToImage();
    // Pressed draws a sunken outline, with shadow at the top-left and highlight at the
    // bottom-right.
    EXPECT_EQ(Rgb(pressed, 0, 0), ToRgb(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)))
        << "sunken outline";
    EXPECT_EQ(Rgb(pressed, 33, 29), ToRgb(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
    // Pushed one pixel right and down.
    EXPECT_EQ(Rgb(pressed, 6 + 23, 4 + 23), picture);
    // Shifted down by one, the picture's top row is now y 4, so y 3 shows face.
    EXPECT_EQ(Rgb(pressed, 6 + 12, 3), face);
}

TEST_F(FlexButtonWidget, MemDcLandsAtTheAreaOrigin) {
    wxBitmap target(40, 40, 24);
    // Cleared to white, so any pixel the memory DC did not cover reads 255.
    wxMemoryDC dc(target);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    {
        // Coordinates inside the area are relative to (10, 20). The area's drawing is on dc once
        // the block closes.
        CMgMemDC mem(dc, wxRect(10, 20, 8, 8));
        mem.SetPen(*wxTRANSPARENT_PEN);
        mem.SetBrush(*wxBLACK_BRUSH);
        mem.DrawRectangle(0, 0, 8, 8);
        mem.SetBrush(*wxRED_BRUSH);
        mem.DrawRectangle(2, 3, 1, 1);
    }
    // Deselects the bitmap from the DC before converting it to an image.
    dc.SelectObject(wxNullBitmap);
    const wxImage img = target.ConvertToImage();
    // Area pixel (2, 3) lands at (12, 23): red 255 and green 0.
    EXPECT_EQ(img.GetRed(12, 23), 255);
    EXPECT_EQ(img.GetGreen(12, 23), 0);
    EXPECT_EQ(img.GetRed(10, 20), 0);
    EXPECT_EQ(img.GetRed(9, 20), 255) << "nothing outside the area";
    // (18, 28) is just past the 8 by 8 area, which ends at (17, 27), so it stays white.
    EXPECT_EQ(img.GetRed(18, 28), 255);
}

}  // namespace
