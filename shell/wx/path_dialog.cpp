/*
 * Builds the path dialog in dialog units, so its layout follows its font. The edit is filled from
 * path each time the dialog opens, and the text is copied back to path only on OK. Escape and the
 * close box end the dialog with the cancel result.
 */
#include "shell/wx/path_dialog.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "shell/wx/tip_window.h"

namespace {

// These are what ShowModal returns, 1 for OK and 2 for cancel, as the header states; the OK button
// also uses kOkId as its window id.
constexpr int kOkId = 1;
constexpr int kCancelId = 2;

}  // namespace

CMgPathDlg::CMgPathDlg(wxWindow* owner) {
    Create(owner, wxID_ANY, "select path", wxDefaultPosition, wxDefaultSize,
           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    // The font is set before any layout, because ConvertDialogToPixels scales dialog units by the
    // window's font.
    SetFont(MgShellFont(9));
    auto at = [this](int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); };
    auto size = [this](int w, int h) { return ConvertDialogToPixels(wxSize(w, h)); };
    SetClientSize(size(187, 61));
    new wxStaticText(this, wxID_ANY, "ranking cgi path(&P) :", at(7, 7), size(60, 8));
    pathEdit = new wxTextCtrl(this, kMgPathEditId, wxString(), at(7, 19), size(173, 12));
    auto* ok = new wxButton(this, kOkId, "OK", at(130, 40), size(50, 14));
    ok->SetDefault();

    Bind(wxEVT_BUTTON, &CMgPathDlg::OnOk, this, kOkId);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(kCancelId); });
    // The char hook sees keys before the focused control does. Return from the field calls OnOk
    // directly, and any other key is skipped on to normal handling.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        const bool fromField = event.GetEventObject() == pathEdit || FindFocus() == pathEdit;
        if (key == WXK_ESCAPE) {
            EndModal(kCancelId);
        } else if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && fromField) {
            wxCommandEvent click(wxEVT_BUTTON, kOkId);
            OnOk(click);
        } else {
            event.Skip();
        }
    });
}

int CMgPathDlg::ShowModal() {
    CentreOnParent();
    // ChangeValue fills the edit without sending a text event, and the old typing is replaced each
    // time the dialog opens.
    pathEdit->ChangeValue(wxString::FromUTF8(path));
    return wxDialog::ShowModal();
}

void CMgPathDlg::OnOk(wxCommandEvent&) {
    // This is the only place path is written, so after a cancel it keeps its earlier value.
    path = pathEdit->GetValue().utf8_string();
    EndModal(kOkId);
}
