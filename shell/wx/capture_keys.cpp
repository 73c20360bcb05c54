#include "shell/wx/capture_keys.h"

#include <wx/event.h>
#include <wx/window.h>

CMgCaptureKeys::CMgCaptureKeys(wxWindow& holder) : holder_(holder) {
    wxEvtHandler::AddFilter(this);
}

CMgCaptureKeys::~CMgCaptureKeys() { wxEvtHandler::RemoveFilter(this); }

int CMgCaptureKeys::FilterEvent(wxEvent& event) {
    if (event.GetEventType() != wxEVT_KEY_DOWN || wxWindow::GetCapture() != &holder_)
        return Event_Skip;
    auto* target = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!target || wxGetTopLevelParent(target) != wxGetTopLevelParent(&holder_)) return Event_Skip;
    // What the toolkit does for a key press when nobody holds the capture:
    // the hook goes up from the focused window; unless skipped, it ends the
    // key there.
    wxKeyEvent hook(wxEVT_CHAR_HOOK, static_cast<wxKeyEvent&>(event));
    hook.SetEventObject(target);
    if (target->HandleWindowEvent(hook) && !hook.IsNextEventAllowed()) return Event_Processed;
    return Event_Skip;
}
