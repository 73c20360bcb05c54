/*
 * Hovering shows this button's delayed tooltip; leaving hides it.
 */
#include "shell/wx/bar_button.h"

#include <wx/window.h>

#include "shell/wx/tip_window.h"

void CMgBarButton::OnHoverStart() { MgShowTip(this, -1, kTipDelayMs); }

void CMgBarButton::OnHoverEnd() { MgHideTip(); }
