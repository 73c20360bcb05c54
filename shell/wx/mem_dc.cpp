/*
 * Draws off-screen into a bitmap the size of the area, then copies it onto the target at the
 * area's position on destruction.
 */
#include "shell/wx/mem_dc.h"

CMgMemDC::CMgMemDC(wxDC& target, const wxRect& area)
    : wxMemoryDC(&target), targetDC(target), drawRect(area) {
    // An empty area gets no bitmap, so nothing is copied.
    if (area.width > 0 && area.height > 0) {
        bitmap.Create(area.width, area.height, target);
        SelectObject(bitmap);
    }
}

CMgMemDC::~CMgMemDC() {
    if (bitmap.IsOk()) {
        targetDC.Blit(drawRect.x, drawRect.y, drawRect.width, drawRect.height, this, 0, 0, wxCOPY);
        SelectObject(wxNullBitmap);
    }
}
