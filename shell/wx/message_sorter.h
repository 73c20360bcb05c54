// Sorts what the toolkit dispatches into the messages of the game loop's
// idle rule. A dispatch is a message when it carries a window event, and it
// is sorted by its first one; a dispatch that carries none (the toolkit's
// own work, such as what GTK runs right after every paint) is no message
// and leaves the last message's answer as it was.
#pragma once
#include <wx/event.h>
#include <wx/eventfilter.h>

#include "shell/app_loop.h"

class wxGUIEventLoop;

class MgMessageSorter : public wxEventFilter {
public:
    MgMessageSorter();
    ~MgMessageSorter() override;
    MgMessageSorter(const MgMessageSorter&) = delete;
    MgMessageSorter& operator=(const MgMessageSorter&) = delete;

    // Removes and dispatches one message of the loop.
    void Dispatch(wxGUIEventLoop& loop);
    // The rule's answer for the last message: true when it counts as an
    // idle message (also before the first one).
    bool LastWasIdle() const { return lastWasIdle_; }

    // Looks at every event; never filters anything out.
    int FilterEvent(wxEvent& event) override;

private:
    bool dispatching_ = false;
    bool messageSeen_ = false;
    bool lastWasIdle_ = true;
    MgIdleMessageRule rule_;
};
