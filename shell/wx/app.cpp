#include "shell/wx/app.h"

#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/window.h>

#include "platform/clock.h"
#include "platform/wx/gtk_desktop.h"
#include "platform/wx/session_signals.h"
#include "platform/wx/wx_key_state.h"
#include "platform/wx/x11_window.h"
#include "shell/wx/frame.h"
#include "shell/wx/message_sorter.h"
#include "shell/wx/settings_storage.h"
#include "shell/wx/view.h"

namespace {

// The guard's view of the frame's X11 window.
class FrameInstanceWindow final : public MgInstanceWindow {
public:
    explicit FrameInstanceWindow(CMgFrame& frame) : frame_(frame) {}
    uint32_t NativeWindowId() override { return platform::X11WindowIdOf(&frame_); }
    void BringForward(uint32_t windowId) override { platform::BringX11WindowForward(windowId); }

private:
    CMgFrame& frame_;
};

}  // namespace

void CMgApp::OnEndSignal(int) {
    if (auto* app = dynamic_cast<CMgApp*>(wxTheApp)) app->sessionEnd_.Begin();
}

bool CMgApp::CloseForSessionEnd() {
    if (!sessionEnd_.Requested() || endHandled_ || sessionEnd_.ModalLoopsLeft()) return false;
    endHandled_ = true;
    if (CMgFrame* frame = LiveFrame()) {
        frame->Close(true);
    } else {
        quitRequested_ = true;
    }
    return true;
}

bool CMgApp::OnInit() {
    platform::InstallWxKeyStateProvider();
    // From here on a session's end is taken in the loops, which save
    // whatever was loaded by then.
    platform::HandleSessionEndSignals(*this, &CMgApp::OnEndSignal);

    auto* frame = new CMgFrame(wzCreateGame);
    frame_ = frame;
    SetTopWindow(frame);
    MgOpenProfile(frame->gameInfo.title);

    bool run = false;
    if (frame->CreateWindow()) {
        FrameInstanceWindow window(*frame);
        if (instanceGuard.AcquireSingleInstance(frame->gameInfo.gameId.c_str(), window, 1) == 1)
            run = frame->ShowMainWindow() == 1;
    }
    if (!run) {
        // Nothing was loaded, so nothing is saved on the way out.
        frame->Destroy();
        frame_.Release();
    }
    return run;
}

CMgFrame* CMgApp::LiveFrame() const {
    CMgFrame* frame = frame_.get();
    return frame && !frame->WindowGone() && GetTopWindow() == frame ? frame : nullptr;
}

void CMgApp::ExitMainLoop() {
    quitRequested_ = true;
}

void CMgApp::TickCheck() {
    CMgFrame* frame = LiveFrame();
    const uint32_t interval = frame ? static_cast<uint32_t>(frame->gameInfo.frameInterval) : 0;
    // Measured as a difference, so the check survives the timer's wrap.
    if (platform::TimeGetTime() - lastTick_ <= interval) return;
    lastTick_ = platform::TimeGetTime();
    if (!frame || !frame->gameReady || !frame->game) return;
    if (frame->game->Tick(1) == 0) {
        // The runtime's fatal-error path may already have destroyed it.
        if (CMgFrame* still = LiveFrame()) still->Destroy();
    }
}

int CMgApp::OnIdle(int count) {
    bool more = false;
    if (count < 2) {
        // Count 0 and 1: the framework's idle work (pending events, command
        // updates of the frame and its bar, deferred deletions).
        ProcessPendingEvents();
        more = ProcessIdle();
    }
    if (more || count != 2) return 1;
    if (CMgFrame* frame = LiveFrame();
        frame && frame->appActive && !wxWindow::FindFocus() && frame->view)
        frame->view->SetFocus();
    return 0;
}

int CMgApp::OnRun() {
    // The framework's own OnRun would switch this on when its loop starts.
    SetExitOnFrameDelete(true);
    wxGUIEventLoop loop;
    wxEventLoopActivator activate(&loop);
    m_mainLoop = &loop;
    lastTick_ = platform::TimeGetTime();
    MgMessageSorter sorter;
    MgLoopHooks hooks;
    hooks.pending = [&loop] { return loop.Pending(); };
    hooks.dispatch = [&sorter, &loop] { sorter.Dispatch(loop); };
    // Events posted to the toolkit's queue (the shell's posted messages,
    // the animation threads' frames) are handled in the pump phase, as
    // posted messages are on Windows, not only at idle time.
    hooks.posted = [this] {
        if (!HasPendingEvents()) return false;
        ProcessPendingEvents();
        return true;
    };
    hooks.lastWasIdle = [&sorter] { return sorter.LastWasIdle(); };
    hooks.tickCheck = [this] { TickCheck(); };
    hooks.onIdle = [this](int count) { return OnIdle(count); };
    hooks.quitRequested = [this] {
        // Only here, outside every modal loop, may the main window go.
        CloseForSessionEnd();
        return quitRequested_;
    };
    MgRunGameLoop(hooks);
    m_mainLoop = nullptr;
    return 0;
}

int MgAppMain(int argc, char** argv) {
    // A session may end while the toolkit is still starting.
    platform::EndAtOnceOnSessionEndSignals();
    platform::PreferX11Backend();
    if (!wxEntryStart(argc, argv)) return 1;
    int exitCode = 0;
    if (wxTheApp->CallOnInit()) {
        exitCode = wxTheApp->OnRun();
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
    return exitCode;
}
