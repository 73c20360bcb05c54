// A static text that works as a hyperlink: underlined, blue, red while the
// pointer is over it, with a hand cursor and a tooltip; a click opens its
// address with the desktop's browser.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <wx/control.h>
#include <wx/cursor.h>
#include <wx/font.h>

#include "shell/flex_button_rules.h"
#include "shell/wx/capture_keys.h"

class wxDC;

// How the text sits in the template's rectangle.
enum class MgLinkAlign { Left, Center, Right };

class CMgLinkStatic : public wxControl {
public:
    CMgLinkStatic() = default;
    ~CMgLinkStatic() override;
    bool AcceptsFocus() const override { return false; }

    // The dialog's binding of the template control: the window with its
    // text at the template rectangle, then the link's set-up (address from
    // the text when none is set, underlined font, size, cursor, tooltip).
    bool Create(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& at,
                const wxSize& size, MgLinkAlign align = MgLinkAlign::Left,
                bool centreVertically = false);

    // kKeepColor leaves a colour as it is; redraws at once.
    static constexpr ColorRef kKeepColor = 0xFFFFFFFF;
    void SetColors(ColorRef normal, ColorRef visitedColour, ColorRef hover);
    // The address, the size for the text, and the tooltip when tip is set.
    void SetLink(const char* address, const char* tip);
    void SizeToText();
    void LoadHandCursor();

    // The colour the text is drawn in now.
    ColorRef TextColor() const;
    wxString TipText() const;
    // Draws the control's face into dc (the paint handler's work).
    void PaintTo(wxDC& dc);

    // What a click does to open the address (true: opened), and how a
    // failure is reported; tests replace them.
    using UrlOpener = std::function<bool(const std::string& url)>;
    using ErrorBox = std::function<void(wxWindow* owner, const wxString& text, const wxString& caption)>;
    static void SetActions(UrlOpener opener, ErrorBox failed);

    // The click: open, remember the outcome, redraw, report a failure.
    void OnClicked();

    ColorRef normalColor = 0xFF1010;   // blue
    ColorRef visitedColor = 0x400404;  // dark blue
    ColorRef hoverColor = 0x1010FF;    // red
    int32_t visited = 0;
    int32_t hovering = 0;
    int32_t underline = 1;
    int32_t adjustToText = 1;
    std::string url;
    wxFont linkFont;
    wxCursor handCursor;

private:
    void PreSubclassWindow();
    void RedrawNow();
    void OnMouseMove(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnCaptureChanged(wxMouseCaptureChangedEvent& event);
    void OnPaint(wxPaintEvent& event);
    wxSize DoGetBestSize() const override;

    MgLinkAlign align_ = MgLinkAlign::Left;
    bool centreVertically_ = false;
    // The hover's capture leaves the keys to the dialog.
    std::unique_ptr<CMgCaptureKeys> captureKeys_;
};
