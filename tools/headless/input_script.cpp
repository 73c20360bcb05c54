/*
 * Turns script text into a map from step number to that step's events, kept in file order, and
 * maps key names to virtual-key codes. Parsing stops at the first bad line and reports it by its
 * number.
 */
#include "tools/headless/input_script.h"

#include <cctype>
#include <cerrno>
#include <set>
#include <sstream>

#include "platform/key_state.h"

namespace headless {

int KeyCodeFromName(const std::string& name) {
    // A single letter or digit is its own code in upper case, so "a" gives 'A' and "5" stays the
    // digit, not F5.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    static const std::map<std::string, int> named = {
        {"ESC", platform::VK_ESCAPE}, {"F5", platform::VK_F5},       {"F7", platform::VK_F7},
        {"F8", platform::VK_F8},      {"F9", platform::VK_F9},       {"F10", platform::VK_F10},
        {"SHIFT", platform::VK_SHIFT}, {"CTRL", platform::VK_CONTROL},
    };
    std::string upper;
    // Named keys match in any case, so "esc" finds ESC.
    for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto it = named.find(upper);
    return it == named.end() ? 0 : it->second;
}

std::optional<InputScript> ParseInputScript(const std::string& text, std::string& error) {
    static const std::set<std::string> plain = {"ldown", "lup",  "rdown", "rup",  "ldbl",
                                                "rdbl",  "wheel", "start", "reset"};
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        std::istringstream fields(line);
        std::string first;
        // Blank lines and lines whose first field starts with '#' are skipped, but they still
        // count toward the line numbers in errors.
        if (!(fields >> first) || first[0] == '#') continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        };
        char* end = nullptr;
        errno = 0;
        const long step = std::strtol(first.c_str(), &end, 10);
        // The whole first field must be a number of at least 1, so "3x" and "0" both fail.
        if (*end != 0 || errno != 0 || step < 1) return fail("expected a step number from 1");
        InputEvent e;
        if (!(fields >> e.verb)) return fail("expected a verb");
        if (e.verb == "move" || e.verb == "click") {
            if (!(fields >> e.x >> e.y)) return fail(e.verb + " needs X Y");
        } else if (e.verb == "keydown" || e.verb == "keyup") {
            std::string key;
            // A key name that maps to 0 is rejected.
            if (!(fields >> key) || !(e.key = KeyCodeFromName(key))) return fail("unknown key");
        } else if (!plain.count(e.verb)) {
            return fail("unknown verb " + e.verb);
        }
        std::string extra;
        // Any field after the expected ones fails the line.
        if (fields >> extra) return fail("unexpected " + extra);
        // Steps may appear in any order: the map keeps them sorted and appends the events of a
        // repeated step.
        script[step].push_back(e);
    }
    return script;
}

}  // namespace headless
