/*
 * Makes the owner-drawn button's decisions without a window: its kind from the style's low byte,
 * its draw state, and where picture and caption sit. It also gives the nested outlines and their
 * tones, and the checked background colour. FlexOutlineStrips turns one outline into four
 * rectangles, and FlexGroupWalk gives the sibling order a radio click goes through. The functions
 * share no state.
 */
#include "shell/flex_button_rules.h"

FlexKind FlexKindFromStyle(uint32_t style) {
    // Any style other than the four check and radio styles, BS_PUSHBUTTON included, makes a push
    // button.
    switch (style & 0xFF) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
        return FlexCheck;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return FlexRadio;
    default:
        return FlexPush;
    }
}

FlexState FlexSelectDrawState(bool disabled, bool holdsCapture, bool cursorInside, bool pressed,
                              bool checked) {
    if (disabled) return Disabled;
    // Without the capture, a set checked flag shows Checked; Hover, Pressed and Outside appear
    // only while the button holds the capture.
    if (!holdsCapture) return checked ? Checked : Normal;
    if (cursorInside) return pressed ? Pressed : Hover;
    return Outside;
}

FlexContentPlacement FlexPlaceContent(int w, int h, bool hasPicture, int iw, int ih,
                                      bool hasCaption, int tw, int th, int32_t layout) {
    FlexContentPlacement p;
    p.picture = hasPicture;
    p.caption = hasCaption;
    if (hasPicture && !hasCaption) {
        p.picturePos = {(w - iw) / 2, (h - ih) / 2};
    } else if (hasCaption && !hasPicture) {
        p.captionPos = {(w - tw) / 2, (h - th) / 2};
    } else if (hasPicture && hasCaption) {
        if ((layout & kFlexLayoutVertical) == 0) {
            // Horizontal: picture and caption sit side by side with a 5-pixel gap and are centred
            // as a pair; e.g. w 100, iw 16 and tw 40 give m = 19, so with layout exactly 1 the
            // picture is at x 19 and the caption at x 40.
            const int m = (w - iw - tw - 5) / 2;
            // Any other horizontal layout value, 0 included, puts the caption first on the left.
            if (layout == 1) {
                p.picturePos = {m, (h - ih) / 2};
                p.captionPos = {m + iw + 5, (h - th) / 2};
            } else {
                p.picturePos = {m + tw + 5, (h - ih) / 2};
                p.captionPos = {m, (h - th) / 2};
            }
        } else {
            // Vertical: the two are stacked with a 3-pixel gap, each centred across; only exactly
            // 0x1001 puts the picture on top.
            const int n = (h - ih - th - 3) / 2;
            if (layout == (kFlexLayoutVertical | 1)) {
                p.picturePos = {(w - iw) / 2, n};
                p.captionPos = {(w - tw) / 2, n + ih + 3};
            } else {
                p.picturePos = {(w - iw) / 2, n + th + 3};
                p.captionPos = {(w - tw) / 2, n};
            }
        }
    }
    return p;
}

bool FlexPushedLook(FlexState state, FlexKind kind, bool checked) {
    return state == Pressed || (kind != FlexPush && checked);
}

std::vector<FlexOutline> FlexFrameOutlines(int32_t frameStyle, FlexKind kind, bool checked,
                                           FlexState state) {
    using T = FlexTone;
    // Checked check and radio buttons draw sunken whatever their state.
    const bool sunken = kind != FlexPush && checked;
    // Style 2 draws a doubled outline: an outer black and highlight pair and an inner shadow and
    // face pair, swapped when sunken or pressed.
    if (frameStyle == 2) {
        if (sunken || state == Pressed) return {{T::Black, T::Highlight}, {T::Shadow, T::Face}};
        return {{T::Highlight, T::Black}, {T::Face, T::Shadow}};
    }
    if (sunken) return {{T::Shadow, T::Highlight}};
    switch (state) {
    case Normal:
    case Disabled:
        // Style 1 keeps a raised outline at rest; other styles draw a frame only in Hover, Outside
        // and Pressed.
        if (frameStyle == 1) return {{T::Highlight, T::Shadow}};
        return {};
    case Hover:
    case Outside:
        return {{T::Highlight, T::Shadow}};
    case Pressed:
        return {{T::Shadow, T::Highlight}};
    case Checked:
        return {};
    }
    return {};
}

ColorRef FlexCheckedHighlightColor(ColorRef highlight, ColorRef face) {
    if ((highlight & 0xFFFFFF) != 0xFFFFFF) return highlight;
    // Each face channel moves halfway toward 255; e.g. 192 gives 255 - 63 / 2 = 224.
    auto half = [](int c) { return 255 - (255 - c) / 2; };
    return MakeColorRef(half(ColorRefR(face)), half(ColorRefG(face)), half(ColorRefB(face)));
}

std::array<FlexStrip, 4> FlexOutlineStrips(int x, int y, int w, int h) {
    // For example, (0, 0, 10, 5) gives top (0, 0, 9, 1), left (0, 0, 1, 4), right (9, 0, 1, 5) and
    // bottom (0, 4, 10, 1).
    return {FlexStrip{x, y, w - 1, 1}, FlexStrip{x, y, 1, h - 1}, FlexStrip{x + w - 1, y, 1, h},
            FlexStrip{x, y + h - 1, w, 1}};
}

std::vector<int> FlexGroupWalk(const std::vector<bool>& groupStart, int self) {
    const int n = static_cast<int>(groupStart.size());
    std::vector<int> out;
    // An out-of-range self gives an empty walk, and so does a group of one.
    if (self < 0 || self >= n) return out;
    // The group runs from the nearest group start at or before self up to
    // the next group start; the walk wraps inside it.
    int first = self;
    while (first > 0 && !groupStart[first]) --first;
    int end = self + 1;
    while (end < n && !groupStart[end]) ++end;
    // The items after self come first, then the walk wraps to the group's start; e.g. flags [1, 0,
    // 0, 1, 0] with self 1 give 2, 0.
    for (int i = self + 1; i < end; ++i) out.push_back(i);
    for (int i = first; i < self; ++i) out.push_back(i);
    return out;
}
