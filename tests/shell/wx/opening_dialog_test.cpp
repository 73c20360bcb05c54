// The opening transition on the display: it ends by itself, is never shown
// before its copy of the screen exists, ignores Enter, Esc and closing,
// keeps each frame on the screen for its length, repaints only what a frame
// changed, passes its short scheduler slice to no other thread and leaves
// none with it, leaves the copy as it was, and a screenshot taken during
// it shows grey outlines over the desktop, then the frame where the
// outlines ended.
#include "shell/wx/opening_dialog.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <wx/display.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/weakref.h>

#include "platform/clock.h"
#include "platform/time_slice.h"
#include "shell/wx/frame.h"
#include "shell/wx/settings_storage.h"
#include "tests/shell/wx/bar_widget_env.h"
#include "tests/shell/settings_test_support.h"

namespace {

constexpr uint32_t kDesk = 0x2878C8;

// The X server has everything drawn so far once this returns.
void SyncDisplay() {
    using GetDefault = void*();
    using Sync = void(void*);
    auto* getDefault = reinterpret_cast<GetDefault*>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
    auto* sync = reinterpret_cast<Sync*>(dlsym(RTLD_DEFAULT, "gdk_display_sync"));
    if (getDefault && sync) {
        if (void* display = getDefault()) sync(display);
    }
}

uint32_t ScreenPixel(int x, int y) {
    std::vector<uint32_t> one(1, 0);
    CMgOpeningDlg::ReadScreenArea(wxRect(x, y, 1, 1), one, 1, 0, 0);
    return one[0];
}

// A borderless window of one colour over the whole screen, once the screen
// shows it.
wxFrame* MakeDesktop() {
    const wxRect screen = wxDisplay(0u).GetGeometry();
    auto* desk = new wxFrame(nullptr, wxID_ANY, "desk", screen.GetPosition(), screen.GetSize(),
                             wxBORDER_NONE | wxFRAME_NO_TASKBAR);
    desk->SetBackgroundColour(wxColour(kDesk >> 16, (kDesk >> 8) & 0xFF, kDesk & 0xFF));
    desk->Show();
    desk->Raise();
    barwidgets::PumpUntil([&] {
        desk->Refresh();
        desk->Update();
        SyncDisplay();
        for (const wxPoint p : {wxPoint(10, 10), wxPoint(screen.width / 2, screen.height / 2),
                                wxPoint(screen.width - 10, screen.height - 10)}) {
            if (ScreenPixel(p.x, p.y) != kDesk) return false;
        }
        return true;
    });
    return desk;
}

class OpeningDialogTest : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY();
        if (!CMgOpeningDlg::ScreenReadable()) GTEST_SKIP() << "the screen cannot be read";
        desk_ = MakeDesktop();
    }
    void TearDown() override {
        CMgOpeningDlg::SetFrameObserver(nullptr);
        if (desk_) desk_->Destroy();
        barwidgets::Pump(10);
    }

    wxFrame* desk_ = nullptr;
};

TEST_F(OpeningDialogTest, RunsToItsEndUnseenBeforeItsCopyAndIgnoresEnterEscAndClose) {
    std::vector<int> frames;
    bool shownWithCopy = true;
    bool stayedUp = false;
    CMgOpeningDlg::SetFrameObserver([&](CMgOpeningDlg& dialog, int index) {
        frames.push_back(index);
        shownWithCopy = shownWithCopy && dialog.HasSnapshot() && dialog.IsShown();
        if (frames.size() != 1) return;
        for (int key : {WXK_ESCAPE, WXK_RETURN}) {
            wxKeyEvent press(wxEVT_CHAR_HOOK);
            press.m_keyCode = key;
            press.SetEventObject(&dialog);
            dialog.GetEventHandler()->ProcessEvent(press);
        }
        for (int id : {wxID_OK, wxID_CANCEL}) {
            wxCommandEvent button(wxEVT_BUTTON, id);
            button.SetEventObject(&dialog);
            dialog.GetEventHandler()->ProcessEvent(button);
        }
        dialog.Close();
        dialog.EndModal(wxID_CANCEL);
        stayedUp = dialog.IsModal() && dialog.IsShown();
    });
    CMgOpeningDlg dialog(platform::Rect{300, 200, 706, 561});
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_TRUE(stayedUp);
    EXPECT_TRUE(shownWithCopy);
    // The modal loop's own show came before the copy was placed: refused.
    EXPECT_GE(dialog.RefusedShows(), 1);
    ASSERT_FALSE(frames.empty());
    EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
    EXPECT_EQ(frames.back(), kMgOpeningPolygonFrames + kMgOpeningRectFrames - 1);
    EXPECT_EQ(dialog.AnimState(), kAnimIdle);
    EXPECT_EQ(dialog.snapRect, (platform::Rect{199, 76, 808, 685}));
    EXPECT_EQ(dialog.GetRect(), wxRect(199, 76, 609, 609));
    // The copy is of the desktop, and every outline has been erased again.
    ASSERT_EQ(dialog.Snapshot().size(), 609u * 609u);
    EXPECT_EQ(dialog.Snapshot()[609 * 300 + 300], kDesk);
    EXPECT_EQ(dialog.ShownPixels(), dialog.Snapshot());
}

// Each frame stays on the screen for its length: the next one is painted no
// sooner, nor does the dialog close sooner after the last. Each frame has
// the toolkit repaint only around what it changed: it asks for a small part
// of the square, and the toolkit paints nothing beyond that.
TEST_F(OpeningDialogTest, EachFrameLastsItsLengthOnTheScreenAndRepaintsOnlyWhatChanged) {
    using Clock = std::chrono::steady_clock;
    struct Seen {
        int index = -1;
        Clock::time_point paintedAt;
        int64_t refreshedArea = 0;
        wxRect refreshedBox, repainted;
    };
    std::vector<Seen> seen;
    CMgOpeningDlg::SetFrameObserver([&](CMgOpeningDlg& dialog, int index) {
        const CMgOpeningDlg::FrameOnScreen& frame = dialog.LastFrameOnScreen();
        Seen& s = seen.emplace_back();
        s.index = index;
        s.paintedAt = frame.paintedAt;
        s.repainted = frame.repainted;
        for (const wxRect& r : frame.refreshed) {
            s.refreshedArea += int64_t{r.width} * r.height;
            s.refreshedBox.Union(r);
        }
    });
    CMgOpeningDlg dialog(platform::Rect{300, 200, 706, 561});
    ASSERT_EQ(dialog.ShowModal(), wxID_CANCEL);
    const Clock::time_point closed = Clock::now();

    const std::vector<MgOpeningFrame>& schedule = MgOpeningSchedule();
    ASSERT_EQ(seen.size(), schedule.size());
    const int64_t square = int64_t{609} * 609;
    std::vector<std::string> tooSoon, tooLarge, paintedBeyond;
    for (size_t i = 0; i < seen.size(); ++i) {
        const Seen& s = seen[i];
        ASSERT_EQ(s.index, static_cast<int>(i));
        ASSERT_FALSE(s.repainted.IsEmpty()) << "frame " << i << " was not painted";
        // Both times come from the one monotonic clock the thread waits on,
        // so there is no rounding to allow for.
        const Clock::time_point next = i + 1 < seen.size() ? seen[i + 1].paintedAt : closed;
        const double lasted = std::chrono::duration<double, std::milli>(next - s.paintedAt).count();
        if (next - s.paintedAt < std::chrono::milliseconds(schedule[i].minMs))
            tooSoon.push_back(std::to_string(i) + ": " + std::to_string(lasted) + " ms of " +
                              std::to_string(schedule[i].minMs));
        const int64_t most = static_cast<int>(i) < kMgOpeningPolygonFrames ? square / 5 : square / 20;
        if (s.refreshedArea >= most)
            tooLarge.push_back(std::to_string(i) + ": " + std::to_string(s.refreshedArea));
        if (!s.refreshedBox.Contains(s.repainted))
            paintedBeyond.push_back(std::to_string(i) + ": " + std::to_string(s.repainted.width) +
                                    " x " + std::to_string(s.repainted.height));
    }
    EXPECT_EQ(tooSoon, std::vector<std::string>{});
    EXPECT_EQ(tooLarge, std::vector<std::string>{});
    EXPECT_EQ(paintedBeyond, std::vector<std::string>{});
}

// A drawing side slower than the frames' lengths (a loaded machine) sees
// every frame, in order, once each: late frames delay the ones after them.
TEST_F(OpeningDialogTest, ASlowScreenStillGetsEveryFrameInOrder) {
    std::vector<int> frames;
    CMgOpeningDlg::SetFrameObserver([&](CMgOpeningDlg&, int index) {
        frames.push_back(index);
        std::this_thread::sleep_for(std::chrono::milliseconds(12));
    });
    CMgOpeningDlg dialog(platform::Rect{300, 200, 706, 561});
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    std::vector<int> all(kMgOpeningPolygonFrames + kMgOpeningRectFrames);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(frames, all);
    EXPECT_EQ(dialog.FramesShown(), static_cast<int>(all.size()));
    EXPECT_EQ(dialog.ShownPixels(), dialog.Snapshot());
}

// The scheduler slice of every thread of this process, by thread id; a
// thread without one (an older kernel) is left out.
std::map<std::string, std::chrono::nanoseconds> ThreadSlices() {
    std::map<std::string, std::chrono::nanoseconds> slices;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream sched(task.path() / "sched");
        std::string line;
        while (std::getline(sched, line)) {
            if (line.rfind("se.slice", 0) == 0 && line.find(':') != std::string::npos) {
                slices[task.path().filename()] =
                    std::chrono::nanoseconds(std::stoll(line.substr(line.find(':') + 1)));
            }
        }
    }
    return slices;
}

// The frames' short slice stays with the two threads that run them: a
// thread started meanwhile (as the toolkit starts its own) gets what a
// fresh one gets, and once the transition is over every thread has that.
TEST_F(OpeningDialogTest, NoOtherThreadGetsTheFramesSliceAndNoneKeepsIt) {
    using std::chrono::nanoseconds;
    const nanoseconds fresh = platform::CurrentTimeSlice();
    if (fresh.count() == 0) GTEST_SKIP() << "this kernel keeps no slices for ordinary threads";
    std::mutex lock;
    std::condition_variable changed;
    std::optional<nanoseconds> startedSlice;
    bool release = false;
    std::thread started;
    nanoseconds duringFrames{0};
    CMgOpeningDlg::SetFrameObserver([&](CMgOpeningDlg&, int index) {
        if (index != 10) return;
        duringFrames = platform::CurrentTimeSlice();
        started = std::thread([&] {
            std::unique_lock<std::mutex> hold(lock);
            startedSlice = platform::CurrentTimeSlice();
            changed.notify_all();
            changed.wait(hold, [&] { return release; });
        });
    });
    CMgOpeningDlg dialog(platform::Rect{300, 200, 706, 561});
    ASSERT_EQ(dialog.ShowModal(), wxID_CANCEL);
    ASSERT_TRUE(started.joinable());
    {
        std::unique_lock<std::mutex> hold(lock);
        ASSERT_TRUE(changed.wait_for(hold, std::chrono::seconds(10), [&] { return startedSlice.has_value(); }));
    }
    // The thread was started while the frames' slice was held.
    EXPECT_NE(duringFrames, fresh);
    EXPECT_EQ(*startedSlice, fresh);
    // The animation thread may still be on its way out.
    std::map<std::string, nanoseconds> slices;
    barwidgets::PumpUntil(
        [&] {
            slices = ThreadSlices();
            return std::all_of(slices.begin(), slices.end(),
                               [&](const auto& thread) { return thread.second == fresh; });
        },
        10000);
    for (const auto& [thread, slice] : slices)
        EXPECT_EQ(slice, fresh) << "thread " << thread;
    {
        std::lock_guard<std::mutex> hold(lock);
        release = true;
    }
    changed.notify_all();
    started.join();
}

TEST_F(OpeningDialogTest, AWindowTooLargeToCopyOpensWithoutTheTransition) {
    CMgOpeningDlg dialog(platform::Rect{0, 0, 9000, 100});
    EXPECT_EQ(dialog.ShowModal(), wxID_NONE);
    EXPECT_FALSE(dialog.HasSnapshot());
    EXPECT_EQ(dialog.AnimState(), kAnimIdle);
}

class StubGame final : public CMgGameBase {
public:
    void GetInfo(MgGameInfo* info) override {
        info->title = "テストゲーム";
        info->version = "1.00";
        info->gameId = "QTS100";
        info->scoreUnit = "点";
        info->width = 400;
        info->height = 300;
    }
    int32_t Init() override { return 0; }
    void Exit() override {}
    int32_t Tick(int32_t) override { return 1; }
    int32_t OnMessage(const platform::WindowMessage*) override { return 1; }
    void OnStart() override {}
    void Pause(int32_t) override {}
    void OnStop() override {}
};

uint32_t At(const wxImage& image, int x, int y) {
    return (uint32_t{image.GetRed(x, y)} << 16) | (uint32_t{image.GetGreen(x, y)} << 8) |
           image.GetBlue(x, y);
}

struct Counts {
    int desk = 0, grey = 0, other = 0;
};

Counts CountIn(const wxImage& shot, const wxRect& area) {
    Counts c;
    const wxRect clipped = area.Intersect(wxRect(0, 0, shot.GetWidth(), shot.GetHeight()));
    for (int y = clipped.y; y < clipped.GetBottom(); ++y) {
        for (int x = clipped.x; x < clipped.GetRight(); ++x) {
            const uint32_t p = At(shot, x, y);
            if (p == kDesk) {
                ++c.desk;
            } else if (p == (kDesk ^ kMgOpeningPenColour)) {
                ++c.grey;
            } else {
                ++c.other;
            }
        }
    }
    return c;
}

// Pixels of the square's part on the display that differ from want (side x
// side, the square's own coordinates) on the screen now.
int DifferingOnScreen(const wxRect& square, const std::vector<uint32_t>& want) {
    SyncDisplay();
    const wxRect visible = square.Intersect(wxRect(wxPoint(0, 0), wxGetDisplaySize()));
    std::vector<uint32_t> screen(want.size(), 0);
    if (!CMgOpeningDlg::ReadScreenArea(visible, screen, square.width, visible.x - square.x,
                                       visible.y - square.y))
        return -1;
    int differing = 0;
    for (int y = visible.y - square.y; y < visible.GetBottom() + 1 - square.y; ++y) {
        for (int x = visible.x - square.x; x < visible.GetRight() + 1 - square.x; ++x) {
            const size_t i = static_cast<size_t>(y) * square.width + x;
            differing += screen[i] != want[i];
        }
    }
    return differing;
}

bool Screenshot(const std::string& path) {
    SyncDisplay();
    const std::string command = "import -window root '" + path + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

TEST_F(OpeningDialogTest, ScreenshotShowsGreyOutlinesOverTheDesktopThenTheWindow) {
    if (std::system("command -v import >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick's import is not installed";
    ScopedProfileDir profile;
    const std::string during = profile.dir() + "/../during.png";
    const std::string after = profile.dir() + "/../after.png";
    platform::ManualClock clock{50000};
    MgSetWorkAreaForTest(MgWorkArea{0, 0, 1280, 1024});
    MgOpenProfile("テストゲーム");
    platform::SetManualClock(&clock);
    barwidgets::InstallBarPictures();
    auto* frame = new CMgFrame([]() -> CMgGameBase* { return new StubGame; });
    wxWeakRef<CMgFrame> weak(frame);
    ASSERT_TRUE(frame->CreateWindow());

    // While the observer runs, the frame it names is what the screen
    // shows: the user-interface thread puts nothing else there. Each frame
    // puts only its changed areas there, and the screen is read back after
    // every one: the copy with exactly the outlines so far, and after the
    // last frame the copy as it was.
    bool shot = false, frameHidden = false;
    int shotIndex = -1;
    wxRect square, window;
    MgOpeningGeometry geometry;
    std::vector<uint32_t> copy;
    std::optional<MgXorCanvas> shouldShow;
    std::vector<int> framesChecked, wrongFrames;
    int lastFrameDiffering = -1;
    CMgOpeningDlg::SetFrameObserver([&](CMgOpeningDlg& dialog, int index) {
        const platform::Rect at = dialog.snapRect;
        const wxRect onScreen(at.left, at.top, at.Width(), at.Height());
        if (!shouldShow) shouldShow.emplace(dialog.Snapshot(), at.Width(), at.Height());
        shouldShow->DrawFrame(dialog.Geometry(), MgOpeningSchedule()[index]);
        framesChecked.push_back(index);
        if (DifferingOnScreen(onScreen, shouldShow->Pixels()) != 0) wrongFrames.push_back(index);
        if (index == kMgOpeningPolygonFrames + kMgOpeningRectFrames - 1)
            lastFrameDiffering = DifferingOnScreen(onScreen, dialog.Snapshot());
        if (shot || index < 20) return;
        shotIndex = index;
        geometry = dialog.Geometry();
        copy = dialog.Snapshot();
        frameHidden = !frame->IsShown();
        const platform::Rect s = dialog.snapRect;
        square = wxRect(s.left, s.top, s.Width(), s.Height());
        const platform::Rect t = dialog.targetRect;
        window = wxRect(t.left, t.top, t.Width(), t.Height());
        shot = Screenshot(during);
    });
    ASSERT_EQ(frame->ShowMainWindow(), 1);
    EXPECT_TRUE(frame->IsShown());
    std::vector<int> all(kMgOpeningPolygonFrames + kMgOpeningRectFrames);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(framesChecked, all);
    EXPECT_EQ(wrongFrames, std::vector<int>{});
    EXPECT_EQ(lastFrameDiffering, 0);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(frameHidden);
    EXPECT_EQ(frame->GetRect(), window);

    // After: the window where the outlines were, once it has drawn itself,
    // and no outline left around it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxImage last;
    Counts shown, around;
    auto windowDrawn = [&] {
        if (!Screenshot(after) || !last.LoadFile(after, wxBITMAP_TYPE_PNG)) return false;
        shown = CountIn(last, window);
        around = CountIn(last, square);
        return shown.other > window.width * window.height / 2 && around.grey == 0;
    };
    barwidgets::PumpUntil(windowDrawn, 20000);
    ASSERT_TRUE(last.IsOk());
    if (const char* keep = std::getenv("PENMO_KEEP_SCREENSHOTS")) {
        std::filesystem::copy_file(during, std::string(keep) + "/opening_during.png",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(after, std::string(keep) + "/opening_after.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    wxImage first;
    ASSERT_TRUE(first.LoadFile(during, wxBITMAP_TYPE_PNG));
    // During: the copied desktop with exactly the outlines of the frames
    // up to the one on the screen, grey where they cross the desktop.
    MgXorCanvas expected(copy, geometry.side, geometry.side);
    for (int i = 0; i <= shotIndex; ++i) expected.DrawFrame(geometry, MgOpeningSchedule()[i]);
    int differing = 0, outlined = 0;
    const wxRect visible = square.Intersect(wxRect(0, 0, first.GetWidth(), first.GetHeight()));
    for (int y = visible.y; y <= visible.GetBottom(); ++y) {
        for (int x = visible.x; x <= visible.GetRight(); ++x) {
            const uint32_t want =
                expected.Pixels()[static_cast<size_t>(y - square.y) * geometry.side + x - square.x];
            differing += At(first, x, y) != want;
            outlined += want == (kDesk ^ kMgOpeningPenColour);
        }
    }
    EXPECT_EQ(differing, 0) << "frame " << shotIndex;
    const Counts mid = CountIn(first, square);
    EXPECT_EQ(mid.grey, outlined);
    // Only the two frames that erase the last figure of a phase show none.
    const int lastFrame = kMgOpeningPolygonFrames + kMgOpeningRectFrames - 1;
    if (shotIndex != kMgOpeningPolygonFrames - 1 && shotIndex != lastFrame) {
        EXPECT_GT(mid.grey, 1000);
    }
    EXPECT_GT(mid.desk, 10 * mid.grey);
    EXPECT_GT(shown.other, window.width * window.height / 2);
    EXPECT_EQ(around.grey, 0);

    frame->Destroy();
    barwidgets::PumpUntil([&] {
        wxTheApp->ProcessIdle();
        return !weak;
    });
    platform::SetManualClock(nullptr);
    MgCloseProfile();
    MgSetWorkAreaForTest(std::nullopt);
}

}  // namespace
