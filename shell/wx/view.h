// The game view: the child window under the bar in which the game is
// drawn. It repaints through the game module, starts and counts clicks,
// and hands every window message to the game module once it is ready. It
// is also the runtime's view target: presents land in one persistent
// 32-bit image that is drawn on the window.
#pragma once
#include <cstdint>
#include <vector>

#include <wx/window.h>

#include "platform/view_target.h"
#include "shell/wx/view_messages.h"

class CMgFrame;

class CMgView : public wxWindow {
public:
    explicit CMgView(CMgFrame& frame);
    ~CMgView() override;

    // A visible child of parent with the given id; registers the view as
    // the runtime's view target.
    bool Create(wxWindow* parent, wxWindowID id);

    platform::ViewTarget& Target() { return target_; }
    // The persistent image, 0x00RRGGBB row after row, client-sized.
    const std::vector<uint32_t>& Image() const { return image_; }
    wxSize ImageSize() const { return imageSize_; }
    int CursorCounter() const { return cursorCounter_; }

    // The view's window procedure: the click rule and the hand-over to the
    // game module, for one translated message.
    void HandleMessage(platform::WindowMessage msg);

private:
    // The runtime's side of the view; kept apart because its Destroy is
    // not the toolkit's.
    class TargetImpl final : public platform::ViewTarget {
    public:
        explicit TargetImpl(CMgView& view) : view_(view) {}
        platform::Size ClientSize() const override;
        platform::Point ClientOrigin() const override;
        int ScreenDepth() const override;
        bool Present(const platform::Surface& source, const platform::Rect& sourceRect,
                     platform::Point clientPoint) override;
        platform::Point PointerPosition() const override;
        int ShowCursor(bool show) override;
        platform::WindowHandle MessageBoxOwner() override;
        int MessageBox(std::string_view text, std::string_view caption, uint32_t style) override;
        void PostClose() override;
        void Destroy() override;

    private:
        CMgView& view_;
        // Set once a close was posted: the program is ending, and a later
        // fatal error's box would run a modal loop inside the failing step
        // in which the window, and with it the runtime, could go.
        bool closing_ = false;
    };

    void ResizeImage(wxSize size);
    void DrawImage(wxDC& dc, const wxRect& rect) const;
    platform::Point ScreenOrigin() const;

    void OnMouse(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    // A mouse move at the pointer, when it is over the view.
    void SendPointerMove();

    CMgFrame& frame_;
    TargetImpl target_;
    MgViewMessageTranslator translator_;
    std::vector<uint32_t> image_;
    wxSize imageSize_;
    int cursorCounter_ = 0;
    bool painting_ = false;
};
