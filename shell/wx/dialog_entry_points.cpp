#include "shell/wx/dialog_entry_points.h"

#include <wx/window.h>

#include "shell/wx/frame.h"
#include "shell/wx/high_score_dialog.h"
#include "shell/wx/name_entry_dialog.h"
#include "shell/wx/view.h"

namespace {

// The system cursor over the view while a modal dialog is up; the game's
// ticks stop by themselves, since the dialog's own loop runs meanwhile.
class ShownCursor {
public:
    explicit ShownCursor(CMgFrame& frame) : view_(frame.view) {
        if (view_) view_->Target().ShowCursor(true);
    }
    ~ShownCursor() {
        if (view_) view_->Target().ShowCursor(false);
    }
    ShownCursor(const ShownCursor&) = delete;
    ShownCursor& operator=(const ShownCursor&) = delete;

private:
    CMgView* view_;
};

// Ends any capture a control holds, so that the dialog gets the mouse.
void ReleaseCaptures() {
    for (int i = 0; i < 8; ++i) {
        wxWindow* holder = wxWindow::GetCapture();
        if (!holder) break;
        holder->ReleaseMouse();
    }
}

}  // namespace

void MgShowHighScoreTable(CMgFrame& frame) {
    CMgHighScoreDlg table(&frame, frame.settings, frame.gameInfo, -1);
    ShownCursor cursor(frame);
    table.ShowModal();
}

void MgRunNameEntry(CMgFrame& frame) {
    CMgNameEntryDlg entry(&frame, frame.settings, frame.gameInfo, frame.pendingScoreText.c_str(),
                          static_cast<uint32_t>(frame.pendingScore));
    if (entry.entryIndex < 0) return;
    ReleaseCaptures();
    ShownCursor cursor(frame);
    entry.RunNameEntry();
}
