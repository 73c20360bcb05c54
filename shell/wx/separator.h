// The etched line between groups of bar buttons: a shadow line and a
// highlight line side by side.
#pragma once
#include <array>
#include <cstdint>

#include <wx/window.h>

struct MgLine {
    int32_t x1, y1, x2, y2;
    friend bool operator==(const MgLine&, const MgLine&) = default;
};

struct MgSeparatorLines {
    MgLine line1;  // shadow
    MgLine line2;  // highlight
};

// Lines for a w x h separator: vertical when taller than wide.
MgSeparatorLines MgSeparatorLinesFor(int w, int h);

class CMgSeparator : public wxWindow {
public:
    CMgSeparator() = default;
    bool Create(wxWindow* parent, wxWindowID id);
    bool AcceptsFocus() const override { return false; }

    // Computes the lines and moves the separator to rect (parent's client
    // coordinates) without redrawing it.
    void SetLineRect(const wxRect& rect);

    MgLine line1{};
    MgLine line2{};

private:
    void OnPaint(wxPaintEvent& event);
};
