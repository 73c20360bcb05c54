// The bar on a real frame: layout, fly-in to MGM_BAR_READY, the stop
// handshake, the logo's cursor, the home-page guard and its opener.
#include "shell/wx/dialog_bar.h"

#include <atomic>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <wx/frame.h>

#include "shell/wx/posted_message.h"
#include "shell/string_table.h"
#include "shell/wx/tip_window.h"
#include "tests/shell/wx/bar_widget_env.h"
#include "tests/support/fake_opener.h"

namespace {

// Written by BlockingOpener off the UI thread and read by the test: openerCalls counts the calls,
// openerRelease lets a blocked call return, and openedUrl keeps the last URL handed over.
std::atomic<int> openerCalls{0};
std::atomic<bool> openerRelease{false};
std::string openedUrl;

// Records the URL, then counts the call, then spins in 1 ms sleeps until the test sets
// openerRelease. A second click can therefore arrive while the first opening is still running.
void BlockingOpener(const std::string& url) {
    openedUrl = url;
    ++openerCalls;
    while (!openerRelease.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class DialogBarWidget : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY();
        barwidgets::InstallBarPictures();
    }
    // The frame is destroyed after the tip is hidden, and the pump lets the toolkit's deferred
    // destruction run before the next test builds its frame.
    void TearDown() override {
        MgHideTip();
        if (frame_) frame_->Destroy();
        barwidgets::Pump(20);
    }

    // Builds a frame that is 100 pixels taller than the bar and sizes the bar to the full width.
    // It puts the bar in the state the frame has while starting, so each test begins before the
    // fly-in.
    void MakeBar(int width) {
        frame_ = barwidgets::MakeActiveFrame(wxSize(width, kBarHeight + 100));
        wxTheApp->SetTopWindow(frame_);
        // ready_ counts only an MGM_BAR_READY that has both parameters zero, so the fly-in test
        // can require exactly one.
        frame_->Bind(EVT_POSTED_MESSAGE, [this](PostedMessageEvent& e) {
            if (e.Message() == MGM_BAR_READY && e.WParam() == 0 && e.LParam() == 0) ++ready_;
        });
        // lastCommand_ keeps the id of the last button command that reached the frame, and stays 0
        // if none arrives.
        frame_->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { lastCommand_ = e.GetId(); });
        bar_ = new CMgDialogBar;
        // Create reports success as 1, and every later step depends on the bar's child windows
        // existing.
        ASSERT_EQ(bar_->Create(frame_, 100, CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM), 1);
        bar_->SetSize(0, 0, width, kBarHeight);
        // As the frame does while it is Starting: only Quit is enabled.
        for (CMgBarButton* b : {bar_->startButton, bar_->resetButton, bar_->highScoreButton,
                                bar_->helpButton, bar_->versionButton})
            b->Disable();
        barwidgets::Pump(30);
    }

    wxFrame* frame_ = nullptr;
    CMgDialogBar* bar_ = nullptr;
    int ready_ = 0;
    int lastCommand_ = 0;
};

TEST_F(DialogBarWidget, FlyInEndsWithTheButtonsInPlaceAndOneReadyMessage) {
    MakeBar(400);
    // Before the fly-in the buttons and separators are hidden and only the logo shows. At width
    // 400 the logo stands at 400 - 127 - 2 = 271.
    for (CMgBarButton* b : {bar_->startButton, bar_->quitButton}) EXPECT_FALSE(b->IsShown());
    EXPECT_FALSE(bar_->sep1->IsShown());
    EXPECT_TRUE(bar_->logo->IsShown()) << "the logo is visible from the start";
    EXPECT_EQ(bar_->logo->GetPosition(), wxPoint(400 - 127 - 2, 5));

    bar_->StartFlyIn();
    EXPECT_EQ(bar_->FlyInState(), kAnimRunning);
    ASSERT_TRUE(barwidgets::PumpUntil([this] { return ready_ > 0; }, 5000));
    // The ready message can come before the animation state goes back to idle, so the test waits
    // for both. It then pumps 50 ms more so that a duplicate ready message would be counted.
    barwidgets::PumpUntil([this] { return bar_->FlyInState() == kAnimIdle; });
    barwidgets::Pump(50);
    EXPECT_EQ(ready_, 1);
    EXPECT_EQ(bar_->FlyInState(), kAnimIdle);

    // The buttons run left to right with no gaps from x 5. Each button is 34 wide and each
    // separator 8, so 5 + 34 = 39, 39 + 34 = 73, 73 + 8 = 81, and so on up to Quit at 191.
    const struct {
        wxWindow* w;
        wxRect r;
    } cases[] = {
        {bar_->startButton, {5, 4, 34, 30}},      {bar_->resetButton, {39, 4, 34, 30}},
        {bar_->sep1, {73, 4, 8, 30}},             {bar_->highScoreButton, {81, 4, 34, 30}},
        {bar_->helpButton, {115, 4, 34, 30}},     {bar_->versionButton, {149, 4, 34, 30}},
        {bar_->sep2, {183, 4, 8, 30}},            {bar_->quitButton, {191, 4, 34, 30}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.w->IsShown()) << c.w->GetId();
        EXPECT_EQ(c.w->GetRect(), c.r) << c.w->GetId();
    }
    // Quit has no disabled picture of its own and is greyed instead. Start has a disabled picture
    // and no greying.
    EXPECT_EQ(bar_->quitButton->greyWhenDisabled, 1);
    EXPECT_EQ(bar_->startButton->greyWhenDisabled, 0);
    EXPECT_EQ(bar_->quitButton->images[Disabled], nullptr);
    EXPECT_NE(bar_->startButton->images[Disabled], nullptr);
    EXPECT_EQ(bar_->startButton->frameStyle, 0);
    EXPECT_EQ(bar_->startButton->focusable, 0);
}

// The bar is never empty between the fly-in's last frame and the buttons:
// the strip is still drawn when each button first draws itself, and goes
// once all have.
TEST_F(DialogBarWidget, LastFlyInFrameStaysUntilTheButtonsAreDrawn) {
    MakeBar(400);
    // Shared with the handlers, which the buttons keep until the tear-down.
    struct Seen {
        std::vector<wxWindow*> painted;
        std::vector<bool> stripAtFirstPaint;
    };
    const auto seen = std::make_shared<Seen>();
    CMgDialogBar* bar = bar_;
    for (CMgBarButton* b : {bar_->startButton, bar_->resetButton, bar_->highScoreButton,
                            bar_->helpButton, bar_->versionButton, bar_->quitButton})
        b->Bind(wxEVT_PAINT, [seen, bar, b](wxPaintEvent& event) {
            // Only a button's first paint is recorded, together with whether the strip was still
            // showing at that moment.
            if (std::find(seen->painted.begin(), seen->painted.end(), b) == seen->painted.end()) {
                seen->painted.push_back(b);
                seen->stripAtFirstPaint.push_back(bar->ShowsFlyInStrip());
            }
            // Skip lets the button's own paint handler draw after the probe has looked.
            event.Skip();
        });
    bar_->StartFlyIn();
    ASSERT_TRUE(barwidgets::PumpUntil([this] { return ready_ > 0; }, 5000));
    // All six buttons must have painted before the snapshot is compared. Each entry must be true:
    // the strip was still up at every first paint.
    ASSERT_TRUE(barwidgets::PumpUntil([&] { return seen->painted.size() == 6; }, 5000));
    EXPECT_EQ(seen->stripAtFirstPaint, std::vector<bool>(6, true));
    EXPECT_TRUE(barwidgets::PumpUntil([this] { return !bar_->ShowsFlyInStrip(); }));
}

TEST_F(DialogBarWidget, LogoStaysClearOfQuitOnANarrowBar) {
    MakeBar(500);
    EXPECT_EQ(bar_->logo->GetPosition(), wxPoint(371, 5));
    bar_->SetSize(0, 0, 300, kBarHeight);
    // At width 300, Quit ends at x 225 (191 + 34), and the logo moves to 233, right of Quit.
    barwidgets::PumpUntil([this] { return bar_->logo->GetPosition() == wxPoint(233, 4); });
    EXPECT_EQ(bar_->logo->GetPosition(), wxPoint(233, 4));
}

TEST_F(DialogBarWidget, DestroyedDuringTheFlyInPostsNothing) {
    MakeBar(400);
    bar_->StartFlyIn();
    // Frames are running: the first one is on the bar.
    ASSERT_TRUE(barwidgets::PumpUntil([this] { return bar_->ShowsFlyInStrip(); }, 5000));
    ASSERT_EQ(bar_->FlyInState(), kAnimRunning);
    // The bar goes while frames are still running. bar_ is cleared so that nothing later can use
    // the destroyed window.
    bar_->Destroy();
    bar_ = nullptr;
    // Longer than the rest of an undisturbed fly-in, whose end posts the
    // ready message.
    EXPECT_FALSE(barwidgets::PumpUntil([this] { return ready_ > 0; }, 1500));
}

TEST_F(DialogBarWidget, HandCursorOnlyOverTheLogo) {
    MakeBar(400);
    // The bar owns one hand cursor. Only the logo uses it, and neither a button nor the bar itself
    // has a cursor set.
    ASSERT_TRUE(bar_->handCursor.IsOk());
    EXPECT_TRUE(bar_->logo->GetCursor().IsSameAs(bar_->handCursor));
    EXPECT_FALSE(bar_->startButton->GetCursor().IsOk());
    EXPECT_FALSE(bar_->GetCursor().IsOk());
}

TEST_F(DialogBarWidget, LogoClickWhileAnOpeningRunsDoesNothing) {
    MakeBar(400);
    // Installs the blocking opener and resets the shared counters, so that this test's counts
    // start from zero.
    MgSetHomePageOpener(&BlockingOpener);
    openerCalls = 0;
    openerRelease = false;
    auto click = [this] {
        wxMouseEvent down(wxEVT_LEFT_DOWN);
        down.SetEventObject(bar_->logo);
        bar_->logo->GetEventHandler()->ProcessEvent(down);
    };
    click();
    // The click has already returned while the opener is blocked, so the call runs off the UI
    // thread. The opening flag stays 1 until it finishes.
    ASSERT_TRUE(barwidgets::PumpUntil([] { return openerCalls.load() == 1; }));
    EXPECT_EQ(MgHomePageOpening(), 1);
    // A second click while the first opening runs must not call the opener again. The logo also
    // sends no button command to the frame.
    click();
    EXPECT_EQ(lastCommand_, 0) << "the logo's command stays with the bar";
    // Whatever the second click set going has ended before the count is
    // read: a late call cannot slip past the check.
    openerRelease = true;
    // Waits for every logo worker before counting, so a call started by the second click would
    // already show in openerCalls.
    ASSERT_TRUE(MgWaitForLogoWorkers(std::chrono::seconds(15)));
    EXPECT_EQ(openerCalls.load(), 1);
    EXPECT_EQ(openedUrl, MgLoadString(IDS_HOME_PAGE));
    EXPECT_EQ(MgHomePageOpening(), 0);

    // Once the first opening has ended the guard is clear, and a new click calls the opener again,
    // which makes the second call.
    openerRelease = false;
    click();
    ASSERT_TRUE(barwidgets::PumpUntil([] { return openerCalls.load() == 2; }));
    openerRelease = true;
    EXPECT_TRUE(MgWaitForLogoWorkers(std::chrono::seconds(15)));
    EXPECT_EQ(MgHomePageOpening(), 0);
    // Puts the default opener back so that later tests do not reach the blocking one.
    MgSetHomePageOpener(nullptr);
}

TEST_F(DialogBarWidget, TheLogoHandsTheHomePageToTheDesktopOpenerOffTheUiThread) {
    MakeBar(400);
    testsupport::FakeOpener fake("wait_release; exit 1");
    // With no opener installed, the click goes to the desktop opener, which the fake stands in
    // for. The fake's script waits for release and then exits with status 1.
    MgSetHomePageOpener(nullptr);
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.SetEventObject(bar_->logo);
    bar_->logo->GetEventHandler()->ProcessEvent(down);
    // Back from the click while the opener is still waited for.
    EXPECT_EQ(MgHomePageOpening(), 1);
    // The fake's process id appears only once the opener has been started. The handed arguments
    // must end with the home page URL.
    ASSERT_TRUE(barwidgets::PumpUntil([&fake] { return fake.Pid() > 0; }, 15000));
    EXPECT_EQ(fake.Handed(), "1|" + std::string(MgLoadString(IDS_HOME_PAGE)));
    const pid_t pid = fake.Pid();
    fake.Release();
    EXPECT_TRUE(barwidgets::PumpUntil([] { return MgHomePageOpening() == 0; }, 15000));
    EXPECT_TRUE(MgWaitForLogoWorkers(std::chrono::seconds(15)));
    // Even with exit status 1 the flag drops to 0, the worker ends and the child process is
    // reaped.
    EXPECT_TRUE(testsupport::Eventually([pid] { return testsupport::Reaped(pid); }));
}

TEST_F(DialogBarWidget, ButtonClickReachesTheFrameAndHoverShowsItsTip) {
    MakeBar(400);
    bar_->StartFlyIn();
    ASSERT_TRUE(barwidgets::PumpUntil([this] { return ready_ > 0; }, 5000));
    CMgBarButton* quit = bar_->quitButton;
    // The real pointer is placed over Quit, so that the pointer's actual position does not end the
    // hover that the synthetic event starts.
    quit->WarpPointer(10, 10);
    barwidgets::Pump(30);
    wxSetCursorEvent enter(10, 10);
    enter.SetEventObject(quit);
    quit->GetEventHandler()->ProcessEvent(enter);
    // The cursor event starts the hover, which takes the mouse capture and then shows Quit's tip.
    ASSERT_TRUE(quit->HasCapture());
    ASSERT_TRUE(barwidgets::PumpUntil(
        [] { return theTipWnd.Window() && theTipWnd.Window()->IsShown(); }, 3000));
    EXPECT_EQ(theTipWnd.Text(), wxString::FromUTF8("終了 (ESC)"));

    wxMouseEvent down(wxEVT_LEFT_DOWN), up(wxEVT_LEFT_UP);
    down.SetPosition(wxPoint(10, 10));
    up.SetPosition(wxPoint(10, 10));
    down.SetEventObject(quit);
    up.SetEventObject(quit);
    quit->GetEventHandler()->ProcessEvent(down);
    quit->GetEventHandler()->ProcessEvent(up);
    // The press and release post IDC_BAR_QUIT to the frame, and the click also ends the hover, so
    // the tip is hidden.
    barwidgets::PumpUntil([this] { return lastCommand_ != 0 && !theTipWnd.Window()->IsShown(); });
    EXPECT_EQ(lastCommand_, IDC_BAR_QUIT);
    EXPECT_FALSE(theTipWnd.Window()->IsShown()) << "the hover ended with the click";
}

}  // namespace
