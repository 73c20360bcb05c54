#include "shell/wx/message_sorter.h"

#include <wx/evtloop.h>
#include <wx/window.h>

MgMessageSorter::MgMessageSorter() { wxEvtHandler::AddFilter(this); }

MgMessageSorter::~MgMessageSorter() { wxEvtHandler::RemoveFilter(this); }

void MgMessageSorter::Dispatch(wxGUIEventLoop& loop) {
    dispatching_ = true;
    messageSeen_ = false;
    loop.Dispatch();
    dispatching_ = false;
}

int MgMessageSorter::FilterEvent(wxEvent& event) {
    const wxEventType type = event.GetEventType();
    // What the toolkit adds on the way (cursor queries, command updates)
    // and its own idle processing say nothing of the message.
    if (!dispatching_ || messageSeen_ || type == wxEVT_SET_CURSOR || type == wxEVT_UPDATE_UI ||
        type == wxEVT_IDLE)
        return Event_Skip;
    messageSeen_ = true;
    MgMessageKind kind = MgMessageKind::Other;
    platform::Point at;
    if (type == wxEVT_PAINT || type == wxEVT_ERASE_BACKGROUND || type == wxEVT_NC_PAINT) {
        kind = MgMessageKind::Paint;
    } else if (type == wxEVT_MOTION) {
        kind = MgMessageKind::MouseMove;
        wxPoint screen = static_cast<wxMouseEvent&>(event).GetPosition();
        // Checked before any cast, unlike wxDynamicCast.
        if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject()))
            screen = window->ClientToScreen(screen);
        at = platform::Point{screen.x, screen.y};
    }
    lastWasIdle_ = rule_.IsIdleMessage(kind, at);
    return Event_Skip;
}
