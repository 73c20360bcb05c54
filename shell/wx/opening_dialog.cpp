#include "shell/wx/opening_dialog.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <system_error>
#include <thread>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/region.h>
#include <wx/utils.h>

#include "platform/time_slice.h"
#include "platform/wx/gtk_desktop.h"

namespace {

constexpr int kStopWaitMs = 500;
constexpr int kFirstPaintWaitMs = 1000;
// Frames posted while the one before is not on the screen yet: the short
// frames last less than a post takes to be painted on a loaded machine.
constexpr int kFramesAhead = 2;
// How early a frame is posted before it is due, before any frame has
// been measured, and at most: the user-interface thread holds an early
// one no longer than this.
constexpr int kFirstLeadMs = 2;
constexpr int kMostLeadMs = 12;
// Both threads wake for every frame and have well under a millisecond to
// do then; the scheduler's slice they ask for while the frames run.
constexpr int kSliceUs = 1000;
// How much of a hold is waited out awake, within bounds.
constexpr int kLeastAwakeUs = 200;
constexpr int kMostAwakeUs = 1000;
// A larger square is not copied: the window opens without the transition.
constexpr int kMaxSide = 8192;

CMgOpeningDlg::FrameObserver& Observer() {
    static CMgOpeningDlg::FrameObserver observer;
    return observer;
}

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// How long frame `index` of the schedule lasts on the screen at least.
std::chrono::milliseconds FrameLength(int index) {
    return std::chrono::milliseconds(MgOpeningSchedule()[static_cast<size_t>(index)].minMs);
}

// The pixels (0x00RRGGBB, `width` a row) as a 24-bit bitmap of that size.
wxBitmap BitmapOf(const std::vector<uint32_t>& pixels, int width, int height) {
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height)
        return wxBitmap();
    wxImage image(width, height, false);
    unsigned char* rgb = image.GetData();
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) {
        const uint32_t p = pixels[i];
        *rgb++ = (p >> 16) & 0xFF;
        *rgb++ = (p >> 8) & 0xFF;
        *rgb++ = p & 0xFF;
    }
    return wxBitmap(image, 24);
}

}  // namespace

CMgOpeningDlg::CMgOpeningDlg(const platform::Rect& windowRect)
    : targetRect(windowRect), shared_(std::make_shared<Shared>()) {
    shared_->dialog = this;
    // No caption, border, system menu or taskbar entry; no owner.
    Create(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(1, 1),
           wxBORDER_NONE | wxFRAME_NO_TASKBAR | wxDIALOG_NO_PARENT);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The transition never takes the keyboard focus: the frame shown after
    // it is to get it as if nothing had come before.
    platform::RefuseKeyboardFocus(*this);
    // It covers its square exactly, wherever that is: no window manager
    // may move it inside the screen, frame it or list it.
    platform::KeepFromWindowManager(*this);
    Bind(wxEVT_PAINT, &CMgOpeningDlg::OnPaint, this);
    Bind(EVT_POSTED_MESSAGE, &CMgOpeningDlg::OnPostedMessage, this);
    // Enter, Esc and closing requests do nothing.
    Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent&) {});
    Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
        if (event.CanVeto()) event.Veto();
    });
    Bind(wxEVT_BUTTON, [](wxCommandEvent&) {}, wxID_OK);
    Bind(wxEVT_BUTTON, [](wxCommandEvent&) {}, wxID_CANCEL);
}

CMgOpeningDlg::~CMgOpeningDlg() {
    // Wait a little for a running thread; past that it keeps its own
    // reference to everything it uses.
    shared_->animState.RequestStopAndWait(kStopWaitMs);
    std::lock_guard<std::mutex> hold(shared_->lock);
    shared_->dialog = nullptr;
    shared_->shown.notify_all();
}

void CMgOpeningDlg::SetFrameObserver(FrameObserver observer) { Observer() = std::move(observer); }

bool CMgOpeningDlg::ScreenReadable() {
    // Only X11 lets a client read the screen through the toolkit.
    return wxGetDisplayInfo().type == wxDisplayX11;
}

int CMgOpeningDlg::ShowModal() {
    if (done_ || shared_->animState.Load() != kAnimIdle || !ScreenReadable() || !OnInitOpening())
        return wxID_NONE;
    const platform::ScopedTimeSlice promptly{std::chrono::microseconds(kSliceUs)};
    return wxDialog::ShowModal();
}

bool CMgOpeningDlg::OnInitOpening() {
    MgOpeningGeometry& g = shared_->geometry;
    g = MgComputeOpeningGeometry(targetRect);
    if (g.side <= 0 || g.side > kMaxSide) return false;
    snapRect = g.snapRect;
    innerRect = g.innerRect;
    snapWidth = snapHeight = g.side;
    if (!TakeSnapshot()) return false;
    shared_->animState.Store(kAnimRunning);
    try {
        std::thread(RunOpeningAnimation, shared_).detach();
    } catch (const std::system_error&) {
        shared_->animState.Store(kAnimIdle);
        return false;
    }
    return true;
}

// The screen is read on the user-interface thread, before the thread
// starts, since the toolkit's drawing belongs to it. GDK's own read of the
// root window is used where it is there: the screen device context can
// hand back the bare root background once other windows have come and
// gone. The parts of the square off the display stay black.
namespace {

// The same through the toolkit's screen device context.
bool ReadWithScreenDc(const wxRect& area, std::vector<uint32_t>& out, int side, int dx, int dy) {
    wxBitmap copy(area.width, area.height, 24);
    if (!copy.IsOk()) return false;
    {
        wxMemoryDC mem(copy);
        wxScreenDC screen;
        mem.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
        mem.SelectObject(wxNullBitmap);
    }
    const wxImage image = copy.ConvertToImage();
    if (!image.IsOk() || image.GetWidth() != area.width || image.GetHeight() != area.height)
        return false;
    const unsigned char* rgb = image.GetData();
    for (int y = 0; y < area.height; ++y) {
        uint32_t* row = &out[static_cast<size_t>(dy + y) * side + dx];
        for (int x = 0; x < area.width; ++x, rgb += 3)
            row[x] = (uint32_t{rgb[0]} << 16) | (uint32_t{rgb[1]} << 8) | rgb[2];
    }
    return true;
}

}  // namespace

bool CMgOpeningDlg::ReadScreenArea(const wxRect& area, std::vector<uint32_t>& out, int outWidth,
                                   int dx, int dy) {
    if (area.IsEmpty() || dx < 0 || dy < 0 || outWidth < dx + area.width ||
        out.size() < static_cast<size_t>(dy + area.height) * outWidth)
        return false;
    return platform::ReadScreenWithGdk(area, out, outWidth, dx, dy) ||
           ReadWithScreenDc(area, out, outWidth, dx, dy);
}

bool CMgOpeningDlg::TakeSnapshot() {
    const int side = shared_->geometry.side;
    std::vector<uint32_t>& pixels = shared_->snapshot;
    pixels.assign(static_cast<size_t>(side) * side, 0);
    const wxSize display = wxGetDisplaySize();
    const wxRect square(snapRect.left, snapRect.top, side, side);
    const wxRect visible = square.Intersect(wxRect(0, 0, display.x, display.y));
    if (!visible.IsEmpty() && !ReadScreenArea(visible, pixels, side, visible.x - square.x,
                                              visible.y - square.y))
        return false;
    shared_->snapshotTaken.store(true);
    return true;
}

bool CMgOpeningDlg::Show(bool show) {
    if (show && !(shared_->snapshotTaken.load() && shared_->placed.load())) {
        ++refusedShows_;
        return false;
    }
    return wxDialog::Show(show);
}

void CMgOpeningDlg::EndModal(int retCode) {
    if (done_ && IsModal()) wxDialog::EndModal(retCode);
}

void CMgOpeningDlg::Refresh(bool eraseBackground, const wxRect* rect) {
    onScreen_.refreshed.push_back(rect ? *rect : wxRect(GetClientSize()));
    // The window's own refresh invalidates just the area; the top-level
    // one on GTK queues the whole window whatever area it is given.
    if (rect) {
        wxWindow::Refresh(eraseBackground, rect);
    } else {
        wxDialog::Refresh(eraseBackground, rect);
    }
}

void CMgOpeningDlg::RunOpeningAnimation(std::shared_ptr<Shared> shared) {
    using Clock = std::chrono::steady_clock;
    if (shared->animState.Load() != kAnimRunning) {
        shared->animState.Store(kAnimIdle);
        return;
    }
    const platform::ScopedTimeSlice promptly{std::chrono::microseconds(kSliceUs)};
    const int side = shared->geometry.side;
    // The thread's own picture: the copy, with the outlines drawn onto it.
    MgXorCanvas canvas(shared->snapshot, side, side);
    auto stopRequested = [&shared] { return shared->animState.Load() == kAnimStopRequested; };

    // The user-interface thread places and shows the dialog over the same
    // picture; the frames start once it has. Like every post of the thread,
    // only while the dialog is there: after it, the application may go.
    {
        std::lock_guard<std::mutex> hold(shared->lock);
        if (shared->dialog && wxTheApp) {
            wxTheApp->CallAfter([shared] {
                if (CMgOpeningDlg* dialog = shared->dialog) dialog->PlaceOverSquare();
            });
        }
    }
    // The window is on the screen once its first paint has come: the show
    // itself paints nothing while the window is not mapped yet, and frames
    // put there before would not be seen. A window that is never painted
    // (one the desktop keeps covered) holds the frames back only so long.
    const Clock::time_point asked = Clock::now();
    auto onScreen = [&shared, asked] {
        return shared->placed.load() &&
               (shared->painted.load() ||
                Clock::now() - asked >= std::chrono::milliseconds(kFirstPaintWaitMs));
    };
    while (!onScreen()) {
        if (stopRequested()) {
            shared->animState.Store(kAnimIdle);
            return;
        }
        SleepMs(1);
    }

    const std::vector<MgOpeningFrame>& schedule = MgOpeningSchedule();
    const int frames = static_cast<int>(schedule.size());
    // When frame `index` is due on the screen: the one shown last plus
    // the lengths of it and of those still on their way.
    auto dueAt = [&shared](int index) {
        Clock::time_point due = shared->shownAt;
        for (int k = shared->shownIndex; k < index; ++k) due += FrameLength(k);
        return due;
    };
    // How early to post: the longest of the last delays from post to
    // paint, within bounds.
    auto lead = [&shared] {
        Clock::duration longest = std::chrono::milliseconds(kFirstLeadMs);
        if (shared->delaysSeen > 0) {
            const size_t n = std::min(shared->delaysSeen, kDelaysKept);
            longest = *std::max_element(shared->delays.begin(), shared->delays.begin() + n);
        }
        return std::min<Clock::duration>(longest, std::chrono::milliseconds(kMostLeadMs));
    };
    // Waits until `index` may be posted: frame `index - kFramesAhead` is on
    // the screen and `index` is due within the lead (frame 0 at once).
    // Returns when it was to be posted, so that a late wake-up of this
    // thread counts into the delays too; nothing when the dialog went or a
    // stop was asked for.
    auto waitForTurn = [&](std::unique_lock<std::mutex>& hold,
                           int index) -> std::optional<Clock::time_point> {
        // Until the first frame is on the screen, nothing is due.
        const int shownFirst = std::max(0, index - kFramesAhead);
        for (;;) {
            if (!shared->dialog || stopRequested()) return std::nullopt;
            const Clock::time_point now = Clock::now();
            if (index == 0) return now;
            Clock::time_point until = now + std::chrono::milliseconds(1);
            if (shared->shownIndex >= shownFirst) {
                const Clock::time_point postAt = dueAt(index) - lead();
                if (now >= postAt) return postAt;
                until = std::min(until, postAt);
            }
            shared->shown.wait_until(hold, until);
        }
    };

    for (int i = 0; i < frames; ++i) {
        // Drawn as soon as the frame before was handed on, so that it is
        // ready when its turn comes.
        PendingFrame frame;
        frame.index = i;
        canvas.DrawFrame(shared->geometry, schedule[static_cast<size_t>(i)]);
        // Only what the outlines touched changed since the frame before.
        for (const platform::Rect& r : canvas.TakeTouched()) {
            Patch& patch = frame.patches.emplace_back();
            patch.area = wxRect(r.left, r.top, r.Width(), r.Height());
            patch.pixels.reserve(static_cast<size_t>(r.Width()) * r.Height());
            for (int y = r.top; y < r.bottom; ++y) {
                const auto row = canvas.Pixels().begin() + static_cast<ptrdiff_t>(y) * side;
                patch.pixels.insert(patch.pixels.end(), row + r.left, row + r.right);
            }
        }
        // No frame is ever skipped: a late one delays the frames after it.
        std::unique_lock<std::mutex> hold(shared->lock);
        const std::optional<Clock::time_point> turn = waitForTurn(hold, i);
        if (!turn || !wxTheApp) {
            hold.unlock();
            shared->animState.Store(kAnimIdle);
            return;
        }
        frame.postedAt = *turn;
        shared->pending.push_back(std::move(frame));
        wxTheApp->CallAfter([shared] {
            if (CMgOpeningDlg* dialog = shared->dialog) dialog->ShowNextFrame();
        });
    }
    {
        // Once the last frame is on the screen; the dialog holds the done
        // message until that frame has lasted its length. The stop word is
        // polled, as it changes without a notice.
        std::unique_lock<std::mutex> hold(shared->lock);
        while (shared->dialog && !stopRequested() && shared->shownIndex != frames - 1)
            shared->shown.wait_for(hold, std::chrono::milliseconds(1));
        if (shared->dialog && !stopRequested())
            PostWindowMessage(shared->dialog->GetEventHandler(), MGM_OPENING_DONE);
    }
    shared->animState.Store(kAnimIdle);
}

void CMgOpeningDlg::PlaceOverSquare() {
    if (shared_->placed.load()) return;
    shownPixels_ = shared_->snapshot;
    shownBitmap_ = BitmapOf(shownPixels_, snapWidth, snapHeight);
    if (shownBitmap_.IsOk()) {
        // Selecting the bitmap turns it into the drawing surface that the
        // frames' patches go onto: once, here, not in the first frame.
        wxMemoryDC prepare(shownBitmap_);
    }
    SetSize(snapRect.left, snapRect.top, snapWidth, snapHeight);
    shared_->placed.store(true);
    // Shown on top without taking the focus, which the frame is to have.
    Show(true);
    Update();
}

CMgOpeningDlg::Clock::time_point CMgOpeningDlg::ShownFrameEnds() const {
    std::lock_guard<std::mutex> hold(shared_->lock);
    if (shared_->shownIndex < 0) return Clock::time_point::min();
    return shared_->shownAt + FrameLength(shared_->shownIndex);
}

void CMgOpeningDlg::HoldUntil(Clock::time_point until) {
    const Clock::time_point began = Clock::now();
    if (began >= until) return;
    // Never longer than a frame's length or the thread's lead. A loaded
    // machine wakes a sleeping thread late, so the last part, about as
    // long as the last wake-ups were late, is waited out awake.
    const Clock::time_point wakeAt = until - spinMargin_;
    if (began < wakeAt) {
        std::this_thread::sleep_until(wakeAt);
        const Clock::duration late = Clock::now() - wakeAt;
        spinMargin_ = std::clamp<Clock::duration>(std::max(late, spinMargin_ * 7 / 8),
                                                  std::chrono::microseconds(kLeastAwakeUs),
                                                  std::chrono::microseconds(kMostAwakeUs));
    }
    while (Clock::now() < until) {
    }
    held_ += Clock::now() - began;
}

void CMgOpeningDlg::ShowNextFrame() {
    PendingFrame frame;
    {
        std::lock_guard<std::mutex> hold(shared_->lock);
        if (shared_->pending.empty()) return;
        frame = std::move(shared_->pending.front());
        shared_->pending.pop_front();
    }
    // The paint handler holds the frame until the one before has lasted
    // its length: its drawing is done by then and reaches the screen only
    // when the handler returns.
    holdUntil_ = ShownFrameEnds();
    held_ = Clock::duration::zero();
    // The picture on the dialog changes only in the patches' areas, and
    // only those are painted again.
    onScreen_ = FrameOnScreen();
    {
        wxMemoryDC onto;
        const bool drawable = shownBitmap_.IsOk();
        if (drawable) onto.SelectObject(shownBitmap_);
        for (const Patch& patch : frame.patches) {
            const wxRect& a = patch.area;
            for (int y = 0; y < a.height; ++y) {
                const auto row = shownPixels_.begin() + static_cast<ptrdiff_t>(a.y + y) * snapWidth;
                std::copy_n(patch.pixels.begin() + static_cast<ptrdiff_t>(y) * a.width, a.width,
                            row + a.x);
            }
            if (drawable)
                onto.DrawBitmap(BitmapOf(patch.pixels, a.width, a.height), a.x, a.y, false);
            RefreshRect(a, false);
        }
    }
    Update();
    ++framesShown_;
    // A frame that was not painted (a window the desktop keeps covered)
    // counts as shown when the update is over, and its length is kept too.
    if (onScreen_.repainted.IsEmpty()) HoldUntil(holdUntil_);
    holdUntil_ = Clock::time_point::min();
    const Clock::time_point shownAt =
        onScreen_.repainted.IsEmpty() ? Clock::now() : onScreen_.paintedAt;
    if (Observer()) Observer()(*this, frame.index);
    std::lock_guard<std::mutex> hold(shared_->lock);
    shared_->shownIndex = frame.index;
    shared_->shownAt = shownAt;
    shared_->delays[shared_->delaysSeen++ % kDelaysKept] =
        std::max(Clock::duration::zero(), shownAt - frame.postedAt - held_);
    shared_->shown.notify_all();
}

std::vector<uint32_t> CMgOpeningDlg::ShownPixels() const { return shownPixels_; }

void CMgOpeningDlg::OnPaint(wxPaintEvent&) {
    // The window shows its copy of the screen, so it never appears as a
    // blank square over the desktop.
    wxPaintDC dc(this);
    if (shownBitmap_.IsOk()) dc.DrawBitmap(shownBitmap_, 0, 0, false);
    HoldUntil(holdUntil_);
    onScreen_.repainted.Union(GetUpdateRegion().GetBox());
    onScreen_.paintedAt = std::chrono::steady_clock::now();
    if (shared_->placed.load() && IsShown()) shared_->painted.store(true);
}

void CMgOpeningDlg::OnPostedMessage(PostedMessageEvent& event) {
    if (event.Message() == MGM_OPENING_DONE) {
        OnOpeningDone();
    } else {
        event.Skip();
    }
}

void CMgOpeningDlg::OnOpeningDone() {
    HoldUntil(ShownFrameEnds());
    done_ = true;
    EndModal(wxID_CANCEL);
}
