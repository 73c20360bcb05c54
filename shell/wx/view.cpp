/*
 * Turns the view's toolkit events into window messages and hands them to the game module once the
 * frame reports it ready, and keeps a client-sized 0x00RRGGBB image that the game fills through
 * the view target. A present writes into that image and is drawn straight away through a client
 * DC. During a paint it is drawn through the paint DC instead, which the painting_ flag decides.
 * The target also keeps the cursor count, shows message boxes and closes the window, with closing_
 * silencing boxes once a close is queued.
 */
#include "shell/wx/view.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "platform/clock.h"
#include "runtime/display.h"
#include "shell/wx/frame.h"
#include "shell/game_state_machine.h"
#include "shell/wx/message_box.h"

using platform::WindowMessage;

// target_ keeps a reference to this view, and the destructor calls back into frame_, so the frame
// has to be alive when the view is destroyed.
CMgView::CMgView(CMgFrame& frame) : frame_(frame), target_(*this) {}

CMgView::~CMgView() {
    // Clears the runtime's target only while it is still this view's, so a target registered later
    // is left in place.
    if (wzGetViewTarget() == &target_) wzSetViewTarget(nullptr);
    frame_.ViewDestroyed(this);
}

bool CMgView::Create(wxWindow* parent, wxWindowID id) {
    // wxWANTS_CHARS brings keys such as Tab and the arrows to the view instead of dialog
    // navigation; wxBG_STYLE_PAINT leaves the whole client area to OnPaint with no erase first.
    if (!wxWindow::Create(parent, id, wxDefaultPosition, wxDefaultSize,
                          wxBORDER_NONE | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE))
        return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetCursor(*wxSTANDARD_CURSOR);
    // Every mouse event goes to OnMouse; the translator decides which become messages.
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_MOTION, wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN,
          wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,
          wxEVT_MIDDLE_DCLICK, wxEVT_MOUSEWHEEL})
        Bind(type, &CMgView::OnMouse, this);
    Bind(wxEVT_KEY_DOWN, &CMgView::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &CMgView::OnKeyUp, this);
    Bind(wxEVT_PAINT, &CMgView::OnPaint, this);
    Bind(wxEVT_SIZE, &CMgView::OnSize, this);
    Bind(wxEVT_MOVE, &CMgView::OnMove, this);
    Bind(wxEVT_SET_FOCUS, &CMgView::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CMgView::OnKillFocus, this);
    // Registered only after creation succeeded, so a failed Create leaves the runtime's target
    // untouched.
    wzSetViewTarget(&target_);
    return true;
}

void CMgView::HandleMessage(WindowMessage msg) {
    // Until the frame reports the game ready, every message is dropped, paints and sizes included.
    if (!frame_.gameReady || !frame_.game) return;
    msg.window = target_.Handle();
    // The click count is updated before the game sees the message.
    MgCountViewClick(msg.message, frame_, frame_.settings.totalClicks);
    frame_.game->OnMessage(&msg);
}

platform::Point CMgView::ScreenOrigin() const {
    // A hidden window has no place on the screen yet.
    if (!IsShownOnScreen()) return platform::Point{};
    // Client (0,0) in screen coordinates; mouse messages add the event's client position to it.
    const wxPoint origin = ClientToScreen(wxPoint(0, 0));
    return platform::Point{origin.x, origin.y};
}

void CMgView::OnMouse(wxMouseEvent& event) {
    if (auto msg = translator_.Mouse(event, ScreenOrigin())) HandleMessage(*msg);
    event.Skip();
}

void CMgView::OnKeyDown(wxKeyEvent& event) {
    if (auto msg = translator_.Key(event, true)) HandleMessage(*msg);
    // Skipped, so that the frame's accelerators still see the key.
    event.Skip();
}

void CMgView::OnKeyUp(wxKeyEvent& event) {
    if (auto msg = translator_.Key(event, false)) HandleMessage(*msg);
    event.Skip();
}

void CMgView::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    // The game module presents the back buffer again on WM_PAINT; inside
    // the paint handler that only refreshes the image, drawn below.
    painting_ = true;
    // A synthetic paint message timed by the platform clock.
    WindowMessage msg;
    msg.message = platform::WM_PAINT;
    msg.time = platform::GetTickCount();
    HandleMessage(msg);
    const wxSize size = GetClientSize();
    if (frame_.gameReady && frame_.game) {
        frame_.game->Tick(0);
        // The whole client area is drawn from the image; any part beyond the image is clipped away
        // by DrawImage.
        DrawImage(dc, wxRect(0, 0, size.x, size.y));
    } else {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawRectangle(0, 0, size.x, size.y);
    }
    painting_ = false;
}

void CMgView::OnSize(wxSizeEvent& event) {
    // The image is resized before WM_SIZE goes out, so presents made while the game handles it fit
    // the new size; it keeps its contents where the sizes overlap.
    ResizeImage(event.GetSize());
    WindowMessage msg;
    msg.message = platform::WM_SIZE;
    // lParam packs the client width and height.
    msg.lParam = platform::MakePointLParam(GetClientSize().x, GetClientSize().y);
    HandleMessage(msg);
    event.Skip();
}

void CMgView::OnMove(wxMoveEvent& event) {
    WindowMessage msg;
    msg.message = platform::WM_MOVE;
    // GetPosition is relative to the parent, as the frame places the view.
    msg.lParam = platform::MakePointLParam(GetPosition().x, GetPosition().y);
    HandleMessage(msg);
    event.Skip();
}

void CMgView::OnSetFocus(wxFocusEvent& event) {
    WindowMessage msg;
    msg.message = platform::WM_SETFOCUS;
    HandleMessage(msg);
    // The frame gives the view the focus as the game module starts, and
    // the pointer's entry came before the game could hear of it: once the
    // start is done, the game learns where the pointer stands.
    CallAfter(&CMgView::SendPointerMove);
    event.Skip();
}

void CMgView::SendPointerMove() {
    // Nothing goes out when the view is hidden or the pointer is outside its client area.
    if (!IsShownOnScreen()) return;
    const wxPoint at = ScreenToClient(wxGetMousePosition());
    if (!wxRect(GetClientSize()).Contains(at)) return;
    wxMouseEvent event(wxEVT_MOTION);
    const wxMouseState state = wxGetMouseState();
    // Copies the current buttons and modifiers, so the message's key flags match the pointer's
    // real state.
    static_cast<wxMouseState&>(event) = state;
    event.m_x = at.x;
    event.m_y = at.y;
    event.SetTimestamp(platform::GetTickCount());
    if (auto msg = translator_.Mouse(event, ScreenOrigin())) HandleMessage(*msg);
}

void CMgView::OnKillFocus(wxFocusEvent& event) {
    WindowMessage msg;
    msg.message = platform::WM_KILLFOCUS;
    HandleMessage(msg);
    event.Skip();
}

void CMgView::ResizeImage(wxSize size) {
    // Negative sizes become 0; an unchanged size keeps the image as it is.
    size.x = std::max(size.x, 0);
    size.y = std::max(size.y, 0);
    if (size == imageSize_) return;
    // New pixels start black. Example: 400x300 to 300x400 copies 300 pixels of each of the first
    // 300 rows, and rows 300 to 399 stay black.
    std::vector<uint32_t> resized(static_cast<size_t>(size.x) * size.y, 0);
    for (int y = 0; y < std::min(size.y, imageSize_.y); ++y)
        std::copy_n(image_.begin() + static_cast<ptrdiff_t>(y) * imageSize_.x,
                    std::min(size.x, imageSize_.x),
                    resized.begin() + static_cast<ptrdiff_t>(y) * size.x);
    image_ = std::move(resized);
    imageSize_ = size;
}

void CMgView::DrawImage(wxDC& dc, const wxRect& wanted) const {
    // Clipped to the image, so a request beyond it draws only the overlap.
    const wxRect rect = wanted.Intersect(wxRect(imageSize_));
    if (rect.IsEmpty()) return;
    // Unfilled image, since the loop writes every byte.
    wxImage picture(rect.width, rect.height, false);
    unsigned char* rgb = picture.GetData();
    for (int y = 0; y < rect.height; ++y) {
        const uint32_t* row = image_.data() + static_cast<size_t>(rect.y + y) * imageSize_.x + rect.x;
        for (int x = 0; x < rect.width; ++x) {
            *rgb++ = static_cast<unsigned char>(row[x] >> 16);
            *rgb++ = static_cast<unsigned char>(row[x] >> 8);
            *rgb++ = static_cast<unsigned char>(row[x]);
        }
    }
    dc.DrawBitmap(wxBitmap(picture), rect.x, rect.y, false);
}

platform::Size CMgView::TargetImpl::ClientSize() const {
    const wxSize size = view_.GetClientSize();
    return platform::Size{size.x, size.y};
}

platform::Point CMgView::TargetImpl::ClientOrigin() const { return view_.ScreenOrigin(); }

int CMgView::TargetImpl::ScreenDepth() const {
    // A 24-bit X11 visual keeps 32 bits per pixel, which is what Windows
    // reports as the screen's depth.
    const int depth = wxDisplayDepth();
    return depth == 24 ? 32 : depth;
}

bool CMgView::TargetImpl::Present(const platform::Surface& source, const platform::Rect& sourceRect,
                                  platform::Point clientPoint) {
    // dest has the source rectangle's size, placed at clientPoint in client coordinates.
    const platform::Rect dest{clientPoint.x, clientPoint.y, clientPoint.x + sourceRect.Width(),
                              clientPoint.y + sourceRect.Height()};
    // Both rectangles must pass RectInside against their sizes; otherwise nothing is written and
    // false is returned.
    if (!platform::RectInside(sourceRect, source.Width(), source.Height()) ||
        !platform::RectInside(dest, view_.imageSize_.x, view_.imageSize_.y))
        return false;
    // Row stride is the image width, so the converted pixels land at dest's top-left row after
    // row.
    platform::ConvertToRgb32(source, sourceRect,
                             view_.image_.data() + static_cast<size_t>(dest.top) * view_.imageSize_.x +
                                 dest.left,
                             view_.imageSize_.x);
    // On X11 a client DC draws at once; inside a paint the paint DC draws.
    if (!view_.painting_ && view_.IsShownOnScreen()) {
        wxClientDC dc(&view_);
        view_.DrawImage(dc, wxRect(dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top));
    }
    return true;
}

platform::Point CMgView::TargetImpl::PointerPosition() const {
    const wxPoint at = wxGetMousePosition();
    return platform::Point{at.x, at.y};
}

int CMgView::TargetImpl::ShowCursor(bool show) {
    // Works like a Windows display count: the cursor is blank while the count is below zero.
    // Example: two hides give -2, and one show then gives -1, still blank.
    view_.cursorCounter_ += show ? 1 : -1;
    view_.SetCursor(view_.cursorCounter_ < 0 ? wxCursor(wxCURSOR_BLANK) : *wxSTANDARD_CURSOR);
    return view_.cursorCounter_;
}

platform::WindowHandle CMgView::TargetImpl::MessageBoxOwner() { return Handle(); }

int CMgView::TargetImpl::MessageBox(std::string_view text, std::string_view caption, uint32_t style) {
    // Once a close is posted, no box is shown and IDOK comes back at once.
    if (closing_) return platform::IDOK;
    // Only an OK button is offered, so IDOK is the only answer; other icon values show no icon.
    long flags = wxOK | wxCENTRE;
    // The icon is the style's second hex digit.
    if ((style & 0xF0) == platform::MB_ICONEXCLAMATION)
        flags |= wxICON_WARNING;
    else if ((style & 0xF0) == platform::MB_ICONERROR)
        flags |= wxICON_ERROR;
    MgShowMessageBox(wxGetTopLevelParent(&view_), wxString::FromUTF8(text.data(), text.size()),
                     wxString::FromUTF8(caption.data(), caption.size()), flags);
    return platform::IDOK;
}

void CMgView::TargetImpl::PostClose() {
    // Set before queuing, so a box asked for in the meantime is already suppressed.
    closing_ = true;
    // Queued on the view itself: dropped if the view goes first.
    view_.CallAfter([view = &view_] { view->wxWindow::Destroy(); });
}

// Destroys the toolkit window at once, unlike PostClose.
void CMgView::TargetImpl::Destroy() { view_.wxWindow::Destroy(); }
