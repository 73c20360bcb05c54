#include "tools/headless/runner.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "platform/calendar.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/headless_view.h"
#include "platform/key_state.h"
#include "runtime/display.h"
#include "runtime/game_descriptor.h"
#include "runtime/sound_table.h"
#include "tools/headless/headless_host.h"
#include "tools/headless/input_script.h"
#include "tools/headless/recording_sound_device.h"

namespace headless {
namespace {

struct Options {
    std::string program;
    long steps = 200;
    std::string inputFile;
    std::string framesDir;
    long every = 1;
    std::string traceFile;
    std::optional<platform::LocalDateTime> date;
    std::optional<long long> time;
    int depth = 32;
    std::string keys;
};

const char kUsage[] =
    "usage: headless-run --program NAME [--steps N] [--input FILE] [--frames DIR] [--every K]\n"
    "                    [--trace FILE] [--date YYYY-MM-DD] [--time EPOCH] [--depth 16|24|32]\n"
    "                    [--keys LETTERS]\n";

// Day of the week by Sakamoto's rule, 0 = Sunday.
int DayOfWeek(int y, int m, int d) {
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (m < 3) y -= 1;
    return (y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7;
}

bool ParseLong(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return *text && *end == 0;
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        const char* value = argv[++i];
        long n = 0;
        if (flag == "--program") {
            o.program = value;
        } else if (flag == "--steps" && ParseLong(value, n) && n >= 0) {
            o.steps = n;
        } else if (flag == "--input") {
            o.inputFile = value;
        } else if (flag == "--frames") {
            o.framesDir = value;
        } else if (flag == "--every" && ParseLong(value, n) && n >= 1) {
            o.every = n;
        } else if (flag == "--trace") {
            o.traceFile = value;
        } else if (flag == "--date") {
            platform::LocalDateTime d;
            if (std::sscanf(value, "%d-%d-%d", &d.year, &d.month, &d.day) != 3 || d.month < 1 ||
                d.month > 12 || d.day < 1 || d.day > 31) {
                error = "bad --date " + std::string(value);
                return std::nullopt;
            }
            d.hour = 12;
            d.dayOfWeek = DayOfWeek(d.year, d.month, d.day);
            o.date = d;
        } else if (flag == "--time" && ParseLong(value, n)) {
            o.time = n;
        } else if (flag == "--depth" && ParseLong(value, n) && (n == 16 || n == 24 || n == 32)) {
            o.depth = static_cast<int>(n);
        } else if (flag == "--keys") {
            o.keys = value;
        } else {
            error = "bad option " + flag + " " + value;
            return std::nullopt;
        }
    }
    return o;
}

class Trace {
public:
    explicit Trace(const std::string& path) {
        if (!path.empty()) out_.open(path, std::ios::trunc);
    }
    bool Ok() const { return !out_.is_open() || out_.good(); }
    void Line(long step, const std::string& text) {
        if (beforeLine) beforeLine();
        if (out_.is_open() && !closed_) out_ << step << ' ' << text << '\n';
    }
    // Ends the trace: what the release after the last step does is not part
    // of the run.
    void Close() { closed_ = true; }

    std::function<void()> beforeLine;

private:
    bool closed_ = false;

    std::ofstream out_;
};

std::string SoundName(const platform::SoundBuffer* buffer) {
    for (const WzSoundEntry& e : wzSoundTable)
        if (e.buffer.get() == buffer) return e.name;
    return "?";
}

std::string Flatten(std::string_view text) {
    std::string s(text);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

}  // namespace

int RunHeadless(int argc, char** argv) {
    std::string error;
    const auto parsed = ParseOptions(argc, argv, error);
    if (!parsed) {
        std::cerr << "headless-run: " << error << "\n" << kUsage;
        return 2;
    }
    const Options& opt = *parsed;
    InputScript script;
    if (!opt.inputFile.empty()) {
        std::ifstream in(opt.inputFile);
        if (!in) {
            std::cerr << "headless-run: cannot read " << opt.inputFile << "\n";
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        auto s = ParseInputScript(text.str(), error);
        if (!s) {
            std::cerr << "headless-run: " << opt.inputFile << ": " << error << "\n";
            return 2;
        }
        script = std::move(*s);
    }
    Trace trace(opt.traceFile);
    if (!trace.Ok()) {
        std::cerr << "headless-run: cannot write " << opt.traceFile << "\n";
        return 2;
    }

    const MgGameDescriptor& program = wzGame();
    if (!opt.program.empty() && opt.program != program.program) {
        std::cerr << "headless-run: this runner plays " << program.program << ", not " << opt.program
                  << "\n";
        return 2;
    }
    if (opt.date) platform::SetLocalTimeOverride(opt.date);
    if (opt.time) platform::SetUnixTimeOverride(opt.time);

    long step = 0;
    std::set<int> held;
    for (char c : opt.keys) held.insert(headless::KeyCodeFromName(std::string(1, c)));
    platform::SetKeyStateProvider([&held](int vk) { return held.count(vk) != 0; });
    platform::SetDebugSink([&](std::string_view text) { trace.Line(step, "debug " + Flatten(text)); });

    // A restart is a stop followed at once by a play of the same buffer;
    // the trace shows it as the play alone.
    const platform::SoundBuffer* pendingStop = nullptr;
    std::function<void()> flushStop = [&] {
        const platform::SoundBuffer* b = pendingStop;
        pendingStop = nullptr;
        if (b) trace.Line(step, "sound " + SoundName(b) + " stop");
    };
    trace.beforeLine = flushStop;
    SoundEvents sounds;
    sounds.onPlay = [&](const platform::SoundBuffer* b, bool loop) {
        if (pendingStop == b) pendingStop = nullptr;
        trace.Line(step, "sound " + SoundName(b) + (loop ? " loop" : " once"));
    };
    sounds.onStop = [&](const platform::SoundBuffer* b) {
        flushStop();
        pendingStop = b;
    };
    sounds.onFrequency = [&](const platform::SoundBuffer* b, uint32_t hz) {
        trace.Line(step, "freq " + SoundName(b) + " " + std::to_string(hz));
    };
    platform::SetSoundDeviceOpener([&sounds] { return MakeRecordingSoundDevice(sounds); });

    platform::ManualClock clock(1000);
    platform::SetManualClock(&clock);
    platform::HeadlessView view(program.info.width, program.info.height, opt.depth);
    wzSetViewTarget(&view);

    std::unique_ptr<CMgGameBase> game(wzCreateGame());
    HeadlessHost host(view, *game);
    host.onState = [&](int32_t s) { trace.Line(step, "state " + std::to_string(s)); };
    host.onScore = [&](const std::string& text, int32_t v) {
        trace.Line(step, "score " + text + " " + std::to_string(v));
    };

    size_t boxesSeen = 0;
    auto traceBoxes = [&] {
        const auto& boxes = view.MessageBoxes();
        for (; boxesSeen < boxes.size(); ++boxesSeen) {
            const auto& b = boxes[boxesSeen];
            trace.Line(step, (b.caption == "Error" ? "fatal " : "box ") + Flatten(b.text));
        }
    };

    platform::Point mouse{0, 0};
    auto send = [&](uint32_t message, uintptr_t wParam = 0) {
        platform::WindowMessage msg;
        msg.window = view.Handle();
        msg.message = message;
        msg.wParam = wParam;
        msg.lParam = platform::MakePointLParam(mouse.x, mouse.y);
        msg.time = clock.Now();
        host.CountClick(message);
        game->OnMessage(&msg);
    };
    auto apply = [&](const InputEvent& e) {
        using namespace platform;
        if (e.verb == "move" || e.verb == "click") {
            mouse = {e.x, e.y};
            const Point origin = view.ClientOrigin();
            view.SetPointerPosition({origin.x + e.x, origin.y + e.y});
            send(WM_MOUSEMOVE);
            if (e.verb == "click") {
                send(WM_LBUTTONDOWN, 1);
                send(WM_LBUTTONUP);
            }
        } else if (e.verb == "ldown") send(WM_LBUTTONDOWN, 1);
        else if (e.verb == "lup") send(WM_LBUTTONUP);
        else if (e.verb == "rdown") send(WM_RBUTTONDOWN, 2);
        else if (e.verb == "rup") send(WM_RBUTTONUP);
        else if (e.verb == "ldbl") send(WM_LBUTTONDBLCLK, 1);
        else if (e.verb == "rdbl") send(WM_RBUTTONDBLCLK, 2);
        else if (e.verb == "wheel") send(WM_MOUSEWHEEL, static_cast<uintptr_t>(120) << 16);
        else if (e.verb == "keydown") held.insert(e.key);
        else if (e.verb == "keyup") held.erase(e.key);
        else if (e.verb == "start") host.StartCommand();
        else if (e.verb == "reset") host.ResetCommand();
    };

    if (game->Init() != 0) {
        traceBoxes();
        std::cerr << "headless-run: the game module did not start\n";
        return 1;
    }
    long presented = 0;
    for (step = 1; step <= opt.steps && !host.QuitRequested(); ++step) {
        if (auto it = script.find(step); it != script.end())
            for (const InputEvent& e : it->second) apply(e);
        game->Tick(1);
        traceBoxes();
        flushStop();
        if (!view.Frames().empty()) {
            ++presented;
            if (!opt.framesDir.empty() && presented % opt.every == 0) {
                char name[32];
                std::snprintf(name, sizeof name, "/frame-%06ld.png", step);
                if (!view.WriteFramePng(-1, opt.framesDir + name)) {
                    std::cerr << "headless-run: cannot write frames into " << opt.framesDir << "\n";
                    return 1;
                }
            }
            view.ClearFrames();
        }
        clock.Advance(20);
    }
    --step;
    trace.beforeLine = nullptr;
    trace.Close();
    game->Exit();
    platform::SetSoundDeviceOpener({});
    platform::SetDebugSink({});
    platform::SetManualClock(nullptr);
    wzSetViewTarget(nullptr);
    return 0;
}

}  // namespace headless
