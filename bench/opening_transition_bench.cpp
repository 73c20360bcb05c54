// Length of the opening transition on the display, over a window of a
// program's size: the whole run of the dialog, the time to its first frame
// (the copy of the screen, the window shown), its quadrilateral and
// rectangle phases as the frames reached the screen, the mean time a frame ran past its length, and the longest
// 2 ms frame. The frames ask for 456 + 125 = 581 ms. Needs a display
// (xvfb-run -a).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include <wx/app.h>
#include <wx/init.h>

#include "shell/wx/opening_dialog.h"

namespace {

using Clock = std::chrono::steady_clock;

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

bool StartToolkit() {
    static const bool ok = [] {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) return false;
        wxApp::SetInstance(new BenchApp);
        static int argc = 1;
        static char name[] = "bench_opening_transition";
        static char* argv[] = {name, nullptr};
        return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    }();
    return ok;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_OpeningTransition(benchmark::State& state) {
    if (!StartToolkit() || !CMgOpeningDlg::ScreenReadable()) {
        state.SkipWithError("needs an X11 display (xvfb-run -a)");
        return;
    }
    const std::vector<MgOpeningFrame>& schedule = MgOpeningSchedule();
    const int frames = static_cast<int>(schedule.size());
    const int lastFrame = frames - 1;
    std::vector<Clock::time_point> shown(schedule.size());
    CMgOpeningDlg::SetFrameObserver(
        [&shown](CMgOpeningDlg&, int index) { shown[static_cast<size_t>(index)] = Clock::now(); });
    double startMs = 0, polygonMs = 0, rectMs = 0, closingMs = 0, overMs = 0, longestShortMs = 0;
    for (auto _ : state) {
        // The window of a 400 x 300 game with its bar, as a program opens it.
        CMgOpeningDlg dialog(platform::Rect{300, 200, 706, 561});
        const Clock::time_point began = Clock::now();
        if (dialog.ShowModal() != wxID_CANCEL) {
            state.SkipWithError("the transition did not run");
            break;
        }
        const Clock::time_point ended = Clock::now();
        state.SetIterationTime(Ms(ended - began) / 1000.0);
        startMs += Ms(shown[0] - began);
        polygonMs += Ms(shown[kMgOpeningPolygonFrames] - shown[0]);
        rectMs += Ms(shown[lastFrame] - shown[kMgOpeningPolygonFrames]);
        closingMs += Ms(ended - shown[lastFrame]);
        for (int i = 0; i < lastFrame; ++i) {
            const double length = Ms(shown[i + 1] - shown[i]);
            overMs += std::max(0.0, length - schedule[static_cast<size_t>(i)].minMs);
            if (schedule[static_cast<size_t>(i)].minMs == 2)
                longestShortMs = std::max(longestShortMs, length);
        }
    }
    CMgOpeningDlg::SetFrameObserver(nullptr);
    const double runs =
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    // Asked for: 456 ms of quadrilaterals, 123 ms of rectangles up to the
    // last one, whose 2 ms come before the dialog closes.
    state.counters["start_ms"] = startMs / runs;
    state.counters["polygons_ms"] = polygonMs / runs;
    state.counters["rects_ms"] = rectMs / runs;
    state.counters["closing_ms"] = closingMs / runs;
    state.counters["over_per_frame_ms"] = overMs / runs / lastFrame;
    state.counters["longest_2ms_frame_ms"] = longestShortMs;
}
BENCHMARK(BM_OpeningTransition)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
