// The about box: the program's picture and icon, the title line with the
// version, the link to the home page, and the player's statistics from the
// settings record with the rating drawn from them. It changes nothing.
#pragma once
#include <wx/dialog.h>
#include <wx/font.h>

#include "runtime/game_interfaces.h"
#include "shell/settings_record.h"

class CMgFrame;
class CMgLinkStatic;
class CMgPicture;
class wxStaticBitmap;
class wxStaticText;

// Control ids of the template.
inline constexpr int kMgAboutOkId = 1;
inline constexpr int kMgAboutCancelId = 2;
inline constexpr int kMgAboutPictureId = 1011;
inline constexpr int kMgAboutTitleId = 1012;
inline constexpr int kMgAboutLinkId = 1013;
inline constexpr int kMgAboutPlayTimeId = 1020;
inline constexpr int kMgAboutClicksId = 1021;
inline constexpr int kMgAboutPointsId = 1022;

class CMgAboutDlg : public wxDialog {
public:
    // Builds the whole dialog from the program's information and the
    // settings; no window is shown yet.
    CMgAboutDlg(wxWindow* owner, const MgGameInfo& info, const MgSettings& settings);

    // Centred over the owner, then modal.
    int ShowModal() override;

    wxFont titleFont;
    wxStaticText* playTimeText = nullptr;
    wxStaticText* clickText = nullptr;
    wxStaticText* pointText = nullptr;
    wxStaticText* titleText = nullptr;
    CMgLinkStatic* homeLink = nullptr;
    CMgPicture* picture = nullptr;
    wxStaticBitmap* icon = nullptr;  // null when the program has no icon 128

private:
    void OnInitDialog(const MgGameInfo& info, const MgSettings& settings);
};

// Command 1006: the about box over the frame, with the system cursor shown
// over the view while it is up.
void MgShowVersion(CMgFrame& frame);
