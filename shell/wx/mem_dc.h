// The shell's off-screen drawing context: everything drawn into it lands
// on the target in one copy when it goes out of scope.
#pragma once
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/gdicmn.h>

class CMgMemDC : public wxMemoryDC {
public:
    // Drawing uses coordinates relative to area's top-left corner.
    CMgMemDC(wxDC& target, const wxRect& area);
    ~CMgMemDC() override;
    CMgMemDC(const CMgMemDC&) = delete;
    CMgMemDC& operator=(const CMgMemDC&) = delete;

private:
    wxBitmap bitmap;
    wxDC& targetDC;
    wxRect drawRect;
};
