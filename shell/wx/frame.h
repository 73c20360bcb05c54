// The program's one top-level window: the button bar on top, the game view
// below. It owns the game module and the settings record, implements the
// host interface with the game state machine, routes the six commands and
// saves the settings when it is destroyed.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <wx/frame.h>

#include "runtime/game_interfaces.h"
#include "shell/game_state_machine.h"
#include "shell/settings_record.h"

class CMgDialogBar;
class CMgView;
class PostedMessageEvent;
class wxPaletteChangedEvent;
class wxQueryNewPaletteEvent;

// The bar's control id (the view needs none: wx lays nothing out by id).
inline constexpr int kMgBarId = 100;
// Height of the bar above the field.
inline constexpr int kMgBarHeight = 36;

class CMgFrame : public wxFrame, public IMgHost {
public:
    using GameFactory = CMgGameBase* (*)();

    // Creates the game module through factory and takes its information;
    // no window yet.
    explicit CMgFrame(GameFactory factory);
    ~CMgFrame() override;

    // The hidden window with its view and bar; false when any of them
    // cannot be created.
    bool CreateWindow();
    // Settings, size, place and caption, then shown and the bar's fly-in
    // started: 1, or 0 when there is no game object.
    int ShowMainWindow();
    // The window's screen rectangle with the frame that the window manager
    // puts around it, also while it is still hidden.
    wxRect OutlineOnScreen();
    // Every way the window goes ends here: Exit and the settings first.
    bool Destroy() override;
    // True once the window's destruction has begun.
    bool WindowGone() const { return windowGone_; }

    platform::WindowHandle GetViewWindow() override;
    void SetGameState(int32_t state) override;
    int32_t GetGameState() override { return stateRecord.gameState; }
    void SubmitScore(const char* scoreText, int32_t score) override;
    void SetFrameInterval(int32_t ms) override { gameInfo.frameInterval = ms; }
    int32_t GetFrameInterval() override { return gameInfo.frameInterval; }

    // Enables the bar's buttons for the state and redraws them at once.
    void UpdateButtons();
    // Called by the view when it goes away.
    void ViewDestroyed(CMgView* gone);

    // How Help opens the page and reports a missing one; tests replace them.
    using DocumentOpener = std::function<void(const std::string& path)>;
    using ErrorBox = std::function<void(wxWindow* owner, const wxString& text, const wxString& caption)>;
    static void SetHelpActions(DocumentOpener opener, ErrorBox missing);

    int32_t gameReady = 0;
    MgGameStateRecord stateRecord;
    CMgView* view = nullptr;
    std::unique_ptr<CMgGameBase> game;
    CMgDialogBar* dialogBar = nullptr;
    MgSettings settings;
    MgGameInfo gameInfo;
    std::string pendingScoreText;
    int32_t pendingScore = 0;
    int32_t appActive = 0;

private:
    class StateHooks;

    void RunCommand(int command);
    void OnSize(wxSizeEvent& event);
    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void OnPostedMessage(PostedMessageEvent& event);
    void OnBarReady();
    void OnShowHelp();
    void OnDestroy();
    void OnSetFocus(wxFocusEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnPaletteChanged(wxPaletteChangedEvent& event);
    void OnQueryNewPalette(wxQueryNewPaletteEvent& event);
    int32_t ForwardToGame(uint32_t message, uintptr_t wParam);
    void RedrawNow();

    bool windowGone_ = false;
};
