/*
 * Runs one program's game module without a window. Options and the input script are parsed first;
 * then Run installs clock, calendar, key, debug and sound overrides, builds the view, game and
 * host, and advances the game one 20 ms step at a time. Script events are applied before each
 * step. State changes, scores, sounds, debug text and message boxes become step-numbered trace
 * lines, and presented frames can be saved as PNGs. Exit code 2 means a refused run, 1 a failing
 * game, and 0 success.
 */
#include "tools/headless/runner.h"

#include <cerrno>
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
#include "platform/files.h"
#include "platform/headless_view.h"
#include "platform/key_state.h"
#include "platform/temp_dir.h"
#include "runtime/display.h"
#include "runtime/game_descriptor.h"
#include "runtime/sound_table.h"
#include "tools/headless/headless_host.h"
#include "tools/headless/input_script.h"
#include "tools/headless/recording_sound_device.h"

namespace headless {
namespace {

// Defaults are 200 steps, every presented frame saved, and a 32-bit view.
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
    // January and February count as months of the previous year.
    if (m < 3) y -= 1;
    return (y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7;
}

bool ParseLong(const char* text, long& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtol(text, &end, 10);
    // Rejects empty text, trailing characters and overflow, so "12abc" fails.
    return *text && *end == 0 && errno == 0;
}

// Longer runs than this are a mistake, not a test: about 55 hours of play.
constexpr long kMaxSteps = 10'000'000;

// The moment of a run without --time: 2024-06-10 12:00:00 UTC; without
// --date and --time the calendar shows that moment as 2024-06-10 12:00:00
// (a Monday) in any time zone.
constexpr long long kDefaultUnixTime = 1718020800;
constexpr platform::LocalDateTime kDefaultCalendar{2024, 6, 1, 10, 12, 0, 0, 0};

// A script longer than this is not a script.
constexpr size_t kMaxScriptBytes = 16u << 20;

// Example: 1900 is not a leap year, while 2000 is.
bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// A real calendar date of the years a system clock can show.
std::optional<platform::LocalDateTime> ParseDate(const char* text) {
    platform::LocalDateTime d;
    char rest = 0;
    // Exactly three fields must match; any trailing character fills rest and makes the count 4.
    if (std::sscanf(text, "%4d-%2d-%2d%c", &d.year, &d.month, &d.day, &rest) != 3) return std::nullopt;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.year < 1601 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1) return std::nullopt;
    const int days = kDays[d.month - 1] + (d.month == 2 && IsLeapYear(d.year) ? 1 : 0);
    if (d.day > days) return std::nullopt;
    // Noon is the time of day for every --date.
    d.hour = 12;
    d.dayOfWeek = DayOfWeek(d.year, d.month, d.day);
    return d;
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Every option takes a value, so a trailing flag fails; a repeated flag keeps its last
        // value.
        if (i + 1 >= argc) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        const char* value = argv[++i];
        long n = 0;
        if (flag == "--program") {
            o.program = value;
        } else if (flag == "--steps" && ParseLong(value, n) && n >= 0 && n <= kMaxSteps) {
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
            o.date = ParseDate(value);
            if (!o.date) {
                error = "bad --date " + std::string(value);
                return std::nullopt;
            }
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
    // The file is opened, and truncated, only when a path is given.
    explicit Trace(const std::string& path) : wanted_(!path.empty()) {
        if (wanted_) out_.open(path, std::ios::trunc);
    }
    // False when a trace was asked for and could not be written.
    bool Ok() const { return !wanted_ || (out_.is_open() && out_.good()); }
    void Line(long step, const std::string& text) {
        // beforeLine runs even when nothing is written, so a pending sound stop is flushed ahead
        // of the line that follows it.
        if (beforeLine) beforeLine();
        // After Close, every line is dropped.
        if (out_.is_open() && !closed_) out_ << step << ' ' << text << '\n';
    }
    // Ends the trace: what the release after the last step does is not part
    // of the run.
    void Close() {
        closed_ = true;
        if (out_.is_open()) out_.flush();
    }

    std::function<void()> beforeLine;

private:
    bool wanted_;
    bool closed_ = false;
    std::ofstream out_;
};

std::string SoundName(const platform::SoundBuffer* buffer) {
    // Searches the runtime's sound table for the buffer and returns "?" when the table does not
    // hold it.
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

// One headless run: the program's game module on a headless view with a
// manual clock, a recording sound device and the script's input.
class Run {
public:
    // opt_ is a reference, so the options must outlive the run. The trace file is opened here,
    // before Play checks it.
    Run(const Options& opt, InputScript script) : opt_(opt), script_(std::move(script)), trace_(opt.traceFile) {}
    ~Run() { Release(); }

    // The exit code of the run.
    int Play() {
        if (!trace_.Ok()) return Refuse("cannot write " + opt_.traceFile);
        const MgGameDescriptor& program = wzGame();
        if (!opt_.program.empty() && opt_.program != program.program)
            return Refuse(std::string("this runner plays ") + program.program + ", not " + opt_.program);
        if (!opt_.framesDir.empty() &&
            (!platform::EnsureDirectory(opt_.framesDir) || !platform::IsUsableDirectory(opt_.framesDir.c_str())))
            return Refuse("cannot write frames into " + opt_.framesDir);
        // Services go in before the view and game exist, and the view target is set before
        // wzCreateGame, so both are in place when the game is created.
        InstallServices();
        view_ = std::make_unique<platform::HeadlessView>(program.info.width, program.info.height,
                                                         opt_.depth);
        wzSetViewTarget(view_.get());
        game_.reset(wzCreateGame());
        host_ = std::make_unique<HeadlessHost>(*view_, *game_);
        host_->onState = [this](int32_t s) { Line("state " + std::to_string(s)); };
        host_->onScore = [this](const std::string& text, int32_t v) {
            Line("score " + text + " " + std::to_string(v));
        };
        // A failed Init still traces the message boxes it showed, then exits with 1.
        if (game_->Init() != 0) {
            TraceBoxes();
            std::cerr << "headless-run: the game module did not start\n";
            return 1;
        }
        // Stops early once the destroy callback has asked the host to quit.
        for (step_ = 1; step_ <= opt_.steps && !host_->QuitRequested(); ++step_)
            if (!RunStep()) return 1;
        // Puts step_ back to the last step that ran.
        --step_;
        // The trace is closed before Exit, so shutdown output is not traced.
        trace_.beforeLine = nullptr;
        trace_.Close();
        game_->Exit();
        if (!trace_.Ok()) return Refuse("cannot write " + opt_.traceFile);
        // A message box captioned Error in any step fails the run once it finishes.
        if (fatalShown_) {
            std::cerr << "headless-run: the program showed a fatal error\n";
            return 1;
        }
        return 0;
    }

private:
    static int Refuse(const std::string& why) {
        std::cerr << "headless-run: " << why << "\n";
        return 2;
    }

    void Line(const std::string& text) { trace_.Line(step_, text); }

    // Calendar, clock, keys, diagnostics and the sound device of the run.
    void InstallServices() {
        // The run never reads the real clock: --time also sets the
        // calendar, and without either the fixed moment holds.
        platform::SetUnixTimeOverride(opt_.time.value_or(kDefaultUnixTime));
        if (opt_.date) {
            platform::SetLocalTimeOverride(opt_.date);
        } else if (opt_.time) {
            platform::SetLocalTimeOverride(platform::LocalTimeAt(*opt_.time));
        } else {
            platform::SetLocalTimeOverride(kDefaultCalendar);
        }
        for (char c : opt_.keys) held_.insert(KeyCodeFromName(std::string(1, c)));
        // Key state comes from held_, which --keys fills and script keydown and keyup events
        // change.
        platform::SetKeyStateProvider([this](int vk) { return held_.count(vk) != 0; });
        platform::SetDebugSink([this](std::string_view text) { Line("debug " + Flatten(text)); });
        trace_.beforeLine = [this] { FlushStop(); };
        // A play of the buffer whose stop is pending drops that stop.
        sounds_.onPlay = [this](const platform::SoundBuffer* b, bool loop) {
            if (pendingStop_ == b) pendingStop_ = nullptr;
            Line("sound " + SoundName(b) + (loop ? " loop" : " once"));
        };
        sounds_.onStop = [this](const platform::SoundBuffer* b) {
            // An earlier pending stop is written out before this one is held back.
            FlushStop();
            pendingStop_ = b;
        };
        sounds_.onFrequency = [this](const platform::SoundBuffer* b, uint32_t hz) {
            Line("freq " + SoundName(b) + " " + std::to_string(hz));
        };
        // Each opened device gets a copy of sounds_ with the callbacks set above.
        platform::SetSoundDeviceOpener([this] { return MakeRecordingSoundDevice(sounds_); });
        platform::SetManualClock(&clock_);
    }

    // A restart is a stop followed at once by a play of the same buffer;
    // the trace shows it as the play alone.
    void FlushStop() {
        const platform::SoundBuffer* b = pendingStop_;
        // pendingStop_ is cleared before Line, whose beforeLine calls FlushStop again; the nested
        // call finds nothing and returns.
        pendingStop_ = nullptr;
        if (b) Line("sound " + SoundName(b) + " stop");
    }

    void TraceBoxes() {
        const auto& boxes = view_->MessageBoxes();
        // boxesSeen_ keeps its place in the view's list, so each box is traced once.
        for (; boxesSeen_ < boxes.size(); ++boxesSeen_) {
            const auto& b = boxes[boxesSeen_];
            const bool fatal = b.caption == "Error";
            fatalShown_ = fatalShown_ || fatal;
            Line((fatal ? "fatal " : "box ") + Flatten(b.text));
        }
    }

    // The script's events of this step, one step of the game, its frame.
    bool RunStep() {
        if (auto it = script_.find(step_); it != script_.end())
            for (const InputEvent& e : it->second) Apply(e);
        game_->Tick(1);
        TraceBoxes();
        FlushStop();
        // presented_ counts steps that presented a frame, not all steps. With --every 3, the 3rd,
        // 6th and 9th presented frames are saved, each named by its step number.
        if (!view_->Frames().empty()) {
            ++presented_;
            if (!opt_.framesDir.empty() && presented_ % opt_.every == 0) {
                char name[32];
                // Six digits with leading zeros, so step 42 gives frame-000042.png.
                std::snprintf(name, sizeof name, "/frame-%06ld.png", step_);
                if (!view_->WriteFramePng(-1, opt_.framesDir + name)) {
                    std::cerr << "headless-run: cannot write frames into " << opt_.framesDir << "\n";
                    return false;
                }
            }
            view_->ClearFrames();
        }
        // Every step is 20 ms of game time.
        clock_.Advance(20);
        return true;
    }

    void Send(uint32_t message, uintptr_t wParam = 0) {
        platform::WindowMessage msg;
        msg.window = view_->Handle();
        msg.message = message;
        msg.wParam = wParam;
        // lParam carries the client coordinates of the last move or click.
        msg.lParam = platform::MakePointLParam(mouse_.x, mouse_.y);
        msg.time = clock_.Now();
        // Click counting sees each message before the game does.
        host_->CountClick(message);
        game_->OnMessage(&msg);
    }

    void Apply(const InputEvent& e) {
        using namespace platform;
        if (e.verb == "move" || e.verb == "click") {
            mouse_ = {e.x, e.y};
            const Point origin = view_->ClientOrigin();
            // The pointer position is set in screen terms: the client origin plus the script's
            // point.
            view_->SetPointerPosition({origin.x + e.x, origin.y + e.y});
            Send(WM_MOUSEMOVE);
            if (e.verb == "click") {
                Send(WM_LBUTTONDOWN, 1);
                Send(WM_LBUTTONUP);
            }
        } else if (e.verb == "ldown") Send(WM_LBUTTONDOWN, 1);
        else if (e.verb == "lup") Send(WM_LBUTTONUP);
        else if (e.verb == "rdown") Send(WM_RBUTTONDOWN, 2);
        else if (e.verb == "rup") Send(WM_RBUTTONUP);
        else if (e.verb == "ldbl") Send(WM_LBUTTONDBLCLK, 1);
        else if (e.verb == "rdbl") Send(WM_RBUTTONDBLCLK, 2);
        else if (e.verb == "wheel") Send(WM_MOUSEWHEEL, static_cast<uintptr_t>(120) << 16);
        else if (e.verb == "keydown") held_.insert(e.key);
        else if (e.verb == "keyup") held_.erase(e.key);
        else if (e.verb == "start") host_->StartCommand();
        else if (e.verb == "reset") host_->ResetCommand();
    }

    // Clears every global hook this run installed. The members are destroyed after this, host
    // before game before view.
    void Release() {
        trace_.beforeLine = nullptr;
        platform::SetSoundDeviceOpener({});
        platform::SetDebugSink({});
        platform::SetKeyStateProvider({});
        platform::SetManualClock(nullptr);
        wzSetViewTarget(nullptr);
    }

    const Options& opt_;
    InputScript script_;
    Trace trace_;
    SoundEvents sounds_;
    platform::ManualClock clock_{1000};
    std::unique_ptr<platform::HeadlessView> view_;
    std::unique_ptr<CMgGameBase> game_;
    std::unique_ptr<HeadlessHost> host_;
    std::set<int> held_;
    platform::Point mouse_{0, 0};
    const platform::SoundBuffer* pendingStop_ = nullptr;
    size_t boxesSeen_ = 0;
    bool fatalShown_ = false;
    long step_ = 0;
    long presented_ = 0;
};

std::optional<InputScript> ReadScript(const std::string& path) {
    // No --input gives an empty script.
    if (path.empty()) return InputScript{};
    // A regular file only: a folder is no script, and a device or a FIFO
    // could feed it without end.
    std::FILE* in = platform::OpenRegularFileForRead(path.c_str());
    if (!in) {
        std::cerr << "headless-run: cannot read " << path << "\n";
        return std::nullopt;
    }
    std::string text;
    char chunk[65536];
    size_t got = 0;
    // Reading stops once the text exceeds the limit, so at most one chunk beyond it is read before
    // the size check fails.
    while (text.size() <= kMaxScriptBytes && (got = std::fread(chunk, 1, sizeof chunk, in)) > 0)
        text.append(chunk, got);
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed || text.size() > kMaxScriptBytes) {
        std::cerr << "headless-run: " << path << (failed ? ": cannot be read" : ": longer than a script can be")
                  << "\n";
        return std::nullopt;
    }
    std::string error;
    auto script = ParseInputScript(text, error);
    if (!script) std::cerr << "headless-run: " << path << ": " << error << "\n";
    return script;
}

}  // namespace

int RunHeadless(int argc, char** argv) {
    std::string error;
    const auto options = ParseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "headless-run: " << error << "\n" << kUsage;
        return 2;
    }
    auto script = ReadScript(options->inputFile);
    if (!script) return 2;
    Run run(*options, std::move(*script));
    return run.Play();
}

}  // namespace headless
