// The shell's one tooltip: a borderless popup owned by the main window
// that shows a string-table text below the arrow cursor a delay after a
// button asked for it. It never takes the activation or the focus.
#pragma once
#include <cstdint>

#include <wx/font.h>
#include <wx/popupwin.h>
#include <wx/weakref.h>

// Top edge of the tooltip: just below the arrow cursor's lower end. A
// monochrome cursor's mask holds two masks one above the other.
int MgTipTop(int cursorY, int maskHeight, bool maskMonochrome, int hotSpotY);

class CMgTipWnd {
public:
    CMgTipWnd() = default;
    CMgTipWnd(const CMgTipWnd&) = delete;
    CMgTipWnd& operator=(const CMgTipWnd&) = delete;

    // stringId -1 stands for the owner's control id.
    void Show(wxWindow* owner, int stringId, unsigned delayMs);
    void Hide();

    // Expiry of delay timer id; only the newest may show the window.
    void OnTimer(int id);

    // What tests and the bar look at.
    wxWindow* Window() const { return window_.get(); }
    const wxString& Text() const { return tipText; }
    int32_t TimerSerial() const { return tipTimerSerial; }
    bool Hidden() const { return tipHidden != 0; }
    wxSize TipSize() const { return wxSize(tipWidth, tipHeight); }

private:
    friend class MgTipPopup;
    void Paint(wxDC& dc, const wxSize& client);

    wxWeakRef<wxPopupWindow> window_;
    wxString tipText;
    wxFont tipFont;
    int32_t tipWidth = 0;
    int32_t tipHeight = 0;
    int32_t tipTimerSerial = 0;
    int32_t tipHidden = 1;
};

extern CMgTipWnd theTipWnd;

void MgShowTip(wxWindow* owner, int stringId, unsigned delayMs);
void MgHideTip();

// The shell's dialog font: "ＭＳ Ｐゴシック" where it exists, otherwise a
// Japanese-capable face.
wxFont MgShellFont(int points);
