// What the tests of the high-score dialogs share: a script of steps run on
// the modal dialogs as they come up, a settings record with a known table,
// and the pictures the dialogs load.
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "runtime/game_interfaces.h"
#include "shell/settings_record.h"
#include "tests/shell/wx/bar_widget_env.h"

namespace scoredialogs {

// Runs each step on the innermost modal dialog once one of the step's type
// is up, in order; polled from a timer, which modal loops dispatch too. A
// step may open a further modal dialog: the next step then runs on that.
class ModalScript {
public:
    ModalScript() {
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Poll(); });
        timer_.Start(5);
    }
    ~ModalScript() { timer_.Stop(); }

    template <class Dialog>
    ModalScript& Then(std::function<void(Dialog&)> step) {
        steps_.push_back({[](wxDialog* top) { return dynamic_cast<Dialog*>(top) != nullptr; },
                          [step](wxDialog* top) { step(*dynamic_cast<Dialog*>(top)); }});
        return *this;
    }
    bool Done() const { return next_ == steps_.size(); }

private:
    struct Step {
        std::function<bool(wxDialog*)> matches;
        std::function<void(wxDialog*)> run;
    };
    static wxDialog* InnermostModal() {
        wxDialog* found = nullptr;
        for (wxWindow* w : wxTopLevelWindows) {
            auto* d = dynamic_cast<wxDialog*>(w);
            if (d && d->IsModal() && d->IsShown()) found = d;
        }
        return found;
    }
    void Poll() {
        if (Done()) return;
        wxDialog* top = InnermostModal();
        if (!top || top == running_ || !steps_[next_].matches(top)) return;
        const Step step = steps_[next_++];
        wxDialog* outer = running_;
        running_ = top;
        step.run(top);
        running_ = outer;
    }

    wxTimer timer_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    wxDialog* running_ = nullptr;
};

// A 24-bit BMP of one colour.
inline std::vector<uint8_t> SolidBmp(int w, int h, uint32_t rgb) {
    std::vector<uint8_t> out = barwidgets::KeyedBmp(w, h, rgb);
    const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
    for (int row = 0; row < h; ++row) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &out[54 + row * stride + x * 3];
            p[0] = rgb & 0xFF;
            p[1] = (rgb >> 8) & 0xFF;
            p[2] = (rgb >> 16) & 0xFF;
        }
    }
    return out;
}

inline constexpr uint32_t kCanvasColour = 0x203060;

// Bitmap 155 as a 350 x 232 canvas of kCanvasColour.
inline void InstallScorePictures() {
    static const std::vector<uint8_t> canvas = SolidBmp(350, 232, kCanvasColour);
    static const platform::EmbeddedResource table[] = {
        {"BITMAP", "155", canvas.data(), canvas.size()}};
    platform::InstallResources(table);
}

inline MgGameInfo TestInfo() {
    MgGameInfo info;
    info.title = "テストゲーム";
    info.gameId = "QTS100";
    info.scoreUnit = "点";
    info.width = 400;
    info.height = 300;
    return info;
}

// Rows 0..count-1: score 1000 - 100 i, text its decimal, name "p<i>".
inline MgSettings SettingsWithRows(int count) {
    MgSettings s;
    s.stamp = MgStamp{0x01020304, 0x0A0B0C0D};
    for (int i = 0; i < count; ++i) {
        const uint32_t score = 1000 - 100 * i;
        std::snprintf(s.scores[i].scoreText, sizeof s.scores[i].scoreText, "%u", score);
        std::snprintf(s.scores[i].playerName, sizeof s.scores[i].playerName, "p%d", i);
        s.scores[i].score = score;
    }
    return s;
}

}  // namespace scoredialogs
