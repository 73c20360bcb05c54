/*
 * Builds the about box by hand at dialog-unit positions and fills it from the game info, the game
 * descriptor, the string table and the settings statistics. MgShowVersion shows it modally and
 * shows the view's system cursor around that call.
 */
#include "shell/wx/about_dialog.h"

#include <algorithm>
#include <string>

#include <wx/button.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "platform/resources.h"
#include "runtime/game_descriptor.h"
#include "shell/about_rules.h"
#include "shell/wx/frame.h"
#include "shell/wx/high_score_dialog.h"
#include "shell/wx/link_static.h"
#include "shell/string_table.h"
#include "shell/wx/tip_window.h"
#include "shell/wx/view.h"

namespace {

// Pixel size of the blank picture used when bitmap 149 cannot be loaded.
constexpr int kPictureWidth = 328;
constexpr int kPictureHeight = 120;

// Uses the explicit length, so views from the string table need no terminator.
wxString Utf8(std::string_view text) { return wxString::FromUTF8(text.data(), text.size()); }

// Bitmap 149; a missing or damaged one leaves the frame empty at its size.
wxBitmap LoadAboutPicture() {
    if (const auto bytes = platform::FindResource("BITMAP", "149"); bytes && !bytes->empty()) {
        // Silences the toolkit's error messages while damaged data is decoded.
        wxLogNull quiet;
        wxMemoryInputStream in(bytes->data(), bytes->size());
        wxImage image;
        if (image.LoadFile(in, wxBITMAP_TYPE_BMP) && image.IsOk()) return wxBitmap(image, 24);
    }
    wxImage blank(kPictureWidth, kPictureHeight, true);
    return wxBitmap(blank, 24);
}

// Icon 128, stored as a PNG; an empty bitmap when the program has none.
wxBitmap LoadProgramIcon() {
    const auto bytes = platform::FindResource("ICON", "128");
    if (!bytes || bytes->empty()) return wxBitmap();
    // The PNG handler is registered only when absent, so repeated dialogs add no duplicates.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxLogNull quiet;
    wxMemoryInputStream in(bytes->data(), bytes->size());
    wxImage image;
    if (!image.LoadFile(in, wxBITMAP_TYPE_PNG) || !image.IsOk()) return wxBitmap();
    return wxBitmap(image);
}

}  // namespace

CMgAboutDlg::CMgAboutDlg(wxWindow* owner, const MgGameInfo& info, const MgSettings& settings) {
    Create(owner, wxID_ANY, wxString::FromUTF8("バージョン情報"), wxDefaultPosition,
           wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    SetFont(MgShellFont(9));
    // Dialog units depend on the current font, so the font must be set before any of these
    // conversions.
    auto at = [this](int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); };
    auto size = [this](int w, int h) { return ConvertDialogToPixels(wxSize(w, h)); };
    SetClientSize(size(199, 239));

    // Tab order is creation order, as in the template.
    auto* ok = new wxButton(this, kMgAboutOkId, "OK", at(74, 217), size(50, 14));
    // Enter presses OK.
    ok->SetDefault();
    picture = new CMgPicture(this, kMgAboutPictureId, at(5, 8));
    picture->SetImage(LoadAboutPicture());
    titleText = new wxStaticText(this, kMgAboutTitleId, wxString(), at(41, 101), size(134, 8),
                                 wxST_NO_AUTORESIZE);
    homeLink = new CMgLinkStatic;
    // The blank label is replaced by the address in OnInitDialog.
    homeLink->Create(this, kMgAboutLinkId, " ", at(41, 112), size(83, 8));
    if (const wxBitmap programIcon = LoadProgramIcon(); programIcon.IsOk())
        icon = new wxStaticBitmap(this, wxID_ANY, programIcon, at(16, 100));
    auto label = [&](const char* text, int x, int y, int w) {
        // A face wider than the template's keeps the whole label.
        auto* l = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(text), at(x, y), size(w, 8));
        const wxSize best = l->GetBestSize();
        // Width is the larger of the template width and the text's best width, so a label grows
        // but never shrinks.
        l->SetSize(std::max(l->GetSize().x, best.x), l->GetSize().y);
    };
    auto value = [&](int id, int x, int y) {
        // Fixed width and no auto-resize keep the right-aligned numbers in one column after
        // SetLabel.
        return new wxStaticText(this, id, wxString(), at(x, y), size(61, 8),
                                wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    };
    label("総プレイ時間：", 19, 162, 42);
    label("総クリック回数：", 19, 177, 46);
    clickText = value(kMgAboutClicksId, 68, 177);
    playTimeText = value(kMgAboutPlayTimeId, 68, 162);
    label("（ゲーム中のみ）", 135, 162, 48);
    label("（左右合計）", 135, 177, 34);
    new wxStaticBox(this, wxID_ANY, wxString(), at(8, 153), size(183, 56));
    label("ペンモポイント：", 19, 193, 46);
    label("（100点満点中）", 135, 193, 50);
    pointText = value(kMgAboutPointsId, 68, 193);

    // Runs after every control exists, because it writes into the title, the link and the three
    // value fields.
    OnInitDialog(info, settings);

    // OK ends with id 1; closing the window or pressing Esc ends with id 2. Other keys are skipped
    // on to normal handling.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(kMgAboutOkId); }, kMgAboutOkId);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(kMgAboutCancelId); });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE) {
            EndModal(kMgAboutCancelId);
        } else {
            event.Skip();
        }
    });
}

void CMgAboutDlg::OnInitDialog(const MgGameInfo& info, const MgSettings& settings) {
    // No space is added: title "X" with version "1.0" reads "X Version1.0".
    titleText->SetLabel(Utf8(info.title + " Version" + info.version));
    // Only the title gets the bold copy of its font.
    titleFont = titleText->GetFont();
    titleFont.SetWeight(wxFONTWEIGHT_BOLD);
    titleText->SetFont(titleFont);

    // The program's own link where it has one, else the maker's.
    const MgGameDescriptor& game = wzGame();
    // A non-null descriptor text wins over the table. Both strings are copied into std::string so
    // c_str stays valid for SetLink.
    const std::string tip(game.homePageTip ? std::string_view(game.homePageTip)
                                           : MgLoadString(IDS_HOME_PAGE_TIP));
    const std::string address(game.homePage ? std::string_view(game.homePage)
                                            : MgLoadString(IDS_HOME_PAGE));
    // Visited looks like unvisited here.
    homeLink->SetColors(0xFF1010, 0xFF1010, 0x1010FF);
    homeLink->SetLabel(Utf8(address));
    homeLink->SetLink(address.c_str(), tip.c_str());

    playTimeText->SetLabel(Utf8(MgPlayTimeText(settings.totalPlayMs)));
    clickText->SetLabel(Utf8(MgClickText(settings.totalClicks)));
    // The points are derived from the same two totals shown above them.
    pointText->SetLabel(Utf8(MgPointText(MgPenmoPoints(settings.totalClicks, settings.totalPlayMs))));
}

int CMgAboutDlg::ShowModal() {
    // Centred just before showing, so the final size and the owner's current place are used.
    CentreOnParent();
    return wxDialog::ShowModal();
}

void MgShowVersion(CMgFrame& frame) {
    // The dialog lives on the stack and is destroyed when this function returns.
    CMgAboutDlg about(&frame, frame.gameInfo, frame.settings);
    CMgView* view = frame.view;
    if (view) view->Target().ShowCursor(true);
    about.ShowModal();
    // Hidden again however the box was closed; with no view, the cursor is not touched.
    if (view) view->Target().ShowCursor(false);
}
