// The two interfaces through which the shell and the runtime meet: the game
// module that the shell drives and the host that the runtime calls back.
// The runtime reaches the program's game through its descriptor
// (runtime/game_descriptor.h).
#pragma once
#include <cstdint>
#include <string>

#include "platform/window_message.h"

struct MgGameInfo {
    std::string title;
    std::string version;
    std::string gameId;
    std::string scoreUnit;
    int32_t width = 0;
    int32_t height = 0;
    int32_t frameInterval = 0;
};

enum MgGameState : int32_t {
    Idle = 0,
    Playing = 1,
    Paused = 2,
    Starting = 3,
};

class CMgGameBase {
public:
    virtual ~CMgGameBase() = default;
    virtual void GetInfo(MgGameInfo* info) = 0;
    virtual int32_t Init() = 0;
    virtual void Exit() = 0;
    virtual int32_t Tick(int32_t advance) = 0;
    virtual int32_t OnMessage(const platform::WindowMessage* msg) = 0;
    virtual void OnStart() = 0;
    virtual void Pause(int32_t paused) = 0;
    virtual void OnStop() = 0;
};

class IMgHost {
public:
    virtual platform::WindowHandle GetViewWindow() = 0;
    virtual void SetGameState(int32_t state) = 0;
    virtual int32_t GetGameState() = 0;
    virtual void SubmitScore(const char* scoreText, int32_t score) = 0;
    virtual void SetFrameInterval(int32_t ms) = 0;
    virtual int32_t GetFrameInterval() = 0;

    // Ends the program from inside the runtime by destroying the main
    // window; does not use the object it is called on.
    void ForceQuit();

protected:
    ~IMgHost() = default;
};

// The application's main window seen as the host; null when there is none.
IMgHost* wzGetHost();

// The shell (or a headless host) registers its main window here. The
// destroyer is what ForceQuit runs; both may be null.
using MgMainWindowDestroyer = void (*)();
void wzSetMainWindow(IMgHost* host, MgMainWindowDestroyer destroyer);

// Allocates the program's one game-module object; null when that fails.
CMgGameBase* wzCreateGame();

