// The application object: starts the program (the main frame, the
// settings profile, the single-instance guard) and runs the game loop,
// which never waits for messages and ticks the game module whenever the
// millisecond timer has moved on.
#pragma once
#include <cstdint>

#include <wx/app.h>
#include <wx/weakref.h>

#include "shell/app_loop.h"
#include "shell/single_instance.h"

#include "shell/wx/frame.h"
#include "shell/wx/session_end.h"

class CMgApp : public wxApp {
public:
    CMgApp() = default;

    // InitInstance: true when the loop shall run.
    bool OnInit() override;
    // Run: the game loop; returns the exit code.
    int OnRun() override;
    // The framework's quit request ends the loop at its next pump phase.
    void ExitMainLoop() override;
    // One idle call: nonzero while more idle calls are wanted.
    int OnIdle(int count);

    CMgSingleInstance instanceGuard;

private:
    // The main frame while it is the live main window, else null.
    CMgFrame* LiveFrame() const;
    void TickCheck();
    // SIGTERM, SIGHUP and SIGINT: run from the loop (the toolkit's own
    // signal handler only wakes it), they end the modal dialogs, innermost
    // first; once the last has returned, the loop closes the main window,
    // which saves the settings.
    static void OnEndSignal(int signal);
    bool CloseForSessionEnd();

    MgSessionEnd sessionEnd_;
    wxWeakRef<CMgFrame> frame_;
    uint32_t lastTick_ = 0;
    bool quitRequested_ = false;
    bool endHandled_ = false;
};

// The program's main: the toolkit's start, InitInstance, Run, clean-up.
// An instance that must not run ends with 0.
int MgAppMain(int argc, char** argv);
