// The end of the desktop session (a logout, a shutdown, a closed terminal,
// kill): the program ends the way its close button ends it.
#pragma once
#include <vector>

#include <wx/modalhook.h>

class wxDialog;

// What a modal dialog ends with when the session ends: no choice of the
// player's, so the code after it takes no further step.
inline constexpr int kMgSessionEndResult = 0x5E55;

// Keeps the program's modal dialogs in the order their loops nest. When the
// session ends, the innermost one is ended, and each one below it only once
// the loop above it has returned: the toolkit's loops end only in that order,
// and a dialog whose owner went first would be destroyed under its own loop.
// From then on no modal dialog opens; it returns kMgSessionEndResult at once.
class MgSessionEnd final : public wxModalDialogHook {
public:
    MgSessionEnd() { Register(); }

    // The end signal; a second one changes nothing.
    void Begin();
    bool Requested() const { return requested_; }
    // True while a modal loop still runs: the main window must stay.
    bool ModalLoopsLeft() const { return !open_.empty(); }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    void EndInnermost();

    std::vector<wxDialog*> open_;
    bool requested_ = false;
};
