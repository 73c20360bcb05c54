// The name entry: asks the player for a name when a score entered the
// top-10 table. Its button "OK" carries the cancel role and "ハイスコア"
// the OK role, which opens the table with the new row highlighted; the
// typed name is stored however the dialog ends.
#pragma once
#include <cstdint>

#include <wx/dialog.h>
#include <wx/font.h>

#include "runtime/game_interfaces.h"
#include "shell/settings_record.h"

class wxButton;
class wxStaticText;
class wxTextCtrl;

// Control ids and results of the template.
inline constexpr int kMgNameEditId = 1018;
inline constexpr int kMgNameMessageId = 1019;
inline constexpr int kMgNameOkRole = 1;      // "ハイスコア"
inline constexpr int kMgNameCancelRole = 2;  // "OK"

class CMgNameEntryDlg : public wxDialog {
public:
    // Inserts the score (CP932 text and its value) into the table; no
    // window yet.
    CMgNameEntryDlg(wxWindow* owner, MgSettings& settings, const MgGameInfo& info,
                    const char* scoreText, uint32_t score);

    // The dialog modally, then the settings stored; after the OK role the
    // high-score table modally.
    // Returns the dialog's result.
    int RunNameEntry();
    // Builds the dialog, centres it over the owner and runs it.
    int ShowModal() override;
    // Every way the dialog ends stores the typed name first.
    void EndModal(int retCode) override;

    int32_t entryIndex = -1;
    wxFont messageFont;
    wxTextCtrl* nameEdit = nullptr;
    wxStaticText* messageText = nullptr;
    wxButton* okRoleButton = nullptr;
    wxButton* cancelRoleButton = nullptr;

private:
    void BuildDialog();
    void OnNameChange(wxCommandEvent& event);
    void EnableButtons(bool enable);
    void StoreTypedName();

    wxWindow* owner_;
    MgSettings& settings_;
    const MgGameInfo& info_;
};
