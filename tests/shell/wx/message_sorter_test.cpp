// The game loop's idle rule on the real toolkit: after a paint the pump
// phase repeats without idle calls until a message that counts as idle.
#include "shell/wx/message_sorter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <wx/dcclient.h>
#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include "tests/shell/wx/bar_widget_env.h"

namespace {

// Reads what was written to its pipe; no event of the toolkit's.
class Drain : public wxEventLoopSourceHandler {
public:
    explicit Drain(int fd) : fd_(fd) {}
    void OnReadWaiting() override {
        char byte;
        ran = read(fd_, &byte, 1) == 1 || ran;
    }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}
    bool ran = false;

private:
    int fd_;
};

TEST(MessageSorter, APaintBurstGivesNoIdleCallUntilARealIdleMessage) {
    REQUIRE_DISPLAY();
    wxFrame* frame = barwidgets::MakeActiveFrame(wxSize(200, 150));
    auto* panel = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(200, 150));
    barwidgets::Pump(20);

    int wake[2];
    ASSERT_EQ(pipe(wake), 0);
    Drain drain(wake[0]);
    std::unique_ptr<wxEventLoopSource> source(
        wxEventLoopBase::AddSourceForFD(wake[0], &drain, wxEVENT_SOURCE_INPUT));
    ASSERT_TRUE(source);

    std::vector<std::string> seen;
    bool painted = false;
    bool timed = false;
    wxTimer timer;
    // The timer's event is a message that counts as an idle message.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        seen.push_back("timer");
        timed = true;
    });
    panel->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
        wxPaintDC dc(panel);
        if (painted) return;
        painted = true;
        seen.push_back("paint");
        timer.StartOnce(150);
        // As GTK does right after every paint: one dispatch of the
        // toolkit's own work, which carries no window event.
        const char byte = 1;
        EXPECT_EQ(write(wake[1], &byte, 1), 1);
    });

    wxGUIEventLoop loop;
    wxEventLoopActivator activate(&loop);
    MgMessageSorter sorter;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    MgLoopHooks hooks;
    hooks.pending = [&] { return loop.Pending(); };
    hooks.dispatch = [&] { sorter.Dispatch(loop); };
    hooks.lastWasIdle = [&] { return sorter.LastWasIdle(); };
    hooks.tickCheck = [] {};
    hooks.onIdle = [&](int count) {
        if (painted) seen.push_back("idle");
        return count < 2 ? 1 : 0;
    };
    hooks.quitRequested = [&] {
        return (timed && seen.back() == "idle") || std::chrono::steady_clock::now() > deadline;
    };
    panel->Refresh();
    MgRunGameLoop(hooks);

    EXPECT_TRUE(drain.ran);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 3),
              (std::vector<std::string>{"paint", "timer", "idle"}));
    source.reset();
    close(wake[0]);
    close(wake[1]);
    // The paint handler holds this test's locals: the panel goes now, not
    // with the frame's deferred destruction, in which later tests paint.
    panel->Destroy();
    frame->Destroy();
    barwidgets::Pump(10);
}

}  // namespace
