/*
 * Implements the hyperlink static. Create builds the window and binds its handlers, then
 * PreSubclassWindow takes the address, underlined font, size, cursor and tooltip from it. Hover is
 * tracked by capturing the mouse on the first move and releasing it when the pointer leaves the
 * client area or the capture is lost. A left click goes through an opener and an error box kept in
 * function-local statics, which SetActions replaces and restores for every link at once.
 */
#include "shell/wx/link_static.h"

#include <wx/dcclient.h>
#include <wx/tooltip.h>
#include <wx/utils.h>

#include "shell/wx/desktop_opener.h"
#include "shell/wx/message_box.h"

namespace {

// Built on first use and shared by every link, so a replacement made by SetActions affects all of
// them.
CMgLinkStatic::UrlOpener& Opener() {
    static CMgLinkStatic::UrlOpener opener = &MgOpenUrlWithDesktop;
    return opener;
}

// The default failure report is a modal box with the error icon.
CMgLinkStatic::ErrorBox& FailedBox() {
    static CMgLinkStatic::ErrorBox box = [](wxWindow* owner, const wxString& text,
                                            const wxString& caption) {
        MgShowMessageBox(owner, text, caption, wxOK | wxICON_ERROR);
    };
    return box;
}

wxColour ToColour(ColorRef c) { return wxColour(ColorRefR(c), ColorRefG(c), ColorRefB(c)); }

}  // namespace

void CMgLinkStatic::SetActions(UrlOpener opener, ErrorBox failed) {
    // An empty opener or an empty box restores its default, so passing nullptr undoes a test's
    // replacement.
    Opener() = opener ? std::move(opener) : UrlOpener(&MgOpenUrlWithDesktop);
    if (failed) {
        FailedBox() = std::move(failed);
    } else {
        FailedBox() = [](wxWindow* owner, const wxString& text, const wxString& caption) {
            MgShowMessageBox(owner, text, caption, wxOK | wxICON_ERROR);
        };
    }
}

CMgLinkStatic::~CMgLinkStatic() {
    if (HasCapture()) ReleaseMouse();
}

bool CMgLinkStatic::Create(wxWindow* parent, wxWindowID id, const wxString& text,
                           const wxPoint& at, const wxSize& size, MgLinkAlign align,
                           bool centreVertically) {
    align_ = align;
    centreVertically_ = centreVertically;
    // align_ and centreVertically_ must be set first, because SizeToText, reached through
    // PreSubclassWindow, reads them.
    if (!wxControl::Create(parent, id, at, size, wxBORDER_NONE)) return false;
    // A static: a click opens the address and leaves the keyboard where
    // it was.
    SetCanFocus(false);
    SetLabel(text);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CMgLinkStatic::OnPaint, this);
    Bind(wxEVT_MOTION, &CMgLinkStatic::OnMouseMove, this);
    Bind(wxEVT_LEFT_DOWN, &CMgLinkStatic::OnLeftDown, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CMgLinkStatic::OnCaptureLost, this);
    Bind(wxEVT_MOUSE_CAPTURE_CHANGED, &CMgLinkStatic::OnCaptureChanged, this);
    captureKeys_ = std::make_unique<CMgCaptureKeys>(*this);
    // This must come after SetLabel, since an empty url is taken from the label.
    PreSubclassWindow();
    return true;
}

void CMgLinkStatic::PreSubclassWindow() {
    if (url.empty()) url = GetLabel().utf8_string();
    linkFont = GetFont();
    linkFont.SetUnderlined(underline != 0);
    SetFont(linkFont);
    SizeToText();
    LoadHandCursor();
    SetToolTip(wxString::FromUTF8(url));
}

void CMgLinkStatic::SetColors(ColorRef normal, ColorRef visitedColour, ColorRef hover) {
    if (normal != kKeepColor) normalColor = normal;
    if (visitedColour != kKeepColor) visitedColor = visitedColour;
    if (hover != kKeepColor) hoverColor = hover;
    // Before the window exists there is nothing to redraw; the new colours are used at the first
    // paint.
    if (GetHandle()) RedrawNow();
}

void CMgLinkStatic::SetLink(const char* address, const char* tip) {
    url = address ? address : "";
    SizeToText();
    if (tip) SetToolTip(wxString::FromUTF8(tip));
}

void CMgLinkStatic::SizeToText() {
    // Shrinks the rectangle to the text while keeping it aligned in the template rectangle. For
    // example, centred with width 100 and text 60, d is 20, so x moves right by 20 and the width
    // becomes 60.
    if (!adjustToText || !GetHandle()) return;
    wxRect rect = GetRect();
    wxClientDC dc(this);
    dc.SetFont(linkFont.IsOk() ? linkFont : GetFont());
    const wxSize text = dc.GetTextExtent(GetLabel());
    if (centreVertically_) {
        const int d = (rect.height - text.y) / 2;
        rect.y += d;
        rect.height -= 2 * d;
    } else {
        rect.height = text.y;
    }
    if (align_ == MgLinkAlign::Center) {
        const int d = (rect.width - text.x) / 2;
        rect.x += d;
        rect.width -= 2 * d;
    } else if (align_ == MgLinkAlign::Right) {
        // This keeps the right edge. For example, x 10, width 100 and text 40 give GetRight 109,
        // so x becomes 70 and the width 40.
        rect.x = rect.GetRight() + 1 - text.x;
        rect.width = text.x;
    }
    SetSize(rect);
}

void CMgLinkStatic::LoadHandCursor() {
    // The toolkit's stock hand stands in for a borrowed cursor.
    if (handCursor.IsOk()) return;
    handCursor = wxCursor(wxCURSOR_HAND);
    if (handCursor.IsOk()) SetCursor(handCursor);
}

ColorRef CMgLinkStatic::TextColor() const {
    // Hover takes precedence over visited, and visited over normal.
    return hovering ? hoverColor : visited ? visitedColor : normalColor;
}

wxString CMgLinkStatic::TipText() const {
    const wxToolTip* tip = GetToolTip();
    return tip ? tip->GetTip() : wxString();
}

// The best size is the current one, so the size set by SizeToText is kept.
wxSize CMgLinkStatic::DoGetBestSize() const { return GetSize(); }

void CMgLinkStatic::RedrawNow() {
    Refresh(true);
    Update();
}

void CMgLinkStatic::PaintTo(wxDC& dc) {
    // Transparent on the dialog: the parent's face shows around the text.
    const wxWindow* parent = GetParent();
    dc.SetBackground(wxBrush(parent ? parent->GetBackgroundColour() : GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(linkFont.IsOk() ? linkFont : GetFont());
    dc.SetTextForeground(ToColour(TextColor()));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxSize client = GetClientSize();
    const wxSize text = dc.GetTextExtent(GetLabel());
    int x = 0;
    // Uses the same alignment as SizeToText, so after sizing to the text x comes out as 0.
    if (align_ == MgLinkAlign::Center) x = (client.x - text.x) / 2;
    if (align_ == MgLinkAlign::Right) x = client.x - text.x;
    const int y = centreVertically_ ? (client.y - text.y) / 2 : 0;
    dc.DrawText(GetLabel(), x, y);
}

void CMgLinkStatic::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintTo(dc);
}

void CMgLinkStatic::OnMouseMove(wxMouseEvent& event) {
    event.Skip();
    if (!hovering) {
        hovering = 1;
        RedrawNow();
        // The capture keeps motion events arriving after the pointer leaves, which is how the
        // leave below is noticed.
        if (!HasCapture()) CaptureMouse();
    } else if (!GetClientRect().Contains(event.GetPosition())) {
        // Our own release reports no capture change here, so the hover
        // ends with it.
        if (HasCapture()) ReleaseMouse();
        hovering = 0;
        RedrawNow();
    }
}

void CMgLinkStatic::OnCaptureLost(wxMouseCaptureLostEvent&) {
    hovering = 0;
    RedrawNow();
}

void CMgLinkStatic::OnCaptureChanged(wxMouseCaptureChangedEvent& event) {
    event.Skip();
    // Another window taking the capture ends the hover, but no redraw is done here.
    if (event.GetCapturedWindow() != this) hovering = 0;
}

void CMgLinkStatic::OnLeftDown(wxMouseEvent& event) {
    event.Skip();
    OnClicked();
}

void CMgLinkStatic::OnClicked() {
    // An empty opener counts as a failure.
    const bool opened = Opener() && Opener()(url);
    // visited reflects only the last click: a failed click clears it again.
    visited = opened ? 1 : 0;
    if (!opened) {
        // The box takes the pointer; the hover ends with the capture.
        if (HasCapture()) ReleaseMouse();
        hovering = 0;
    }
    if (GetHandle()) RedrawNow();
    // The window may have been closed while the opener was waited for.
    if (!opened && IsShownOnScreen()) {
        wxBell();
        FailedBox()(this, wxString::FromUTF8("リンクのオープンに失敗しました"),
                    wxString::FromUTF8("エラー"));
    }
}
