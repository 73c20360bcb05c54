// A second instance reading back a record of outside bytes left by the
// first: it must not run, and brings forward only the window the record
// names.
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "shell/single_instance.h"
#include "tests/fuzz/fuzz_scratch.h"

namespace {

struct Window final : MgInstanceWindow {
    uint32_t NativeWindowId() override { return 7; }
    void BringForward(uint32_t windowId) override {
        ++calls;
        last = windowId;
    }
    int calls = 0;
    uint32_t last = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first instance's lock, held for the whole run.
    static platform::ExclusiveFileLock* first = [] {
        MgSetInstanceDirectoryForTest(fuzz::ScratchDir());
        auto* lock = new platform::ExclusiveFileLock;
        if (lock->Acquire(fuzz::ScratchDir() + "/lanerunnerMutex") != platform::ExclusiveFileLock::Result::Acquired)
            __builtin_trap();
        return lock;
    }();
    (void)first;
    fuzz::WriteFile(fuzz::ScratchDir() + "/lanerunner", data, size);

    Window window;
    CMgSingleInstance second;
    fuzz::Require(second.AcquireSingleInstance("lanerunner", window, 1) == 0);
    uint32_t named = 0;
    if (size >= 8) std::memcpy(&named, data, sizeof named);
    fuzz::Require(window.calls == (named != 0 ? 1 : 0));
    if (named != 0) fuzz::Require(window.last == named);
    return 0;
}
