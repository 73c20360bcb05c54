/*
 * Defines the one event type that carries a message number and its two parameters, and queues such
 * events to a target.
 */
#include "shell/wx/posted_message.h"

wxDEFINE_EVENT(EVT_POSTED_MESSAGE, PostedMessageEvent);

PostedMessageEvent::PostedMessageEvent(uint32_t message, uintptr_t wParam, intptr_t lParam)
    : wxEvent(0, EVT_POSTED_MESSAGE), message_(message), wParam_(wParam), lParam_(lParam) {}

void PostWindowMessage(wxEvtHandler* target, uint32_t message, uintptr_t wParam,
                       intptr_t lParam) {
    // A null target drops the message, and wxQueueEvent takes ownership of the new event.
    if (target) wxQueueEvent(target, new PostedMessageEvent(message, wParam, lParam));
}
