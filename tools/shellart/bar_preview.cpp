// A frame with the button bar, for looking at it under Xvfb: plays the
// fly-in, enables the buttons as in the Idle state, then optionally moves
// the pointer over one button so that its tooltip shows.
//
//   shell_bar_preview [--width N] [--hover INDEX]
// prints "ready" when the fly-in has ended and "tip" when the tooltip is up.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "shell/dialog_bar.h"
#include "shell/posted_message.h"
#include "shell/tip_window.h"

namespace {

class PreviewFrame : public wxFrame {
public:
    PreviewFrame(int width, int hover)
        : wxFrame(nullptr, wxID_ANY, "bar preview", wxPoint(20, 20), wxDefaultSize,
                  wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX),
          hover_(hover) {
        SetClientSize(width, kBarHeight + 300);
        bar_.Create(this, 100, CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM);
        bar_.SetSize(0, 0, width, kBarHeight);
        // The game view's place; with a second child the frame no longer
        // stretches the bar over its whole client area.
        auto* view = new wxWindow(this, wxID_ANY, wxPoint(0, kBarHeight), wxSize(width, 300));
        view->SetBackgroundColour(wxColour(48, 56, 72));
        for (CMgBarButton* b : {bar_.startButton, bar_.resetButton, bar_.highScoreButton,
                                bar_.helpButton, bar_.versionButton})
            b->Disable();
        Bind(EVT_POSTED_MESSAGE, &PreviewFrame::OnPosted, this);
        Bind(wxEVT_BUTTON, [](wxCommandEvent& e) { std::printf("command %d\n", e.GetId()); });
        Bind(wxEVT_TIMER, &PreviewFrame::OnTimer, this);
    }

    void Start() { bar_.StartFlyIn(); }

private:
    void OnPosted(PostedMessageEvent& e) {
        if (e.Message() != MGM_BAR_READY) return;
        for (CMgBarButton* b :
             {bar_.startButton, bar_.highScoreButton, bar_.helpButton, bar_.versionButton})
            b->Enable();
        std::printf("ready\n");
        std::fflush(stdout);
        if (hover_ >= 0) {
            timer_.SetOwner(this);
            timer_.Start(100);
        }
    }

    void OnTimer(wxTimerEvent&) {
        CMgBarButton* buttons[] = {bar_.startButton, bar_.resetButton, bar_.highScoreButton,
                                   bar_.helpButton, bar_.versionButton, bar_.quitButton};
        CMgBarButton* target = buttons[hover_ % 6];
        if (!moved_) {
            target->WarpPointer(17, 20);
            moved_ = true;
            return;
        }
        if (theTipWnd.Window() && theTipWnd.Window()->IsShown()) {
            std::printf("tip %s\n", theTipWnd.Text().utf8_str().data());
            std::fflush(stdout);
            timer_.Stop();
        }
    }

    CMgDialogBar bar_;
    wxTimer timer_;
    int hover_;
    bool moved_ = false;
};

class PreviewApp : public wxApp {
public:
    bool OnInit() override {
        int width = 400, hover = -1;
        for (int i = 1; i + 1 < argc; i += 2) {
            if (argv[i] == "--width") width = std::atoi(argv[i + 1].utf8_str());
            if (argv[i] == "--hover") hover = std::atoi(argv[i + 1].utf8_str());
        }
        auto* frame = new PreviewFrame(width, hover);
        frame->Show();
        frame->Raise();
        frame->CallAfter([frame] { frame->Start(); });
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(PreviewApp);

int main(int argc, char** argv) { return wxEntry(argc, argv); }
