/*
 * Implements an owner-drawn button whose pictures, one per draw state, live in CFlexImage slots.
 * Painting goes through a memory DC into Draw, which runs the background, content, focus and frame
 * steps in that order; each step is virtual, so a subclass can replace one of them. Hover is
 * tracked by taking the mouse capture when the cursor is set over the control inside an active
 * top-level window, and CaptureEnded is where the hover is undone, whichever way the capture went.
 * A press released inside the button updates checked for the check and radio kinds and then queues
 * a button command for the parent.
 */
#include "shell/wx/flex_button.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/toplevel.h>

#include "shell/wx/mem_dc.h"

namespace {

// Tones are looked up as system colours on every call, so a change of theme shows on the next
// paint.
wxColour ToneColour(FlexTone tone) {
    switch (tone) {
    case FlexTone::Shadow:
        return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    case FlexTone::Highlight:
        return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    case FlexTone::Face:
        return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    case FlexTone::Black:
        return *wxBLACK;
    }
    return *wxBLACK;
}

// These convert between wxColour and ColorRef so that the colour rules in the shared layer can
// work on plain values.
ColorRef ToColorRef(const wxColour& c) { return MakeColorRef(c.Red(), c.Green(), c.Blue()); }
wxColour FromColorRef(ColorRef c) { return wxColour(ColorRefR(c), ColorRefG(c), ColorRefB(c)); }

// A zero or negative size draws nothing, so a rectangle that was deflated away is skipped.
void FillSolid(wxDC& dc, int x, int y, int w, int h, const wxColour& colour) {
    if (w <= 0 || h <= 0) return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(x, y, w, h);
}

// The first two strips from FlexOutlineStrips get the top-left colour and the last two get the
// bottom-right colour.
void Draw3dRect(wxDC& dc, const wxRect& r, const wxColour& topLeft, const wxColour& bottomRight) {
    const auto strips = FlexOutlineStrips(r.x, r.y, r.width, r.height);
    for (int i = 0; i < 4; ++i) {
        const FlexStrip& s = strips[i];
        FillSolid(dc, s.x, s.y, s.w, s.h, i < 2 ? topLeft : bottomRight);
    }
}

// The caption with "&" marking the underlined character.
void DrawPrefixText(wxDC& dc, const wxString& caption, int x, int y) {
    // FindAccelIndex gives the position of the marked character, which DrawLabel underlines in the
    // plain text.
    const wxString plain = wxControl::RemoveMnemonics(caption);
    const int accel = wxControl::FindAccelIndex(caption);
    const wxSize extent = dc.GetTextExtent(plain);
    dc.DrawLabel(plain, wxRect(x, y, extent.x, extent.y), wxALIGN_LEFT | wxALIGN_TOP, accel);
}

}  // namespace

CFlexButton::~CFlexButton() {
    // A button under the resting pointer holds the capture when its window
    // goes (Quit, the session's end); the toolkit must not see it destroyed
    // with the capture held.
    if (HasCapture()) ReleaseMouse();
    ReleaseAllImages();
}

bool CFlexButton::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                         const wxPoint& pos, const wxSize& size, uint32_t buttonStyle) {
    // wxFULL_REPAINT_ON_RESIZE repaints the whole client area after a size change, because the
    // content is placed relative to the full size.
    if (!wxControl::Create(parent, id, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE))
        return false;
    kind = FlexKindFromStyle(buttonStyle);
    SetLabel(caption);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CFlexButton::OnPaint, this);
    Bind(wxEVT_MOTION, &CFlexButton::OnMouseMove, this);
    Bind(wxEVT_LEFT_DOWN, &CFlexButton::OnLButtonDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CFlexButton::OnLButtonDown, this);
    Bind(wxEVT_LEFT_UP, &CFlexButton::OnLButtonUp, this);
    Bind(wxEVT_SET_CURSOR, &CFlexButton::OnSetCursor, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CFlexButton::OnCaptureLost, this);
    Bind(wxEVT_MOUSE_CAPTURE_CHANGED, &CFlexButton::OnCaptureChanged, this);
    Bind(wxEVT_SET_FOCUS, &CFlexButton::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CFlexButton::OnKillFocus, this);
    captureKeys_ = std::make_unique<CMgCaptureKeys>(*this);
    return true;
}

// GetImage creates or empties the slot first, so after a failed load the state has no slot at all,
// and drawing falls back to the Normal slot.
int CFlexButton::SetBitmap(uint32_t bitmapId, ColorRef transparentColor, int state) {
    CFlexImage* slot = GetImage(state);
    if (!slot) return 0;
    if (!slot->LoadBitmap(bitmapId, transparentColor)) {
        ReleaseImage(state, true);
        return 0;
    }
    return 1;
}

int CFlexButton::LoadIconImage(uint32_t iconId, int state) {
    CFlexImage* slot = GetImage(state);
    if (!slot) return 0;
    if (!slot->LoadIcon(iconId)) {
        ReleaseImage(state, true);
        return 0;
    }
    return 1;
}

// Clearing every slot first leaves the icon as the only picture, so every state draws it through
// the fallback to Normal; it also turns greying back on for the disabled look.
int CFlexButton::SetIcon(uint32_t iconId) {
    ReleaseAllImages();
    const int ok = LoadIconImage(iconId, Normal);
    if (ok) greyWhenDisabled = 1;
    return ok;
}

// The pointer counts as inside only while this button holds the capture, and HitTest with null
// reads the live cursor position.
FlexState CFlexButton::GetDrawState() const {
    const bool capture = HasCapture();
    return FlexSelectDrawState(!IsEnabled(), capture, capture && HitTest(nullptr) != 0,
                               pressed != 0, checked != 0);
}

// The Normal slot is used only when the state's slot does not exist; an existing slot with no
// bitmap gives null even if Normal has one, and icons do not count here.
const CFlexImage* CFlexButton::GetCurrentImage() const {
    const CFlexImage* slot = images[GetDrawState()].get();
    if (!slot) slot = images[Normal].get();
    if (!slot || !slot->HasBitmap()) return nullptr;
    return slot;
}

// Contains treats the right and bottom edges as outside; for a 34-pixel width, x 33 is inside and
// x 34 is not.
int CFlexButton::HitTest(const wxPoint* point) const {
    const wxPoint p = point ? *point : ScreenToClient(wxGetMousePosition());
    return GetClientRect().Contains(p) ? 1 : 0;
}

// An out-of-range state gives null, which the loaders report as 0.
CFlexImage* CFlexButton::GetImage(int state) {
    if (state < 0 || state >= kFlexStateCount) return nullptr;
    if (!images[state]) {
        images[state] = std::make_unique<CFlexImage>();
    } else {
        images[state]->Clear();
    }
    return images[state].get();
}

// With destroy false, the emptied slot stays in place, so DrawContent shows no picture for that
// state instead of falling back to Normal.
int CFlexButton::ReleaseImage(int state, bool destroy) {
    if (state < 0 || state >= kFlexStateCount || !images[state]) return 0;
    if (destroy) {
        images[state].reset();
    } else {
        images[state]->Clear();
    }
    return 1;
}

void CFlexButton::ReleaseAllImages() {
    for (auto& slot : images) slot.reset();
}

// Children that are not CFlexButtons are kept as null entries, so the indices from FlexGroupWalk
// match the positions among all the siblings; push buttons are never unchecked.
void CFlexButton::UncheckGroup() {
    wxWindow* parent = GetParent();
    if (!parent) return;
    std::vector<CFlexButton*> buttons;
    std::vector<bool> starts;
    int self = -1;
    for (wxWindow* child : parent->GetChildren()) {
        auto* button = dynamic_cast<CFlexButton*>(child);
        if (button == this) self = static_cast<int>(buttons.size());
        buttons.push_back(button);
        starts.push_back(button && button->groupStart != 0);
    }
    for (int i : FlexGroupWalk(starts, self)) {
        CFlexButton* other = buttons[i];
        if (other && other->kind != FlexPush && other->checked) {
            other->checked = 0;
            other->Refresh();
        }
    }
}

bool CFlexButton::Enable(bool enable) {
    // wxControl::Enable returns false when the state did not change, so a repaint happens only on
    // a real change.
    const bool changed = wxControl::Enable(enable);
    if (changed) Refresh();
    return changed;
}

void CFlexButton::OnPaint(wxPaintEvent&) {
    wxPaintDC paint(this);
    const wxRect rect(wxPoint(0, 0), GetClientSize());
    CMgMemDC dc(paint, rect);
    dc.SetFont(GetFont());
    Draw(dc, GetDrawState(), rect);
}

void CFlexButton::Draw(wxDC& dc, FlexState state, const wxRect& rect) {
    DrawBackground(dc, state, rect);
    DrawContent(dc, state, rect);
    // Only focusable == 1 draws the focus mark, and frameStyle 3 draws no frame; the frame is
    // drawn last, over the content.
    if (focusable == 1 && HasFocus()) DrawFocus(dc, state, rect);
    if (frameStyle != 3) DrawFrame(dc, state, rect);
}

void CFlexButton::DrawBackground(wxDC& dc, FlexState state, const wxRect& rect) {
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    wxColour fill = face;
    // The checked state is filled with a mix of the highlight and face colours from
    // FlexCheckedHighlightColor; every other case uses the face colour.
    if (state == Checked && checkedHighlight == 1) {
        const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
        fill = FromColorRef(FlexCheckedHighlightColor(ToColorRef(highlight), ToColorRef(face)));
    }
    FillSolid(dc, rect.x, rect.y, rect.width, rect.height, fill);
}

void CFlexButton::DrawContent(wxDC& dc, FlexState state, const wxRect& rect) {
    const wxString caption = GetLabel();
    // This uses the same fallback as GetCurrentImage, but an icon also counts as a picture here.
    const CFlexImage* picture = images[state].get();
    if (!picture) picture = images[Normal].get();
    const bool hasPicture = picture && (picture->HasBitmap() || picture->HasIcon());
    const bool hasCaption = !caption.empty();
    if (!hasPicture && !hasCaption) return;

    wxSize text(0, 0);
    if (hasCaption) {
        // The caption is measured in the control's font, and the DC's font is restored afterwards
        // so that later steps see it unchanged.
        const wxFont old = dc.GetFont();
        dc.SetFont(GetFont());
        text = dc.GetTextExtent(caption);
        dc.SetFont(old);
    }
    const FlexContentPlacement place = FlexPlaceContent(
        rect.width, rect.height, hasPicture, hasPicture ? picture->width : 0,
        hasPicture ? picture->height : 0, hasCaption, text.x, text.y, layout);
    // When FlexPushedLook reports a pushed look, picture and caption move one pixel right and
    // down; a picture placed at (8,5) is drawn at (9,6).
    const int push = FlexPushedLook(state, static_cast<FlexKind>(kind), checked != 0) ? 1 : 0;

    if (hasPicture) {
        const int x = rect.x + place.picturePos.x + push;
        const int y = rect.y + place.picturePos.y + push;
        if (state == Disabled && greyWhenDisabled == 1) {
            picture->DrawDisabled(dc, x, y);
        } else {
            picture->Draw(dc, x, y);
        }
    }
    if (hasCaption) {
        const int x = rect.x + place.captionPos.x + push;
        const int y = rect.y + place.captionPos.y + push;
        const wxFont old = dc.GetFont();
        const wxColour oldText = dc.GetTextForeground();
        dc.SetFont(GetFont());
        // A disabled caption is drawn twice, first in the highlight colour offset by (1,1) and
        // then in the shadow colour in place, like the embossed picture.
        if (state == Disabled) {
            dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
            DrawPrefixText(dc, caption, x + 1, y + 1);
            dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
        }
        DrawPrefixText(dc, caption, x, y);
        dc.SetTextForeground(oldText);
        dc.SetFont(old);
    }
}

void CFlexButton::DrawFocus(wxDC& dc, FlexState, const wxRect& rect) {
    wxRect r = rect;
    // Deflate(3) takes 3 pixels off each side; a 34x30 rectangle at (0,0) becomes 28x24 at (3,3).
    r.Deflate(3);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    dc.DrawRectangle(r);
}

void CFlexButton::DrawFrame(wxDC& dc, FlexState state, const wxRect& rect) {
    wxRect r = rect;
    // Each outline is one ring, and deflating by 1 after each ring puts the next ring just inside
    // the previous one.
    for (const FlexOutline& o :
         FlexFrameOutlines(frameStyle, static_cast<FlexKind>(kind), checked != 0, state)) {
        Draw3dRect(dc, r, ToneColour(o.topLeft), ToneColour(o.bottomRight));
        r.Deflate(1);
    }
}

bool CFlexButton::TopLevelActive() const {
    // Hover starts only while the button's top-level window is active.
    auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(const_cast<CFlexButton*>(this)));
    return top && top->IsActive();
}

// hovering_ is set together with the capture, so CaptureEnded can tell a live hover from one that
// has already ended.
void CFlexButton::TakeCapture() {
    CaptureMouse();
    hovering_ = true;
}

// pressed is cleared here as well, since CaptureEnded clears it only while a hover is live.
void CFlexButton::GiveUpCapture() {
    pressed = 0;
    if (HasCapture()) ReleaseMouse();
    CaptureEnded();
}

// The early return makes repeated endings harmless: the capture events that follow a ReleaseMouse
// here do not run OnHoverEnd a second time.
void CFlexButton::CaptureEnded() {
    if (!hovering_) return;
    hovering_ = false;
    pressed = 0;
    OnHoverEnd();
    Refresh();
}

// Skip lets the cursor still be set in the usual way.
void CFlexButton::OnSetCursor(wxSetCursorEvent& event) {
    if (!HasCapture() && TopLevelActive()) {
        TakeCapture();
        Refresh();
        OnHoverStart();
    }
    event.Skip();
}

// Unpressed, leaving the button ends the hover; pressed, the capture is kept so that a release
// outside is still seen, and a repaint happens only when the pointer crosses the edge, since the
// draw state depends on it.
void CFlexButton::OnMouseMove(wxMouseEvent& event) {
    if (!HasCapture()) {
        event.Skip();
        return;
    }
    const wxPoint point = event.GetPosition();
    const int in = HitTest(&point);
    if (!pressed) {
        if (!in) GiveUpCapture();
        inside = in;
    } else {
        if (in != inside) Refresh();
        inside = in;
    }
}

// A second down while already pressed, such as the double-click event, is ignored.
void CFlexButton::OnLButtonDown(wxMouseEvent&) {
    if (pressed) return;
    pressed = 1;
    if (HasFocus()) {
        Refresh();
    } else if (focusable) {
        SetFocus();
    } else {
        // A button that keeps no focus leaves it where it was.
        Refresh();
    }
}

// An up with no earlier press is ignored; a focused button keeps the capture after the click, so
// its hover continues.
void CFlexButton::OnLButtonUp(wxMouseEvent& event) {
    if (!pressed) return;
    const wxPoint point = event.GetPosition();
    if (HitTest(&point)) {
        pressed = 0;
        if (kind == FlexRadio) {
            checked = 1;
            UncheckGroup();
            Refresh();
        } else if (kind == FlexCheck) {
            checked = !checked;
            Refresh();
        }
        Refresh();
        PostClick();
        if (HasFocus()) return;
        GiveUpCapture();
    } else {
        GiveUpCapture();
    }
}

// The event is queued on the heap, so the parent handles the command after this mouse handler has
// returned.
void CFlexButton::PostClick() {
    wxWindow* parent = GetParent();
    if (!parent) return;
    auto* command = new wxCommandEvent(wxEVT_BUTTON, GetId());
    command->SetEventObject(this);
    wxQueueEvent(parent->GetEventHandler(), command);
}

void CFlexButton::OnCaptureLost(wxMouseCaptureLostEvent&) { CaptureEnded(); }

// Capture-changed also fires when this button takes the capture; only a change to another window
// ends the hover.
void CFlexButton::OnCaptureChanged(wxMouseCaptureChangedEvent& event) {
    if (event.GetCapturedWindow() != this) CaptureEnded();
}

// Focus changes repaint so that the focus mark appears or goes, and Skip keeps the default
// handling.
void CFlexButton::OnSetFocus(wxFocusEvent& event) {
    event.Skip();
    Refresh();
}

void CFlexButton::OnKillFocus(wxFocusEvent& event) {
    event.Skip();
    Refresh();
}
