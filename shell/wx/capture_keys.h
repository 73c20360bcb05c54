// Keys past a control's mouse capture. While any window holds the capture,
// wxGTK sends no wxEVT_CHAR_HOOK, taking the capture for the keyboard too:
// a dialog's Esc, handled in its char hook, is then lost. A control that
// captures the mouse only to follow it keeps one of these; while that
// control holds the capture, each key press in its top-level window is
// offered to the char hooks first, as it is without a capture.
#pragma once
#include <wx/eventfilter.h>

class wxWindow;

class CMgCaptureKeys : public wxEventFilter {
public:
    explicit CMgCaptureKeys(wxWindow& holder);
    ~CMgCaptureKeys() override;
    CMgCaptureKeys(const CMgCaptureKeys&) = delete;
    CMgCaptureKeys& operator=(const CMgCaptureKeys&) = delete;

    int FilterEvent(wxEvent& event) override;

private:
    wxWindow& holder_;
};
