#include "shell/wx/opening_dialog.h"

#include <algorithm>
#include <chrono>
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

#include "platform/wx/gtk_desktop.h"

namespace {

constexpr int kStopWaitMs = 500;
constexpr int kFirstPaintWaitMs = 1000;
// A larger square is not copied: the window opens without the transition.
constexpr int kMaxSide = 8192;

CMgOpeningDlg::FrameObserver& Observer() {
    static CMgOpeningDlg::FrameObserver observer;
    return observer;
}

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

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
    for (size_t i = 0; i < schedule.size(); ++i) {
        const Clock::time_point began = Clock::now();
        canvas.DrawFrame(shared->geometry, schedule[i]);
        const int index = static_cast<int>(i);
        {
            std::lock_guard<std::mutex> hold(shared->lock);
            // Only what the outlines touched changed since the frame before.
            for (const platform::Rect& r : canvas.TakeTouched()) {
                Patch& patch = shared->patches.emplace_back();
                patch.area = wxRect(r.left, r.top, r.Width(), r.Height());
                patch.pixels.reserve(static_cast<size_t>(r.Width()) * r.Height());
                for (int y = r.top; y < r.bottom; ++y) {
                    const auto row = canvas.Pixels().begin() + static_cast<ptrdiff_t>(y) * side;
                    patch.pixels.insert(patch.pixels.end(), row + r.left, row + r.right);
                }
            }
            shared->frameIndex = index;
            if (shared->dialog && wxTheApp) {
                wxTheApp->CallAfter([shared] {
                    if (CMgOpeningDlg* dialog = shared->dialog) dialog->ShowNewestFrame();
                });
            }
        }
        // The copy to the screen is part of the frame, as a drawing call
        // of the thread's own would be: a late one delays the frames after
        // it, and no frame is ever skipped. The stop word is polled.
        Clock::time_point onScreenAt = began;
        {
            std::unique_lock<std::mutex> hold(shared->lock);
            while (shared->shownIndex < index && shared->dialog && !stopRequested())
                shared->shown.wait_for(hold, std::chrono::milliseconds(1));
            if (shared->shownIndex == index) onScreenAt = std::max(began, shared->shownAt);
        }
        // The frame lasts on the screen: its length counts from when it got
        // there, so a late paint cannot shorten it. Up to the length and no
        // further: steps of a whole millisecond would add one to every frame.
        if (!stopRequested())
            std::this_thread::sleep_until(onScreenAt +
                                          std::chrono::milliseconds(schedule[i].minMs));
        if (stopRequested()) {
            shared->animState.Store(kAnimIdle);
            return;
        }
    }
    {
        std::lock_guard<std::mutex> hold(shared->lock);
        if (shared->dialog) PostWindowMessage(shared->dialog->GetEventHandler(), MGM_OPENING_DONE);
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

void CMgOpeningDlg::ShowNewestFrame() {
    int index;
    std::vector<Patch> patches;
    {
        std::lock_guard<std::mutex> hold(shared_->lock);
        if (shared_->frameIndex <= shared_->shownIndex) return;
        patches.swap(shared_->patches);
        index = shared_->frameIndex;
    }
    // The picture on the dialog changes only in the patches' areas, and
    // only those are painted again.
    onScreen_ = FrameOnScreen();
    {
        wxMemoryDC onto;
        const bool drawable = shownBitmap_.IsOk();
        if (drawable) onto.SelectObject(shownBitmap_);
        for (const Patch& patch : patches) {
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
    // counts as shown when the update is over.
    const std::chrono::steady_clock::time_point shownAt =
        onScreen_.repainted.IsEmpty() ? std::chrono::steady_clock::now() : onScreen_.paintedAt;
    if (Observer()) Observer()(*this, index);
    std::lock_guard<std::mutex> hold(shared_->lock);
    shared_->shownIndex = index;
    shared_->shownAt = shownAt;
    shared_->shown.notify_all();
}

std::vector<uint32_t> CMgOpeningDlg::ShownPixels() const { return shownPixels_; }

void CMgOpeningDlg::OnPaint(wxPaintEvent&) {
    // The window shows its copy of the screen, so it never appears as a
    // blank square over the desktop.
    wxPaintDC dc(this);
    if (shownBitmap_.IsOk()) dc.DrawBitmap(shownBitmap_, 0, 0, false);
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
    done_ = true;
    EndModal(wxID_CANCEL);
}
