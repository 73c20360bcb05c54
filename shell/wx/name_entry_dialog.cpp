#include "shell/wx/name_entry_dialog.h"

#include <algorithm>
#include <cstring>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/resources.h"
#include "shell/cp932.h"
#include "shell/wx/high_score_dialog.h"
#include "shell/high_score_table.h"
#include "shell/name_entry_rules.h"
#include "shell/wx/tip_window.h"

namespace {

constexpr uint32_t kDialogIcon = 154;

// Icon 154 as a bitmap; an empty bitmap when it is missing or damaged.
wxBitmap LoadDialogIcon() {
    const auto bytes = platform::FindResource("ICON", std::to_string(kDialogIcon));
    if (!bytes || bytes->empty()) return wxBitmap();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO)) wxImage::AddHandler(new wxICOHandler);
    wxLogNull quiet;
    wxMemoryInputStream in(bytes->data(), bytes->size());
    wxImage image;
    if (!image.LoadFile(in, wxBITMAP_TYPE_ANY) || !image.IsOk()) return wxBitmap();
    return wxBitmap(image);
}

}  // namespace

CMgNameEntryDlg::CMgNameEntryDlg(wxWindow* owner, MgSettings& settings, const MgGameInfo& info,
                                 const char* scoreText, uint32_t score)
    : owner_(owner), settings_(settings), info_(info) {
    entryIndex = MgInsertScore(settings_, scoreText, score);
}

int CMgNameEntryDlg::RunNameEntry() {
    const int result = ShowModal();
    // The new entry is stored at once, so that a crash or a kill later in
    // the session does not lose it; the save at the window's end still comes.
    if (settings_.loaded) settings_.SaveSettings(info_.gameId.c_str());
    if (result == kMgNameOkRole) {
        CMgHighScoreDlg table(owner_, settings_, info_, entryIndex);
        table.ShowModal();
    }
    return result;
}

int CMgNameEntryDlg::ShowModal() {
    if (!GetHandle()) BuildDialog();
    CentreOnParent();
    return wxDialog::ShowModal();
}

void CMgNameEntryDlg::BuildDialog() {
    Create(owner_, wxID_ANY, wxString::FromUTF8("すごいハイスコア"), wxDefaultPosition,
           wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    SetFont(MgShellFont(9));
    auto at = [this](int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); };
    auto size = [this](int w, int h) { return ConvertDialogToPixels(wxSize(w, h)); };
    SetClientSize(size(183, 73));

    // Tab order is creation order: the icon and statics take no focus.
    new wxStaticBitmap(this, wxID_ANY, LoadDialogIcon(), at(6, 10));
    messageText = new wxStaticText(this, kMgNameMessageId, wxString(), at(30, 10), size(146, 8),
                                   wxST_NO_AUTORESIZE);
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("プレーヤー："), at(31, 28), size(36, 8));
    nameEdit = new wxTextCtrl(this, kMgNameEditId, wxString(), at(70, 26), size(59, 12));
    // The toolkit's field keeps far more of its width for padding than a
    // Windows edit (a 2-pixel edge each side), which cut off the first
    // letter of an eight-character full-width name: widen it so that its
    // text area is the template's.
    const int templateWidth = size(59, 12).x;
    const int width = std::max(templateWidth, nameEdit->GetSizeFromTextSize(templateWidth - 4).x);
    nameEdit->SetSize(wxSize(width, nameEdit->GetSize().y));
    cancelRoleButton = new wxButton(this, kMgNameCancelRole, "OK", at(72, 52), size(50, 14));
    okRoleButton = new wxButton(this, kMgNameOkRole, wxString::FromUTF8("ハイスコア"), at(125, 52),
                                size(50, 14));
    cancelRoleButton->SetDefault();

    if (entryIndex >= 0) {
        const std::string message =
            MgNameEntryMessage(settings_.scores[entryIndex], info_.scoreUnit, entryIndex);
        messageText->SetLabel(wxString::FromUTF8(message));
    }
    messageFont = messageText->GetFont();
    messageFont.SetWeight(wxFONTWEIGHT_BOLD);
    messageText->SetFont(messageFont);

    const std::string_view last(settings_.lastPlayerName,
                                strnlen(settings_.lastPlayerName, sizeof settings_.lastPlayerName));
    if (!last.empty()) {
        nameEdit->ChangeValue(
            wxString::FromUTF8(MgCp932ToUtf8Lossy(MgCp932Prefix(last, kMgPlayerNameMax))));
        nameEdit->SelectAll();
        nameEdit->ShowPosition(nameEdit->GetLastPosition());
    } else {
        EnableButtons(false);
    }
    nameEdit->SetFocus();

    Bind(wxEVT_TEXT, &CMgNameEntryDlg::OnNameChange, this, kMgNameEditId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent& event) { EndModal(event.GetId()); }, kMgNameOkRole);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent& event) { EndModal(event.GetId()); },
        kMgNameCancelRole);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(kMgNameCancelRole); });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        const bool fromField = event.GetEventObject() == nameEdit || FindFocus() == nameEdit;
        if (key == WXK_ESCAPE) {
            EndModal(kMgNameCancelRole);
        } else if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && fromField) {
            // Enter in the field is the default button "OK", when enabled.
            if (cancelRoleButton->IsEnabled()) EndModal(kMgNameCancelRole);
        } else {
            event.Skip();
        }
    });
}

void CMgNameEntryDlg::OnNameChange(wxCommandEvent&) {
    // The field holds at most 16 code page 932 bytes.
    const wxString typed = nameEdit->GetValue();
    const std::string fitted = MgFitPlayerName(typed.utf8_string());
    const wxString shown = wxString::FromUTF8(MgCp932ToUtf8Lossy(fitted));
    if (shown != typed) {
        const long caret = nameEdit->GetInsertionPoint();
        nameEdit->ChangeValue(shown);
        nameEdit->SetInsertionPoint(std::min(caret, nameEdit->GetLastPosition()));
    }
    EnableButtons(!shown.empty());
}

void CMgNameEntryDlg::EnableButtons(bool enable) {
    okRoleButton->Enable(enable);
    cancelRoleButton->Enable(enable);
}

void CMgNameEntryDlg::EndModal(int retCode) {
    if (!IsModal()) return;
    StoreTypedName();
    wxDialog::EndModal(retCode);
}

void CMgNameEntryDlg::StoreTypedName() {
    MgStorePlayerName(settings_, entryIndex, MgFitPlayerName(nameEdit->GetValue().utf8_string()));
}
