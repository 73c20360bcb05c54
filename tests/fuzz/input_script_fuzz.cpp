// Parses a headless input script of outside bytes: a script either parses
// into events at steps from 1 or fails with a line number.
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_scratch.h"
#include "tools/headless/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = headless::ParseInputScript(text, error);
    if (!script) {
        fuzz::Require(error.rfind("line ", 0) == 0);
        return 0;
    }
    for (const auto& [step, events] : *script) {
        fuzz::Require(step >= 1 && !events.empty());
        for (const headless::InputEvent& e : events) {
            fuzz::Require(!e.verb.empty());
            if (e.verb == "keydown" || e.verb == "keyup") fuzz::Require(e.key != 0);
        }
    }
    return 0;
}
