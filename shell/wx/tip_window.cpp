/*
 * One global tip popup. Show measures the text for a string id and starts a one-shot timer tagged
 * with a new serial. Only the newest timer, and only if Hide has not run since, moves the popup
 * under the cursor and shows it. The popup passes paint and timer events back to CMgTipWnd and
 * owns the timers, so they go away with it.
 */
#include "shell/wx/tip_window.h"

#include <wx/app.h>
#include <wx/cursor.h>
#include <wx/dcclient.h>
#include <wx/fontenum.h>
#include <wx/settings.h>
#include <wx/timer.h>

#include <map>
#include <memory>
#include <string>

#include "shell/string_table.h"

CMgTipWnd theTipWnd;

int MgTipTop(int cursorY, int maskHeight, bool maskMonochrome, int hotSpotY) {
    // A monochrome mask stacks two images, so only half its height counts. The tip's top is the
    // bottom of the cursor image: y=100, a 64-pixel monochrome mask and a hot spot at 1 give 131.
    const int height = maskMonochrome ? maskHeight / 2 : maskHeight;
    return cursorY + height - hotSpotY;
}

wxFont MgShellFont(int points) {
    // The face is chosen once per process. It is the wanted face if installed, else the first
    // installed fallback, else the wanted name anyway.
    static const wxString face = [] {
        const wxString wanted = wxString::FromUTF8("ＭＳ Ｐゴシック");
        if (wxFontEnumerator::IsValidFacename(wanted)) return wanted;
        for (const char* other : {"IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "VL PGothic"}) {
            if (wxFontEnumerator::IsValidFacename(other)) return wxString(other);
        }
        return wanted;
    }();
    return wxFont(wxFontInfo(points).FaceName(face));
}

// The popup itself; its delay timers die with it.
class MgTipPopup : public wxPopupWindow {
public:
    std::map<int, std::unique_ptr<wxTimer>> timers;

    MgTipPopup(wxWindow* owner, CMgTipWnd* tip) : wxPopupWindow(owner, wxBORDER_SIMPLE), tip_(tip) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            tip_->Paint(dc, GetClientSize());
        });
        Bind(wxEVT_TIMER, [this](wxTimerEvent& e) { tip_->OnTimer(e.GetId()); });
    }
    bool AcceptsFocus() const override { return false; }

private:
    CMgTipWnd* tip_;
};

void CMgTipWnd::Show(wxWindow* owner, int stringId, unsigned delayMs) {
    if (!tipFont.IsOk()) tipFont = MgShellFont(9);
    // The popup is created once, as a child of the app's top window. Without a top window the call
    // returns before the text or timer is touched.
    if (!window_) {
        wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
        if (!main) return;
        window_ = new MgTipPopup(main, this);
    }
    int id = stringId;
    // -1 takes the owner's window id as the string id, or 0 with no owner. Any other negative id
    // gives empty text.
    if (id == -1) id = owner ? owner->GetId() : 0;
    tipText = id >= 0 ? wxString::FromUTF8(std::string(MgLoadString(static_cast<uint32_t>(id))))
                      : wxString();

    wxClientDC dc(window_.get());
    dc.SetFont(tipFont);
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(tipText, &w, &h);
    // Empty text still gets one line's height, so the popup never ends up only as tall as its
    // padding.
    if (tipText.empty()) h = dc.GetCharHeight();
    // The border is part of the window, as with WS_BORDER.
    tipWidth = w + 6;
    tipHeight = h + 4;

    tipHidden = 0;
    // Each Show bumps the serial. Timers from earlier calls still fire, but OnTimer ignores them.
    tipTimerSerial += 1;
    auto timer = std::make_unique<wxTimer>(window_.get(), tipTimerSerial);
    timer->StartOnce(static_cast<int>(delayMs));
    static_cast<MgTipPopup*>(window_.get())->timers[tipTimerSerial] = std::move(timer);
}

void CMgTipWnd::Hide() {
    if (!window_) return;
    window_->Hide();
    tipHidden = 1;
}

void CMgTipWnd::OnTimer(int id) {
    if (!window_) return;
    // Every timer fires once; it is freed after its own event.
    auto* popup = static_cast<MgTipPopup*>(window_.get());
    popup->CallAfter([popup, id] { popup->timers.erase(id); });
    // Timers that are stale or arrive after Hide only free themselves.
    if (id != tipTimerSerial || tipHidden) return;
    const wxPoint cursor = wxGetMousePosition();
    const wxCursor arrow(wxCURSOR_ARROW);
    // The cursor height from the system metric is passed as not monochrome, so it is used whole;
    // the hot spot comes from the standard arrow, or is 0 when that cursor is not available.
    const int height = wxSystemSettings::GetMetric(wxSYS_CURSOR_Y);
    const int hotY = arrow.IsOk() ? arrow.GetHotSpot().y : 0;
    const int top = MgTipTop(cursor.y, height > 0 ? height : 0, false, hotY);
    // The left edge is at the cursor's x, and the size is the one measured by the last Show.
    window_->SetSize(cursor.x, top, tipWidth, tipHeight);
    window_->Show();
    window_->Raise();
    window_->Refresh();
}

void CMgTipWnd::Paint(wxDC& dc, const wxSize& client) {
    dc.SetFont(tipFont);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK)));
    dc.DrawRectangle(0, 0, client.x, client.y);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawLabel(tipText, wxRect(0, 0, client.x, client.y), wxALIGN_CENTRE);
}

// Both free functions only forward to the single global instance.
void MgShowTip(wxWindow* owner, int stringId, unsigned delayMs) {
    theTipWnd.Show(owner, stringId, delayMs);
}

void MgHideTip() { theTipWnd.Hide(); }
