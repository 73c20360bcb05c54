/*
 * Loads the logo picture from the program's resources, draws it inside a one-pixel sunken edge,
 * and turns a left click into a button command that the parent handles at once. The logo's slow
 * work runs on detached threads, which are counted under one mutex so that a waiter can block
 * until the count falls back to zero.
 */
#include "shell/wx/dialog_bar_logo.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/settings.h>

#include "platform/resources.h"

namespace {

constexpr const char* kLogoBitmap = "147";

std::mutex workersLock;
std::condition_variable workersEnded;
int workersRunning = 0;

// Returns wxNullBitmap when the resource is missing, empty or not a loadable BMP; Create then
// makes a 2 by 2 window, and only the edge is painted.
wxBitmap LoadLogo() {
    const auto bytes = platform::FindResource("BITMAP", kLogoBitmap);
    if (!bytes || bytes->empty()) return wxNullBitmap;
    // wxLogNull suppresses the toolkit's error logging while the picture is decoded, so a damaged
    // resource just gives a null bitmap.
    wxLogNull quiet;
    wxMemoryInputStream in(bytes->data(), bytes->size());
    wxImage image;
    if (!image.LoadFile(in, wxBITMAP_TYPE_BMP) || !image.IsOk()) return wxNullBitmap;
    return wxBitmap(image);
}

}  // namespace

bool CMgBarLogo::Create(wxWindow* parent, wxWindowID id) {
    bitmap_ = LoadLogo();
    // Two pixels are added for the one-pixel edge on each side; for example, a 100x30 bitmap gives
    // a 102x32 window with the bitmap drawn at (1,1).
    const wxSize size = bitmap_.IsOk() ? wxSize(bitmap_.GetWidth() + 2, bitmap_.GetHeight() + 2)
                                       : wxSize(2, 2);
    if (!wxWindow::Create(parent, id, wxDefaultPosition, size, wxBORDER_NONE)) return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CMgBarLogo::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CMgBarLogo::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CMgBarLogo::OnLeftDown, this);
    return true;
}

void CMgBarLogo::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    // Shadow on the top and left and highlight on the right and bottom give the sunken look; the
    // highlight strips run the full length, so they cover the corners that the shadow strips stop
    // short of.
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.DrawRectangle(0, 0, size.x - 1, 1);
    dc.DrawRectangle(0, 0, 1, size.y - 1);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
    dc.DrawRectangle(size.x - 1, 0, 1, size.y);
    dc.DrawRectangle(0, size.y - 1, size.x, 1);
    if (bitmap_.IsOk()) dc.DrawBitmap(bitmap_, 1, 1, false);
}

// Single and double clicks both come here, so a quick second click still sends a command;
// ProcessEvent runs the parent's handler before this returns.
void CMgBarLogo::OnLeftDown(wxMouseEvent&) {
    wxCommandEvent command(wxEVT_BUTTON, GetId());
    command.SetEventObject(this);
    GetParent()->GetEventHandler()->ProcessEvent(command);
}

// The count is raised before the thread starts, so a wait that begins right after this call
// already sees the worker; the thread lowers it and notifies only after work returns.
void MgRunLogoWorker(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> hold(workersLock);
        ++workersRunning;
    }
    std::thread([work = std::move(work)] {
        work();
        std::lock_guard<std::mutex> hold(workersLock);
        --workersRunning;
        workersEnded.notify_all();
    }).detach();
}

bool MgWaitForLogoWorkers(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> hold(workersLock);
    // wait_for with a predicate returns the predicate's final value, so it is true only if the
    // count reached zero within timeout, and it returns at once when no worker runs.
    return workersEnded.wait_for(hold, timeout, [] { return workersRunning == 0; });
}
