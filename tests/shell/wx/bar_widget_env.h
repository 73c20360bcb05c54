// What the shell's widget tests share: a wx application on the display
// (the tests skip without one), an event pump, and a resource table of
// small pictures made in memory.
#pragma once
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "platform/resources.h"

#define REQUIRE_DISPLAY()                                                              \
    do {                                                                               \
        if (!barwidgets::EnsureApp()) GTEST_SKIP() << "no display (run under xvfb-run -a)"; \
    } while (0)

// Starts wx once (false without a display); Pump and PumpUntil dispatch
// events; KeyedBmp makes a 24-bit BMP whose top-left quarter is the key
// colour 0xFF00FF; InstallBarPictures installs one for every bar picture
// id and the logo; MakeActiveFrame shows a frame and waits until it is the
// active window.
namespace barwidgets {

namespace detail {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
    detail::Put16(out, v & 0xFFFF);
    detail::Put16(out, v >> 16);
}

}  // namespace detail

inline bool EnsureApp() {
    static const bool ok = [] {
        if (wxTheApp) return true;
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) return false;
        wxApp::SetInstance(new detail::TestApp);
        static int argc = 1;
        static char name[] = "shell_tests";
        static char* argv[] = {name, nullptr};
        if (!wxEntryStart(argc, argv)) return false;
        return wxTheApp->CallOnInit();
    }();
    return ok;
}

inline bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 3000) {
    if (!wxTheApp) return done();  // a skipped test's tear-down
    wxEventLoopBase* active = wxEventLoopBase::GetActive();
    std::unique_ptr<wxEventLoopBase> own;
    std::unique_ptr<wxEventLoopActivator> activate;
    if (!active) {
        own.reset(wxTheApp->GetTraits()->CreateEventLoop());
        activate = std::make_unique<wxEventLoopActivator>(own.get());
        active = own.get();
    }
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        while (active->Pending()) active->Dispatch();
        wxTheApp->ProcessPendingEvents();
        if (done()) return true;
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(timeoutMs))
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

inline void Pump(int ms) {
    PumpUntil([] { return false; }, ms);
}

// Moves the real pointer to `at` in window's client area and clicks there;
// true once the window has had the button's release.
inline bool ClickInto(wxWindow& window, const wxPoint& at) {
    auto ups = std::make_shared<int>(0);
    window.Bind(wxEVT_LEFT_UP, [ups](wxMouseEvent& e) {
        ++*ups;
        e.Skip();
    });
    wxUIActionSimulator input;
    input.MouseMove(window.ClientToScreen(at));
    input.MouseClick();
    return PumpUntil([ups] { return *ups > 0; }, 10000);
}

inline std::vector<uint8_t> KeyedBmp(int w, int h, uint32_t rgb) {
    const uint32_t stride = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
    std::vector<uint8_t> out{'B', 'M'};
    detail::Put32(out, 54 + stride * h);
    detail::Put32(out, 0);
    detail::Put32(out, 54);
    detail::Put32(out, 40);
    detail::Put32(out, w);
    detail::Put32(out, h);
    detail::Put16(out, 1);
    detail::Put16(out, 24);
    for (int i = 0; i < 6; ++i) detail::Put32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const bool key = x < w / 2 && y < h / 2;
            const uint32_t c = key ? 0xFF00FF : rgb;
            out.push_back(c & 0xFF);
            out.push_back((c >> 8) & 0xFF);
            out.push_back((c >> 16) & 0xFF);
        }
        for (uint32_t pad = w * 3; pad < stride; ++pad) out.push_back(0);
    }
    return out;
}

// The table InstallBarPictures installs, for a test that adds to it.
inline const std::vector<platform::EmbeddedResource>& BarPictureTable() {
    static const std::vector<int> ids{139, 138, 145, 137, 136, 144, 135, 134, 179,
                                      157, 156, 180, 143, 142, 181, 133, 132};
    static std::vector<std::string> names;
    static std::vector<std::vector<uint8_t>> data;
    static std::vector<platform::EmbeddedResource> table;
    if (table.empty()) {
        for (int id : ids) {
            names.push_back(std::to_string(id));
            data.push_back(KeyedBmp(24, 24, 0x102030u + static_cast<uint32_t>(id)));
        }
        names.push_back("147");
        data.push_back(KeyedBmp(125, 27, 0x4080C0));
        for (size_t i = 0; i < names.size(); ++i)
            table.push_back({"BITMAP", names[i].c_str(), data[i].data(), data[i].size()});
    }
    return table;
}

inline void InstallBarPictures() { platform::InstallResources(BarPictureTable()); }

inline wxFrame* MakeActiveFrame(const wxSize& client) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "widget test", wxPoint(10, 10));
    frame->SetClientSize(client);
    frame->Show();
    frame->Raise();
    PumpUntil([frame] { return frame->IsActive(); }, 2000);
    return frame;
}

}  // namespace barwidgets
