// Scripted input for a headless run: lines "STEP VERB [ARGS]", applied
// before that step runs. Blank lines and lines starting with '#' are skipped.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace headless {

struct InputEvent {
    std::string verb;  // move ldown lup rdown rup ldbl rdbl wheel keydown keyup start reset click
    int x = 0;
    int y = 0;
    int key = 0;  // virtual-key code for keydown and keyup
};

using InputScript = std::map<long, std::vector<InputEvent>>;

// Parses the script; on a bad line returns nullopt and sets error.
std::optional<InputScript> ParseInputScript(const std::string& text, std::string& error);

// A key name as scripts write it: a letter or digit, or one of ESC, F5,
// F7, F8, F9, F10, SHIFT, CTRL. 0 when unknown.
int KeyCodeFromName(const std::string& name);

}  // namespace headless
