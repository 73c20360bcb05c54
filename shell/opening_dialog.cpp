#include "shell/opening_dialog.h"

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
#include <wx/utils.h>

namespace {

constexpr int kStopWaitMs = 500;
// A larger square is not copied: the window opens without the transition.
constexpr int kMaxSide = 8192;

CMgOpeningDlg::FrameObserver& Observer() {
    static CMgOpeningDlg::FrameObserver observer;
    return observer;
}

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

wxBitmap BitmapOf(const std::vector<uint32_t>& pixels, int side) {
    if (side <= 0 || pixels.size() < static_cast<size_t>(side) * side) return wxBitmap();
    wxImage image(side, side, false);
    unsigned char* rgb = image.GetData();
    for (size_t i = 0, n = static_cast<size_t>(side) * side; i < n; ++i) {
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

// The toolkit's screen device context belongs to the user-interface
// thread, so the copy is taken here before the thread starts. The parts of
// the square off the display stay black.
bool CMgOpeningDlg::TakeSnapshot() {
    const int side = shared_->geometry.side;
    wxBitmap copy(side, side, 24);
    if (!copy.IsOk()) return false;
    {
        wxMemoryDC mem(copy);
        mem.SetBackground(*wxBLACK_BRUSH);
        mem.Clear();
        wxScreenDC screen;
        const wxSize display = screen.GetSize();
        const wxRect square(snapRect.left, snapRect.top, side, side);
        const wxRect visible = square.Intersect(wxRect(0, 0, display.x, display.y));
        if (!visible.IsEmpty()) {
            mem.Blit(visible.x - square.x, visible.y - square.y, visible.width, visible.height,
                     &screen, visible.x, visible.y);
        }
        mem.SelectObject(wxNullBitmap);
    }
    const wxImage image = copy.ConvertToImage();
    if (!image.IsOk() || image.GetWidth() != side || image.GetHeight() != side) return false;
    std::vector<uint32_t>& pixels = shared_->snapshot;
    pixels.resize(static_cast<size_t>(side) * side);
    const unsigned char* rgb = image.GetData();
    for (uint32_t& p : pixels) {
        p = (uint32_t{rgb[0]} << 16) | (uint32_t{rgb[1]} << 8) | rgb[2];
        rgb += 3;
    }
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

void CMgOpeningDlg::RunOpeningAnimation(std::shared_ptr<Shared> shared) {
    using Clock = std::chrono::steady_clock;
    if (shared->animState.Load() != kAnimRunning || !wxTheApp) {
        shared->animState.Store(kAnimIdle);
        return;
    }
    const int side = shared->geometry.side;
    // The thread's own picture: the copy, with the outlines drawn onto it.
    MgXorCanvas canvas(shared->snapshot, side, side);
    auto stopRequested = [&shared] { return shared->animState.Load() == kAnimStopRequested; };

    // The user-interface thread places and shows the dialog over the same
    // picture; the frames start once it has.
    wxTheApp->CallAfter([shared] {
        if (CMgOpeningDlg* dialog = shared->dialog) dialog->PlaceOverSquare();
    });
    while (!shared->placed.load()) {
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
        {
            std::lock_guard<std::mutex> hold(shared->lock);
            shared->frame = canvas.Pixels();
            shared->frameIndex = static_cast<int>(i);
            // One request in the queue at a time: a late thread shows the
            // newest frame, never a backlog.
            if (!shared->framePending && shared->dialog && wxTheApp) {
                shared->framePending = true;
                wxTheApp->CallAfter([shared] {
                    if (CMgOpeningDlg* dialog = shared->dialog) dialog->ShowNewestFrame();
                });
            }
        }
        while (Clock::now() - began < std::chrono::milliseconds(schedule[i].minMs)) SleepMs(1);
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
    shownBitmap_ = BitmapOf(shownPixels_, snapWidth);
    SetSize(snapRect.left, snapRect.top, snapWidth, snapHeight);
    shared_->placed.store(true);
    Show(true);
    Raise();
    Update();
}

void CMgOpeningDlg::ShowNewestFrame() {
    int index;
    {
        std::lock_guard<std::mutex> hold(shared_->lock);
        shared_->framePending = false;
        if (shared_->frameIndex < 0) return;
        shownPixels_ = shared_->frame;
        index = shared_->frameIndex;
    }
    shownBitmap_ = BitmapOf(shownPixels_, snapWidth);
    Refresh(false);
    Update();
    ++framesShown_;
    if (Observer()) Observer()(*this, index);
}

std::vector<uint32_t> CMgOpeningDlg::ShownPixels() const { return shownPixels_; }

void CMgOpeningDlg::OnPaint(wxPaintEvent&) {
    // The window shows its copy of the screen, so it never appears as a
    // blank square over the desktop.
    wxPaintDC dc(this);
    if (shownBitmap_.IsOk()) dc.DrawBitmap(shownBitmap_, 0, 0, false);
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
