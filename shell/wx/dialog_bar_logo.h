// The maker's logo on the bar: bitmap 147 inside a one-pixel sunken edge;
// a click is reported to the bar as command 1010.
#pragma once
#include <chrono>
#include <functional>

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

// Runs work for the logo (the home page's opening) on a thread of its own,
// so that the wait for the desktop holds up no window.
void MgRunLogoWorker(std::function<void()> work);
// Waits up to timeout until every logo worker started so far has ended;
// false when one still runs. For tests: nothing of a worker comes later.
bool MgWaitForLogoWorkers(std::chrono::milliseconds timeout);
