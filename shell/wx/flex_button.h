// The shell's own push, check and radio button: one picture per draw
// state, an optional caption, a flat or 3-D frame, hover tracked through
// the mouse capture, and a click posted to the parent as a command.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include <wx/control.h>

#include "shell/flex_button_rules.h"
#include "shell/wx/capture_keys.h"
#include "shell/wx/flex_image.h"

class CFlexButton : public wxControl {
public:
    CFlexButton() = default;
    ~CFlexButton() override;

    // Creates the control; the low byte of buttonStyle picks the kind.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption = wxString(),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                uint32_t buttonStyle = BS_PUSHBUTTON);

    // Picture set-up; each returns 1 on success, 0 (slot gone) on failure.
    int SetBitmap(uint32_t bitmapId, ColorRef transparentColor, int state);
    int LoadIconImage(uint32_t iconId, int state);
    int SetIcon(uint32_t iconId);

    FlexState GetDrawState() const;
    // The slot of the current draw state, else slot 0; null when that slot
    // is missing or holds no bitmap.
    const CFlexImage* GetCurrentImage() const;
    // point in client coordinates; null means the current cursor position.
    int HitTest(const wxPoint* point) const;

    // The slot for state, created empty or emptied.
    CFlexImage* GetImage(int state);
    int ReleaseImage(int state, bool destroy);
    void ReleaseAllImages();

    // Unchecks the checked check and radio buttons of this button's group.
    void UncheckGroup();

    bool Enable(bool enable = true) override;
    bool AcceptsFocus() const override { return focusable != 0; }

    // Kind and state.
    int32_t kind = FlexPush;
    int32_t checked = 0;
    int32_t pressed = 0;
    int32_t inside = 0;
    // Options, set by the owner after creation.
    int32_t greyWhenDisabled = 1;
    int32_t checkedHighlight = 1;
    int32_t layout = 1;
    int32_t focusable = 0;
    int32_t frameStyle = 0;
    // Starts a radio group among the parent's children (the dialog group).
    int32_t groupStart = 0;
    std::array<std::unique_ptr<CFlexImage>, kFlexStateCount> images;

protected:
    virtual void OnHoverStart() {}
    virtual void OnHoverEnd() {}
    virtual void Draw(wxDC& dc, FlexState state, const wxRect& rect);
    virtual void DrawBackground(wxDC& dc, FlexState state, const wxRect& rect);
    virtual void DrawContent(wxDC& dc, FlexState state, const wxRect& rect);
    virtual void DrawFocus(wxDC& dc, FlexState state, const wxRect& rect);
    virtual void DrawFrame(wxDC& dc, FlexState state, const wxRect& rect);

    wxSize DoGetBestSize() const override { return wxSize(34, 30); }

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnLButtonUp(wxMouseEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnCaptureChanged(wxMouseCaptureChangedEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    bool TopLevelActive() const;
    void TakeCapture();
    void GiveUpCapture();
    // The one place the hover ends, whichever way the capture went.
    void CaptureEnded();
    void PostClick();

    bool hovering_ = false;
    // Hover and press take the capture, not the keys of the window.
    std::unique_ptr<CMgCaptureKeys> captureKeys_;
};
