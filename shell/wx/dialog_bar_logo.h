// The maker's logo on the bar: bitmap 147 inside a one-pixel sunken edge;
// a click is reported to the bar as command 1010.
#pragma once
#include <wx/bitmap.h>
#include <wx/window.h>

class CMgBarLogo : public wxWindow {
public:
    CMgBarLogo() = default;
    bool Create(wxWindow* parent, wxWindowID id);
    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    wxBitmap bitmap_;
};
