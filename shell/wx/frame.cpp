#include "shell/wx/frame.h"

#include <chrono>

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/event.h>
#include <wx/icon.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "platform/clock.h"
#include "platform/resources.h"
#include "platform/wx/wx_key_state.h"
#include "platform/wx/x11_window.h"
#include "shell/wx/about_dialog.h"
#include "shell/accelerators.h"
#include "shell/wx/dialog_bar.h"
#include "shell/wx/dialog_entry_points.h"
#include "shell/help_page.h"
#include "shell/wx/desktop_opener.h"
#include "shell/wx/message_box.h"
#include "shell/wx/opening_dialog.h"
#include "shell/wx/posted_message.h"
#include "shell/wx/settings_storage.h"
#include "shell/wx/view.h"

namespace {

// How long the window manager is given to say what frame it will add.
constexpr std::chrono::milliseconds kFrameExtentsWait{500};

CMgFrame::DocumentOpener& HelpOpener() {
    static CMgFrame::DocumentOpener opener = [](const std::string& path) {
        MgOpenUrlWithDesktop(path);
    };
    return opener;
}

CMgFrame::ErrorBox& MissingHelpBox() {
    static CMgFrame::ErrorBox box = [](wxWindow* owner, const wxString& text, const wxString& caption) {
        MgShowMessageBox(owner, text, caption, wxOK | wxICON_ERROR);
    };
    return box;
}

// ForceQuit's way to the main window: after the runtime's call that failed
// has returned, since destroying the window releases the runtime that the
// failing step is still using.
void DestroyMainWindow() {
    IMgHost* host = wzGetHost();
    if (!host) return;
    wxWeakRef<CMgFrame> frame(static_cast<CMgFrame*>(host));
    frame->CallAfter([frame] {
        if (frame) frame->Destroy();
    });
}

wxAcceleratorTable MakeAcceleratorTable() {
    std::vector<wxAcceleratorEntry> entries;
    for (const MgAccelerator& a : MgAcceleratorTable()) {
        if (auto key = platform::WxKeyCodeForVirtualKey(a.virtualKey))
            entries.emplace_back(wxACCEL_NORMAL, *key, a.command);
    }
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}

// Icon 128 in the sizes a desktop shows: 32 pixels under its own name, 16
// and 48 beside it, each stored as a PNG like the shell's other icons. A
// size that is absent or damaged is left out, silently.
wxIconBundle ProgramIcons() {
    wxIconBundle icons;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxLogNull quiet;
    for (const char* name : {"128-16", "128", "128-48"}) {
        const auto data = platform::FindResource("ICON", name);
        if (!data) continue;
        wxMemoryInputStream stream(data->data(), data->size());
        wxImage image;
        if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG)) continue;
        wxIcon icon;
        icon.CopyFromBitmap(wxBitmap(image));
        if (icon.IsOk()) icons.AddIcon(icon);
    }
    return icons;
}

constexpr int kCommands[] = {ID_GAME_START,   ID_GAME_RESET, ID_SHOW_HIGHSCORE,
                             ID_SHOW_VERSION, ID_APP_QUIT,   ID_SHOW_HELP};

}  // namespace

// The state machine's calls back into the frame and its game module.
class CMgFrame::StateHooks final : public MgGameStateHooks {
public:
    explicit StateHooks(CMgFrame& frame) : frame_(frame) {}
    void UpdateButtons() override { frame_.UpdateButtons(); }
    void GameOnStart() override {
        if (frame_.game) frame_.game->OnStart();
    }
    void GamePause(int32_t paused) override {
        if (frame_.game) frame_.game->Pause(paused);
    }
    void GameOnStop() override {
        if (frame_.game) frame_.game->OnStop();
    }

private:
    CMgFrame& frame_;
};

CMgFrame::CMgFrame(GameFactory factory) {
    game.reset(factory ? factory() : nullptr);
    if (game) game->GetInfo(&gameInfo);
    stateRecord.gameState = Starting;
    wzSetMainWindow(this, DestroyMainWindow);
}

CMgFrame::~CMgFrame() {
    // The children go first: the view still reaches the game module.
    DestroyChildren();
    if (wzGetHost() == this) wzSetMainWindow(nullptr, nullptr);
    game.reset();
}

void CMgFrame::SetHelpActions(DocumentOpener opener, ErrorBox missing) {
    HelpOpener() = std::move(opener);
    MissingHelpBox() = std::move(missing);
}

bool CMgFrame::CreateWindow() {
    // Caption, system menu and minimise box: no sizing border, no maximise.
    if (!wxFrame::Create(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                         wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX))
        return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (const wxIconBundle icons = ProgramIcons(); !icons.IsEmpty()) SetIcons(icons);

    view = new CMgView(*this);
    if (!view->Create(this, wxID_ANY)) return false;
    dialogBar = new CMgDialogBar;
    if (!dialogBar->Create(this, kMgBarId, CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)) return false;

    Bind(wxEVT_SIZE, &CMgFrame::OnSize, this);
    for (int command : kCommands) {
        Bind(wxEVT_MENU, &CMgFrame::OnCommand, this, command);
        Bind(wxEVT_BUTTON, &CMgFrame::OnCommand, this, command);
        if (command != ID_APP_QUIT) Bind(wxEVT_UPDATE_UI, &CMgFrame::OnUpdateCommand, this, command);
    }
    Bind(EVT_POSTED_MESSAGE, &CMgFrame::OnPostedMessage, this);
    Bind(wxEVT_SET_FOCUS, &CMgFrame::OnSetFocus, this);
    Bind(wxEVT_ACTIVATE, &CMgFrame::OnActivate, this);
    Bind(wxEVT_PALETTE_CHANGED, &CMgFrame::OnPaletteChanged, this);
    Bind(wxEVT_QUERY_NEW_PALETTE, &CMgFrame::OnQueryNewPalette, this);

    UpdateButtons();
    return true;
}

int CMgFrame::ShowMainWindow() {
    if (!game) return 0;
    settings.LoadSettings(gameInfo.gameId.c_str());

    // The client area is the field plus the bar. The stored place is
    // relative to the work area, as the placement reports it on the way out.
    SetClientSize(gameInfo.width, gameInfo.height + kMgBarHeight);
    const wxSize fixed = GetSize();
    SetMinSize(fixed);
    SetMaxSize(fixed);
    const MgWorkArea area = MgGetWorkArea();
    Move(area.left + settings.windowLeft, area.top + settings.windowTop);
    SetTitle(wxString::FromUTF8(gameInfo.title));
    {
        // The transition over the place where the still hidden window opens.
        const wxRect at = OutlineOnScreen();
        CMgOpeningDlg opening(platform::Rect{at.x, at.y, at.x + at.width, at.y + at.height});
        opening.ShowModal();
    }

    if (dialogBar->startButton) dialogBar->startButton->Hide();
    Show();
    RedrawNow();
    dialogBar->StartFlyIn();
    return 1;
}

wxRect CMgFrame::OutlineOnScreen() {
    // While the window is hidden the toolkit may not know the frame the
    // window manager will add; the manager is asked, a fraction of a second
    // at most. The frame's corner stands where the window was moved to.
    const wxRect client(GetPosition(), GetClientSize());
    if (const auto frame = platform::RequestFrameExtents(this, client, kFrameExtentsWait)) {
        return wxRect(client.GetPosition(),
                      wxSize(frame->left + client.width + frame->right,
                             frame->top + client.height + frame->bottom));
    }
    return GetRect();
}

bool CMgFrame::Destroy() {
    if (!windowGone_) {
        windowGone_ = true;
        OnDestroy();
        // The toolkit deletes the window at idle time, and after a paint
        // the loop goes idle only with the next idle message: the program
        // ends now, as it does when its main window is destroyed.
        if (wxTheApp && wxTheApp->GetTopWindow() == this) wxTheApp->ExitMainLoop();
    }
    return wxFrame::Destroy();
}

void CMgFrame::OnDestroy() {
    if (gameReady && game) game->Exit();
    if (settings.loaded) {
        const MgWorkArea area = MgGetWorkArea();
        const wxPoint at = GetPosition();
        settings.windowLeft = at.x - area.left;
        settings.windowTop = at.y - area.top;
        settings.SaveSettings(gameInfo.gameId.c_str());
    }
}

platform::WindowHandle CMgFrame::GetViewWindow() {
    return view ? view->Target().Handle() : nullptr;
}

void CMgFrame::SetGameState(int32_t state) {
    StateHooks hooks(*this);
    MgApplyGameStateRequest(stateRecord, state, platform::GetTickCount(), settings.totalPlayMs, hooks);
}

void CMgFrame::SubmitScore(const char* scoreText, int32_t score) {
    pendingScoreText = scoreText ? scoreText : "";
    pendingScore = score;
    PostWindowMessage(GetEventHandler(), MGM_SCORE);
}

void CMgFrame::UpdateButtons() {
    if (!dialogBar) return;
    const MgButtonStates on = MgButtonsForState(stateRecord.gameState);
    const std::pair<wxWindow*, bool> buttons[] = {
        {dialogBar->startButton, on.start},         {dialogBar->resetButton, on.reset},
        {dialogBar->highScoreButton, on.highScore}, {dialogBar->helpButton, on.help},
        {dialogBar->versionButton, on.version},
    };
    for (const auto& [button, enabled] : buttons) {
        if (!button) continue;
        button->Enable(enabled);
        button->Refresh(false);
        button->Update();
    }
}

void CMgFrame::ViewDestroyed(CMgView* gone) {
    if (view == gone) view = nullptr;
}

void CMgFrame::OnSize(wxSizeEvent&) {
    const wxSize client = GetClientSize();
    if (dialogBar) dialogBar->SetSize(0, 0, client.x, kMgBarHeight);
    if (view) view->SetSize(0, kMgBarHeight, client.x, std::max(0, client.y - kMgBarHeight));
}

void CMgFrame::OnCommand(wxCommandEvent& event) { RunCommand(event.GetId()); }

void CMgFrame::RunCommand(int command) {
    // Keys reach here without the toolkit asking the update rules first.
    if (!MgCommandEnabled(command, stateRecord.gameState)) return;
    switch (command) {
    case ID_APP_QUIT:
        Destroy();
        break;
    case ID_GAME_START:
        SetGameState(Playing);
        break;
    case ID_GAME_RESET:
        if (stateRecord.gameState == Paused && game) game->Pause(0);
        SetGameState(Idle);
        break;
    case ID_SHOW_HIGHSCORE:
        MgShowHighScoreTable(*this);
        break;
    case ID_SHOW_VERSION:
        MgShowVersion(*this);
        break;
    case ID_SHOW_HELP:
        OnShowHelp();
        break;
    default:
        break;
    }
}

void CMgFrame::OnUpdateCommand(wxUpdateUIEvent& event) {
    event.Enable(MgCommandEnabled(event.GetId(), stateRecord.gameState));
}

void CMgFrame::OnPostedMessage(PostedMessageEvent& event) {
    if (event.Message() == MGM_BAR_READY) {
        OnBarReady();
    } else if (event.Message() == MGM_SCORE) {
        MgRunNameEntry(*this);
    } else {
        event.Skip();
    }
}

void CMgFrame::OnBarReady() {
    if (windowGone_ || gameReady || !game) return;
    RedrawNow();
    if (game->Init() != 0) {
        // The runtime's fatal-error path may have destroyed us already.
        if (!windowGone_) Destroy();
        return;
    }
    if (view) {
        // A window that already had the focus before the start (a window
        // manager's, or one shown after the transition) gets no new focus
        // event from SetFocus, and the view's start work hangs on it.
        if (wxWindow::FindFocus() == view) {
            wxFocusEvent again(wxEVT_SET_FOCUS, view->GetId());
            again.SetEventObject(view);
            view->GetEventHandler()->ProcessEvent(again);
        } else {
            view->SetFocus();
        }
    }
    SetAcceleratorTable(MakeAcceleratorTable());
    gameReady = 1;
}

void CMgFrame::OnShowHelp() {
    const std::string program = MgProgramPath();
    if (program.empty()) return;
    const std::string page = MgHelpPagePath(program);
    if (MgFileExists(page)) {
        HelpOpener()(page);
    } else {
        MissingHelpBox()(this, wxString::FromUTF8("ヘルプファイルが見つかりません。"),
                         wxString::FromUTF8(gameInfo.title));
    }
}

void CMgFrame::OnSetFocus(wxFocusEvent&) {
    if (view) view->SetFocus();
}

void CMgFrame::OnActivate(wxActivateEvent& event) {
    event.Skip();
    appActive = event.GetActive() ? 1 : 0;
}

int32_t CMgFrame::ForwardToGame(uint32_t message, uintptr_t wParam) {
    if (!game) return 0;
    platform::WindowMessage msg;
    msg.window = static_cast<wxWindow*>(this);
    msg.message = message;
    msg.wParam = wParam;
    msg.time = platform::GetTickCount();
    const wxPoint pointer = wxGetMousePosition();
    msg.point = platform::Point{pointer.x, pointer.y};
    return game->OnMessage(&msg);
}

void CMgFrame::OnPaletteChanged(wxPaletteChangedEvent& event) {
    ForwardToGame(platform::WM_PALETTECHANGED,
                  reinterpret_cast<uintptr_t>(static_cast<void*>(event.GetChangedWindow())));
}

void CMgFrame::OnQueryNewPalette(wxQueryNewPaletteEvent& event) {
    if (ForwardToGame(platform::WM_QUERYNEWPALETTE, 0) != 0) {
        event.SetPaletteRealized(true);
    } else {
        event.Skip();
    }
}

void CMgFrame::RedrawNow() {
    Refresh(false);
    Update();
}
