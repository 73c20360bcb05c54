// The owner-drawn button's decisions that need no window: which state to
// draw, where picture and caption go, which outlines frame it, which
// controls a radio click unchecks. The widget applies them.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

// The draw state, also the index of the image slot used for it.
enum FlexState : int32_t {
    Normal = 0,
    Hover = 1,
    Pressed = 2,
    Outside = 3,
    Checked = 4,
    Disabled = 5,
};
constexpr int kFlexStateCount = 6;

enum FlexKind : int32_t {
    FlexPush = 0,
    FlexCheck = 1,
    FlexRadio = 2,
};

// Button styles (low byte of the window style) that decide the kind.
enum : uint32_t {
    BS_PUSHBUTTON = 0,
    BS_CHECKBOX = 2,
    BS_AUTOCHECKBOX = 3,
    BS_RADIOBUTTON = 4,
    BS_AUTORADIOBUTTON = 9,
};

// Colours as COLORREF values (0x00BBGGRR).
using ColorRef = uint32_t;
constexpr ColorRef kNoTransparentColor = 0xF0000000;
constexpr ColorRef MakeColorRef(int r, int g, int b) {
    return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int ColorRefR(ColorRef c) { return c & 0xFF; }
constexpr int ColorRefG(ColorRef c) { return (c >> 8) & 0xFF; }
constexpr int ColorRefB(ColorRef c) { return (c >> 16) & 0xFF; }

// Layout bits: 0x1000 stacks picture and caption vertically; the exact
// values 1 and 0x1001 put the picture first.
constexpr int32_t kFlexLayoutVertical = 0x1000;

FlexKind FlexKindFromStyle(uint32_t style);

// Disabled wins; without the capture the checked flag decides; with it
// the cursor position and the pressed flag.
FlexState FlexSelectDrawState(bool disabled, bool holdsCapture, bool cursorInside, bool pressed,
                              bool checked);

struct FlexPoint {
    int x = 0, y = 0;
    friend bool operator==(FlexPoint, FlexPoint) = default;
};

struct FlexContentPlacement {
    bool picture = false;
    bool caption = false;
    FlexPoint picturePos;  // relative to the button rectangle's origin
    FlexPoint captionPos;
};

// W x H the rectangle, iw x ih the picture (when hasPicture), tw x th the
// measured caption (when hasCaption).
FlexContentPlacement FlexPlaceContent(int w, int h, bool hasPicture, int iw, int ih,
                                      bool hasCaption, int tw, int th, int32_t layout);

// Picture and caption move one pixel right and down.
bool FlexPushedLook(FlexState state, FlexKind kind, bool checked);

enum class FlexTone { Shadow, Highlight, Face, Black };

struct FlexOutline {
    FlexTone topLeft;
    FlexTone bottomRight;
    friend bool operator==(FlexOutline, FlexOutline) = default;
};

// The one-pixel outlines along the edge, outermost first; empty for none.
// Frame style 3 draws no frame at all and never gets here.
std::vector<FlexOutline> FlexFrameOutlines(int32_t frameStyle, FlexKind kind, bool checked,
                                           FlexState state);

// Checked background: the highlight colour, unless that is pure white;
// then the face colour moved halfway to white.
ColorRef FlexCheckedHighlightColor(ColorRef highlight, ColorRef face);

struct FlexStrip {
    int x, y, w, h;
    friend bool operator==(FlexStrip, FlexStrip) = default;
};

// The four strips of a one-pixel 3-D outline of (x, y, w, h): top and
// left take the top-left colour and stop one pixel short of the far
// corner, right and bottom take the other colour and run the full length.
// Order: top, left, right, bottom.
std::array<FlexStrip, 4> FlexOutlineStrips(int x, int y, int w, int h);

// Indices visited by the forward next-group-item walk from `self` among
// siblings whose group-start flags are given, until it returns to `self`.
std::vector<int> FlexGroupWalk(const std::vector<bool>& groupStart, int self);
