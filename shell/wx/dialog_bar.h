// The 36-pixel button bar at the top of the main frame: six picture
// buttons for the frame's commands in two groups, etched separators, and
// the maker's logo that opens the home page. When the main window is first
// shown the button pictures fly in from the Start button's place.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <wx/cursor.h>
#include <wx/panel.h>

#include "shell/wx/bar_button.h"
#include "shell/dialog_bar_layout.h"
#include "shell/wx/dialog_bar_logo.h"
#include "shell/fly_in.h"
#include "shell/wx/separator.h"

// Control-bar styles the frame passes to Create.
enum : long {
    CBRS_BORDER_BOTTOM = 0x0800,
    CBRS_ALIGN_TOP = 0x1000,
};

// Opens the home page; replaceable so that tests need no browser.
using MgHomePageOpener = void (*)(const std::string& url);
void MgSetHomePageOpener(MgHomePageOpener opener);
// 1 while an opening of the home page is running.
int32_t MgHomePageOpening();

class CMgDialogBar : public wxPanel {
public:
    CMgDialogBar();
    ~CMgDialogBar() override;

    // 1 on success, 0 when the bar cannot be created.
    int Create(wxWindow* parent, unsigned id, long style);
    // Once, when the main window has been shown.
    void StartFlyIn();

    int32_t FlyInState() const { return flyIn_->word.Load(); }
    // Called on the fly-in's thread before it hands frame `index` on;
    // tests hold the fly-in there. Null: none.
    using FlyInFrameHook = std::function<void(int index)>;
    static void SetFlyInFrameHook(FlyInFrameHook hook);
    // The fly-in's strip is drawn under the buttons: from its first frame
    // until every button has drawn itself after the end.
    bool ShowsFlyInStrip() const { return flyInShowing_; }

    wxCursor handCursor;
    CMgBarLogo* logo = nullptr;
    CMgSeparator* sep2 = nullptr;
    CMgSeparator* sep1 = nullptr;
    CMgBarButton* helpButton = nullptr;
    CMgBarButton* quitButton = nullptr;
    CMgBarButton* versionButton = nullptr;
    CMgBarButton* highScoreButton = nullptr;
    CMgBarButton* resetButton = nullptr;
    CMgBarButton* startButton = nullptr;

private:
    // What the animation thread and the bar share; the thread keeps it
    // alive after the bar has gone. `bar` is touched on the UI thread only.
    struct FlyInShared {
        AnimationStopWord word;
        std::mutex lock;             // guards bar against the thread's posts
        CMgDialogBar* bar = nullptr;  // null once the bar is gone
    };
    static void RunBarAnimation(std::shared_ptr<FlyInShared> shared, int startX,
                                std::array<int, kFlyInPictures> targets, FlyInFrameHook hook);

    std::array<CMgBarButton*, kFlyInPictures> ButtonsInBarOrder() const;
    void CreateChildren();
    void SetButtonPictures();
    void PlaceChildren();
    wxRect StripRect() const;
    void ShowFlyInFrame(const FlyInFrame& frame);
    void EndFlyIn();
    void ButtonDrawnAfterFlyIn(wxWindow* button);

    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnLogoClicked(wxCommandEvent& event);

    std::shared_ptr<FlyInShared> flyIn_;
    long barStyle_ = 0;
    bool flyInShowing_ = false;
    std::vector<wxWindow*> buttonsToDraw_;
    bool flyInPicturesTaken_ = false;
    FlyInFrame flyInFrame_;
    std::array<std::optional<CFlexImage>, kFlyInPictures> flyInPictures_;
};
