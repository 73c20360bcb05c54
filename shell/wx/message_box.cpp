/*
 * Shows the toolkit's generic message dialog modally, so that its icon appears.
 */
#include "shell/wx/message_box.h"

#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>

void MgShowMessageBox(wxWindow* owner, const wxString& text, const wxString& caption, long style) {
    wxGenericMessageDialog box(owner, text, caption, style);
    box.ShowModal();
}
