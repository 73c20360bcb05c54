// Small fixtures shared by the unit tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/game_interfaces.h"

namespace testsupport {

// A host that only keeps the game state; registered as the main window
// while it lives.
class StateHost : public IMgHost {
public:
    StateHost();
    ~StateHost();
    // The view registered with the runtime, as the frame would hand it out.
    platform::WindowHandle GetViewWindow() override;
    void SetGameState(int32_t state) override { state_ = state; }
    int32_t GetGameState() override { return state_; }
    void SubmitScore(const char*, int32_t) override {}
    void SetFrameInterval(int32_t) override {}
    int32_t GetFrameInterval() override { return 0; }

private:
    int32_t state_ = Starting;
};

// Collects everything sent to the diagnostic sink while it lives.
class DebugCapture {
public:
    DebugCapture();
    ~DebugCapture();
    const std::string& Text() const { return text_; }
    void Clear() { text_.clear(); }

private:
    std::string text_;
};

// A fresh private temporary directory base for the test's lifetime.
class TempBase {
public:
    TempBase();
    ~TempBase();
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

std::vector<uint8_t> ReadFileBytes(const std::string& path);
bool FileExists(const std::string& path);

}  // namespace testsupport
