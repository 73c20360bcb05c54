#include "shell/wx/session_end.h"

#include <algorithm>

#include <wx/dialog.h>

void MgSessionEnd::Begin() {
    if (requested_) return;
    requested_ = true;
    EndInnermost();
}

int MgSessionEnd::Enter(wxDialog* dialog) {
    if (requested_) return kMgSessionEndResult;
    open_.push_back(dialog);
    return wxID_NONE;
}

void MgSessionEnd::Exit(wxDialog* dialog) {
    open_.erase(std::remove(open_.begin(), open_.end(), dialog), open_.end());
    // The loop above has returned: the next one down may end now.
    if (requested_) EndInnermost();
}

void MgSessionEnd::EndInnermost() {
    if (open_.empty()) return;
    // One the player has already closed is on its way out by itself; one
    // that refuses (the opening transition before its last frame) ends on
    // its own shortly, and its exit carries the end further down.
    wxDialog* innermost = open_.back();
    if (innermost->IsModal()) innermost->EndModal(kMgSessionEndResult);
}
