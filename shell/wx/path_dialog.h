// The dialog that asks for another ranking CGI path: one edit and OK; Esc
// and the close box cancel.
#pragma once
#include <string>

#include <wx/dialog.h>

class wxTextCtrl;

inline constexpr int kMgPathEditId = 1023;

class CMgPathDlg : public wxDialog {
public:
    explicit CMgPathDlg(wxWindow* owner);

    // Centred over the owner; 1 for OK (path then holds the typed text,
    // UTF-8), 2 for cancel.
    int ShowModal() override;

    std::string path;
    wxTextCtrl* pathEdit = nullptr;

private:
    void OnOk(wxCommandEvent& event);
};
