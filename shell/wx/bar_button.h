// A bar button: an owner-drawn button that shows its command's text as a
// tooltip while the mouse is over it.
#pragma once
#include "shell/wx/flex_button.h"

class CMgBarButton : public CFlexButton {
public:
    // Tooltip delay after the hover starts.
    static constexpr unsigned kTipDelayMs = 250;

protected:
    void OnHoverStart() override;
    void OnHoverEnd() override;
};
