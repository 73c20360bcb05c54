// The opening transition: a borderless modal dialog laid over a square of
// the screen that it has copied first. A worker thread draws grey XOR
// outlines onto its own copy of that picture (quadrilaterals spiralling in
// towards the window's centre, then rectangles growing out to the window's
// outline) and hands each frame's changed areas to the user-interface
// thread, which alone puts them on the screen, each no sooner than the one
// before has lasted its length there. The thread posts a frame ahead of
// its time by about what the last ones took to reach the screen, so that
// this delay does not add to every frame. The done message ends the
// dialog; nothing else does.
#pragma once
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/gdicmn.h>

#include "shell/fly_in.h"
#include "shell/opening_geometry.h"
#include "shell/wx/posted_message.h"

// Posted by the thread when the animation has run to its end.
constexpr uint32_t MGM_OPENING_DONE = platform::WM_USER + 30;

class CMgOpeningDlg : public wxDialog {
public:
    // windowRect: the main window's screen rectangle. No window yet.
    explicit CMgOpeningDlg(const platform::Rect& windowRect);
    ~CMgOpeningDlg() override;

    // False where the screen cannot be read (not on X11): the caller then
    // shows its window at once.
    static bool ScreenReadable();
    // Copies the screen's area (0x00RRGGBB) into out, outWidth pixels a
    // row, with its top left at (dx, dy); false when it cannot be read.
    static bool ReadScreenArea(const wxRect& area, std::vector<uint32_t>& out, int outWidth,
                               int dx, int dy);

    // Geometry, the screen copy, the thread, then the modal loop until the
    // done message; wxID_CANCEL. Without a readable screen or with a window
    // too large to copy, returns wxID_NONE at once.
    int ShowModal() override;
    // Refuses to show the dialog until its copy of the screen exists and the
    // thread has placed it over the square.
    bool Show(bool show = true) override;
    // Only the done message ends the dialog.
    void EndModal(int retCode) override;
    // Repaints only the area given, which GTK's top-level windows do not.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;

    // Called on the user-interface thread after frame `index` of
    // MgOpeningSchedule() has been put on the screen; tests look there, and
    // at LastFrameOnScreen().
    using FrameObserver = std::function<void(CMgOpeningDlg& dialog, int index)>;
    static void SetFrameObserver(FrameObserver observer);

    int32_t AnimState() const { return shared_->animState.Load(); }
    const MgOpeningGeometry& Geometry() const { return shared_->geometry; }
    bool HasSnapshot() const { return shared_->snapshotTaken.load(); }
    // The copy of the screen and the picture now on the dialog (0x00RRGGBB,
    // side x side); empty before the copy is taken.
    const std::vector<uint32_t>& Snapshot() const { return shared_->snapshot; }
    std::vector<uint32_t> ShownPixels() const;
    // What the last frame did on the screen: the areas it asked the toolkit
    // to repaint, the extent of what the toolkit then handed to the paint
    // handler (empty: nothing was painted), and when the paint handler had
    // drawn it; the next frame's length counts from there.
    struct FrameOnScreen {
        std::vector<wxRect> refreshed;
        wxRect repainted;
        std::chrono::steady_clock::time_point paintedAt;
    };
    const FrameOnScreen& LastFrameOnScreen() const { return onScreen_; }
    // Times Show(true) was refused, and frames put on the screen.
    int RefusedShows() const { return refusedShows_; }
    int FramesShown() const { return framesShown_; }

    platform::Rect targetRect;
    platform::Rect snapRect;
    platform::Rect innerRect;
    int32_t snapWidth = 0;
    int32_t snapHeight = 0;

private:
    using Clock = std::chrono::steady_clock;
    // An area of the thread's picture that changed, with its pixels.
    struct Patch {
        wxRect area;
        std::vector<uint32_t> pixels;
    };
    // One frame on its way to the screen.
    struct PendingFrame {
        int index = -1;
        std::vector<Patch> patches;  // what changed since the frame before
        Clock::time_point postedAt;
    };
    // How many of the last frames' delays, from their post to their paint,
    // the thread looks at to know how early to post the next one.
    static constexpr size_t kDelaysKept = 8;
    // What the thread uses; it holds its own reference, so nothing here is
    // freed while it may still run after the owner stopped waiting.
    struct Shared {
        AnimationStopWord animState;
        MgOpeningGeometry geometry;
        std::vector<uint32_t> snapshot;  // written before the thread starts
        std::atomic<bool> snapshotTaken{false};
        std::atomic<bool> placed{false};
        std::atomic<bool> painted{false};  // the copy has been painted over the square
        std::mutex lock;                  // guards the fields below
        CMgOpeningDlg* dialog = nullptr;  // null once the dialog is gone
        std::deque<PendingFrame> pending; // posted, not yet on the screen, in order
        int shownIndex = -1;              // the last frame on the screen
        Clock::time_point shownAt;        // when it got there
        // The last frames' delays from post to paint, not counting the
        // time a frame that came early was held.
        std::array<Clock::duration, kDelaysKept> delays{};
        size_t delaysSeen = 0;
        std::condition_variable shown;    // shownIndex or dialog changed
    };

    static void RunOpeningAnimation(std::shared_ptr<Shared> shared);
    bool OnInitOpening();
    bool TakeSnapshot();
    void PlaceOverSquare();
    void ShowNextFrame();
    // When the frame on the screen has lasted its length; min() before
    // the first.
    Clock::time_point ShownFrameEnds() const;
    // Holds the user-interface thread until then, counting into held_.
    void HoldUntil(Clock::time_point until);
    void OnPaint(wxPaintEvent& event);
    void OnPostedMessage(PostedMessageEvent& event);
    void OnOpeningDone();

    std::shared_ptr<Shared> shared_;
    wxBitmap shownBitmap_;
    std::vector<uint32_t> shownPixels_;
    FrameOnScreen onScreen_;
    // While a frame is being put on the screen: until when its paint is
    // held, and how long it was.
    Clock::time_point holdUntil_ = Clock::time_point::min();
    Clock::duration held_{};
    // The part of a hold waited out awake.
    Clock::duration spinMargin_{};
    bool done_ = false;
    int refusedShows_ = 0;
    int framesShown_ = 0;
};
