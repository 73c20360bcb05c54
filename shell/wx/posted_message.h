// Window messages that the shell posts to its own windows (the Windows
// numbers kept as data), carried as one wx event type.
#pragma once
#include <cstdint>

#include <wx/event.h>

#include "platform/window_message.h"

// A qualifying score was handed over; the frame opens the name entry.
constexpr uint32_t MGM_SCORE = platform::WM_USER + 10;
// The bar's fly-in has ended; the frame starts the game module.
constexpr uint32_t MGM_BAR_READY = platform::WM_USER + 100;

class PostedMessageEvent : public wxEvent {
public:
    PostedMessageEvent(uint32_t message = 0, uintptr_t wParam = 0, intptr_t lParam = 0);
    wxEvent* Clone() const override { return new PostedMessageEvent(*this); }

    uint32_t Message() const { return message_; }
    uintptr_t WParam() const { return wParam_; }
    intptr_t LParam() const { return lParam_; }

private:
    uint32_t message_;
    uintptr_t wParam_;
    intptr_t lParam_;
};

wxDECLARE_EVENT(EVT_POSTED_MESSAGE, PostedMessageEvent);

// Queues the message for the target (like PostMessage: the caller never
// waits); safe from any thread while the target lives.
void PostWindowMessage(wxEvtHandler* target, uint32_t message, uintptr_t wParam = 0,
                       intptr_t lParam = 0);
