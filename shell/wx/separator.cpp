/*
 * Works out and paints a separator's two one-pixel lines. The lines are chosen from the
 * separator's size in its own coordinates. Painting fills the window with the button-face colour,
 * then draws the shadow line and the highlight line next to it.
 */
#include "shell/wx/separator.h"

#include <cstdlib>

#include <wx/dcclient.h>
#include <wx/settings.h>

MgSeparatorLines MgSeparatorLinesFor(int w, int h) {
    // When taller than wide, the lines are vertical on the middle column and the one to its right:
    // w=8 gives m=3, so x=3 and x=4 run the full height. Otherwise they are horizontal: h=2 gives
    // rows 0 and 1.
    if (h > w) {
        const int m = (w - 1) / 2;
        return {{m, 0, m, h}, {m + 1, 0, m + 1, h}};
    }
    const int m = (h - 1) / 2;
    return {{0, m, w, m}, {0, m + 1, w, m + 1}};
}

bool CMgSeparator::Create(wxWindow* parent, wxWindowID id) {
    if (!wxWindow::Create(parent, id, wxDefaultPosition, wxSize(8, 30), wxBORDER_NONE))
        return false;
    // With this style there is no automatic erase, so OnPaint covers the whole client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CMgSeparator::OnPaint, this);
    return true;
}

void CMgSeparator::SetLineRect(const wxRect& rect) {
    const MgSeparatorLines lines = MgSeparatorLinesFor(rect.width, rect.height);
    line1 = lines.line1;
    line2 = lines.line2;
    // The lines are computed from rect's size alone, since they are in the separator's coordinates
    // and not the parent's.
    SetSize(rect);
}

namespace {

// A one-pixel line from (x1, y1) towards (x2, y2), the end point left
// unpainted; the lines here are horizontal or vertical.
void PaintLine(wxDC& dc, const MgLine& l, const wxColour& colour) {
    dc.SetBrush(wxBrush(colour));
    dc.SetPen(*wxTRANSPARENT_PEN);
    if (l.x1 == l.x2) {
        const int len = std::abs(l.y2 - l.y1);
        // Going upwards, the fill starts one row past y2 so the end point still stays unpainted:
        // y1=5 and y2=2 fill rows 3 to 5.
        if (len > 0) dc.DrawRectangle(l.x1, l.y1 <= l.y2 ? l.y1 : l.y2 + 1, 1, len);
    } else if (l.y1 == l.y2) {
        const int len = std::abs(l.x2 - l.x1);
        if (len > 0) dc.DrawRectangle(l.x1 <= l.x2 ? l.x1 : l.x2 + 1, l.y1, len, 1);
    }
}

}  // namespace

void CMgSeparator::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(0, 0, size.x, size.y);
    PaintLine(dc, line1, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    PaintLine(dc, line2, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
}
