// The main frame with a stub game module on the display: start-up through
// the bar's fly-in, the view's clicks, the commands and keys, help, and
// what is saved on the way out.
#include "shell/wx/frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <wx/accel.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/mstream.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "platform/clock.h"
#include "platform/surface.h"
#include "platform/wx/x11_window.h"
#include "resources/art/series_palette.h"
#include "resources/shell/shell_palette.h"
#include "runtime/display.h"
#include "shell/accelerators.h"
#include "shell/wx/dialog_bar.h"
#include "shell/help_page.h"
#include "shell/wx/settings_storage.h"
#include "shell/wx/view.h"
#include "tests/shell/wx/bar_widget_env.h"
#include "tests/shell/settings_test_support.h"

namespace {

struct StubLog {
    int getInfo = 0, init = 0, exit = 0, onStart = 0, onStop = 0, ticks = 0;
    std::vector<int32_t> pauses;
    std::vector<uint32_t> messages;
    std::vector<int32_t> stateAtMessage;
    std::vector<intptr_t> lParams;
    int32_t initResult = 0;
    bool quitInTick = false;
    int exitsAfterQuit = -1;
};
StubLog g_log;

class StubGame final : public CMgGameBase {
public:
    void GetInfo(MgGameInfo* info) override {
        ++g_log.getInfo;
        info->title = "テストゲーム";
        info->version = "1.00";
        info->gameId = "QTS100";
        info->scoreUnit = "点";
        info->width = 400;
        info->height = 300;
        info->frameInterval = 0;
    }
    int32_t Init() override {
        ++g_log.init;
        return g_log.initResult;
    }
    void Exit() override { ++g_log.exit; }
    int32_t Tick(int32_t) override {
        ++g_log.ticks;
        if (g_log.quitInTick && g_log.ticks == 1) {
            // What a fatal error does inside a step: the runtime asks the
            // host to end the program, then the step goes on.
            wzGetHost()->ForceQuit();
            g_log.exitsAfterQuit = g_log.exit;
        }
        return 1;
    }
    int32_t OnMessage(const platform::WindowMessage* msg) override {
        g_log.messages.push_back(msg->message);
        g_log.lParams.push_back(msg->lParam);
        g_log.stateAtMessage.push_back(wzGetHost() ? wzGetHost()->GetGameState() : -1);
        return 1;
    }
    void OnStart() override { ++g_log.onStart; }
    void Pause(int32_t paused) override { g_log.pauses.push_back(paused); }
    void OnStop() override { ++g_log.onStop; }
};

CMgGameBase* MakeStub() { return new StubGame; }

int CountOf(const std::vector<uint32_t>& messages, uint32_t message) {
    return static_cast<int>(std::count(messages.begin(), messages.end(), message));
}

class FrameTest : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY();
        barwidgets::InstallBarPictures();
        g_log = StubLog{};
        MgSetWorkAreaForTest(MgWorkArea{0, 0, 1280, 1024});
        MgOpenProfile("テストゲーム");
        platform::SetManualClock(&clock_);
        CMgFrame::SetHelpActions([this](const std::string& path) { opened_.push_back(path); },
                                 [this](wxWindow*, const wxString& text, const wxString& caption) {
                                     boxes_.push_back((text + "|" + caption).utf8_string());
                                 });
        frame_ = new CMgFrame(MakeStub);
        weak_ = frame_;
    }

    void TearDown() override {
        if (weak_) frame_->Destroy();
        GoneAfterIdle();
        platform::SetManualClock(nullptr);
        MgCloseProfile();
        MgSetWorkAreaForTest(std::nullopt);
        CMgFrame::SetHelpActions(nullptr, nullptr);
    }

    bool ReadyAfterFlyIn() {
        return barwidgets::PumpUntil([this] { return weak_ && frame_->gameReady == 1; });
    }
    // Deferred deletions happen at idle time.
    bool GoneAfterIdle() {
        return barwidgets::PumpUntil([this] {
            wxTheApp->ProcessIdle();
            return !weak_;
        });
    }
    // Clicks are far apart in time unless a test asks for a double-click.
    void Click(wxEventType type, long time = -1) {
        clickTime_ = time >= 0 ? time : clickTime_ + 5000;
        wxMouseEvent event(type);
        event.SetTimestamp(clickTime_);
        event.m_x = 50;
        event.m_y = 60;
        event.SetLeftDown(type == wxEVT_LEFT_DOWN);
        event.SetEventObject(frame_->view);
        frame_->view->GetEventHandler()->ProcessEvent(event);
    }
    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(event);
    }
    int AcceleratorFor(int wxKey) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = wxKey;
        return frame_->GetAcceleratorTable()->GetCommand(key);
    }
    MgButtonStates Buttons() const {
        CMgDialogBar* bar = frame_->dialogBar;
        return {bar->startButton->IsEnabled(), bar->resetButton->IsEnabled(),
                bar->highScoreButton->IsEnabled(), bar->helpButton->IsEnabled(),
                bar->versionButton->IsEnabled()};
    }

    ScopedProfileDir profile_;
    platform::ManualClock clock_{50000};
    CMgFrame* frame_ = nullptr;
    wxWeakRef<CMgFrame> weak_;
    std::vector<std::string> opened_;
    std::vector<std::string> boxes_;
    long clickTime_ = 0;
};

TEST_F(FrameTest, StartsAfterTheFlyInThenClicksAndCommandsFollowTheState) {
    EXPECT_EQ(g_log.getInfo, 1);
    EXPECT_EQ(frame_->GetGameState(), Starting);
    ASSERT_TRUE(frame_->CreateWindow());
    EXPECT_EQ(Buttons(), MgButtonStates{});
    EXPECT_TRUE(frame_->dialogBar->quitButton->IsEnabled());

    // Before the game module has started: clicks neither count nor reach
    // it, the palette messages do.
    Click(wxEVT_LEFT_DOWN);
    wxPaletteChangedEvent palette;
    frame_->GetEventHandler()->ProcessEvent(palette);
    EXPECT_EQ(g_log.messages, std::vector<uint32_t>{platform::WM_PALETTECHANGED});
    EXPECT_EQ(frame_->settings.totalClicks, 0u);

    ASSERT_EQ(frame_->ShowMainWindow(), 1);
    EXPECT_EQ(frame_->GetClientSize(), wxSize(400, 336));
    EXPECT_EQ(frame_->view->GetClientSize(), wxSize(400, 300));
    EXPECT_EQ(frame_->GetTitle().utf8_string(), "テストゲーム");
    EXPECT_FALSE(frame_->GetAcceleratorTable()->IsOk());
    EXPECT_EQ(g_log.init, 0);

    ASSERT_TRUE(ReadyAfterFlyIn());
    EXPECT_EQ(g_log.init, 1);
    EXPECT_EQ(frame_->GetViewWindow(), frame_->view->Target().Handle());
    EXPECT_EQ(wzViewTargetOf(frame_->GetViewWindow()), &frame_->view->Target());
    const std::pair<int, int> keys[] = {{WXK_ESCAPE, ID_APP_QUIT}, {WXK_F10, ID_SHOW_VERSION},
                                        {WXK_F5, ID_GAME_START},   {WXK_F7, ID_GAME_RESET},
                                        {WXK_F8, ID_SHOW_HIGHSCORE}, {WXK_F9, ID_SHOW_HELP}};
    for (const auto& [key, command] : keys) EXPECT_EQ(AcceleratorFor(key), command);

    // The intro runs while Starting: a click is passed on but not counted.
    g_log.messages.clear();
    Click(wxEVT_LEFT_DOWN);
    EXPECT_EQ(CountOf(g_log.messages, platform::WM_LBUTTONDOWN), 1);
    EXPECT_EQ(frame_->settings.totalClicks, 0u);
    Command(ID_GAME_START);
    EXPECT_EQ(frame_->GetGameState(), Starting);

    frame_->SetGameState(Idle);
    EXPECT_EQ(g_log.onStop, 1);
    EXPECT_EQ(Buttons(), (MgButtonStates{true, false, true, true, true}));

    // A double-click while Idle: the press starts the round before the
    // game sees it, and the double-click counts again.
    g_log.messages.clear();
    g_log.stateAtMessage.clear();
    Click(wxEVT_LEFT_DOWN, 100000);
    EXPECT_EQ(frame_->GetGameState(), Playing);
    EXPECT_EQ(frame_->settings.totalClicks, 1u);
    ASSERT_EQ(g_log.messages.back(), platform::WM_LBUTTONDOWN);
    EXPECT_EQ(g_log.stateAtMessage.back(), Playing);
    Click(wxEVT_LEFT_UP, 100100);
    // wxGTK gives the second press only as its double-click event.
    Click(wxEVT_LEFT_DCLICK, 100200);
    EXPECT_EQ(g_log.messages.back(), platform::WM_LBUTTONDBLCLK);
    EXPECT_EQ(frame_->settings.totalClicks, 2u);
    wxMouseEvent middle(wxEVT_MIDDLE_DOWN);
    frame_->view->GetEventHandler()->ProcessEvent(middle);
    EXPECT_EQ(frame_->settings.totalClicks, 2u);
    EXPECT_EQ(Buttons(), (MgButtonStates{false, true, false, false, false}));

    // Start while Playing, Help while Playing: nothing.
    Command(ID_GAME_START);
    Command(ID_SHOW_HELP);
    EXPECT_EQ(g_log.onStart, 1);
    EXPECT_TRUE(opened_.empty() && boxes_.empty());

    clock_.Advance(10000);
    Command(ID_GAME_RESET);
    EXPECT_EQ(frame_->GetGameState(), Idle);
    EXPECT_EQ(frame_->settings.totalPlayMs, 10000u);
    EXPECT_EQ(g_log.onStop, 2);
    Command(ID_GAME_RESET);
    EXPECT_EQ(g_log.onStop, 2);

    // Reset from a pause resumes the runtime first.
    Command(ID_GAME_START);
    frame_->SetGameState(Paused);
    Command(ID_GAME_RESET);
    EXPECT_EQ(g_log.pauses, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(frame_->GetGameState(), Idle);

    const wxPoint where = frame_->GetPosition();
    const uint32_t clicks = frame_->settings.totalClicks;
    Command(ID_APP_QUIT);
    EXPECT_EQ(g_log.exit, 1);
    ASSERT_TRUE(GoneAfterIdle());
    EXPECT_EQ(g_log.exit, 1);

    MgSettings saved;
    saved.LoadSettings("QTS100");
    EXPECT_EQ(saved.windowLeft, where.x);
    EXPECT_EQ(saved.windowTop, where.y);
    EXPECT_EQ(saved.totalClicks, clicks);
    EXPECT_EQ(saved.totalPlayMs, 10000u);
}

// The pointer already stands over the field when the window opens: the
// game hears where once it has started, without waiting for a move.
TEST_F(FrameTest, GameLearnsThePointerThatWasOverTheViewAtItsStart) {
    ASSERT_TRUE(frame_->CreateWindow());
    ASSERT_EQ(frame_->ShowMainWindow(), 1);
    // During the fly-in, while the view passes nothing on.
    const wxPoint at = frame_->view->ClientToScreen(wxPoint(120, 80));
    wxUIActionSimulator().MouseMove(at);
    ASSERT_TRUE(ReadyAfterFlyIn());
    const auto moved = [] {
        return CountOf(g_log.messages, platform::WM_MOUSEMOVE) > 0;
    };
    ASSERT_TRUE(barwidgets::PumpUntil(moved));
    const auto it = std::find(g_log.messages.begin(), g_log.messages.end(), platform::WM_MOUSEMOVE);
    EXPECT_EQ(g_log.lParams[static_cast<size_t>(it - g_log.messages.begin())],
              platform::MakePointLParam(120, 80));
}

TEST_F(FrameTest, PresentsIntoThePersistentImage) {
    ASSERT_TRUE(frame_->CreateWindow());
    ASSERT_EQ(frame_->ShowMainWindow(), 1);
    ASSERT_TRUE(ReadyAfterFlyIn());
    platform::ViewTarget& target = frame_->view->Target();
    EXPECT_EQ(target.ClientSize().width, 400);
    EXPECT_EQ(target.ClientSize().height, 300);

    const auto format = platform::PixelFormatForDepth(32);
    auto surface = platform::Surface::Create(8, 8, *format);
    ASSERT_TRUE(surface);
    surface->Fill(platform::Rect{0, 0, 8, 8}, 0x00336699u);
    EXPECT_TRUE(target.Present(*surface, platform::Rect{2, 2, 6, 6}, platform::Point{396, 10}));
    const auto& image = frame_->view->Image();
    EXPECT_EQ(image[10 * 400 + 396], 0x00336699u);
    EXPECT_EQ(image[13 * 400 + 399], 0x00336699u);
    EXPECT_EQ(image[10 * 400 + 395], 0u);
    // Nothing may land outside the client area.
    EXPECT_FALSE(target.Present(*surface, platform::Rect{0, 0, 8, 8}, platform::Point{396, 0}));

    EXPECT_EQ(target.ShowCursor(false), -1);
    EXPECT_EQ(target.ShowCursor(true), 0);
}

TEST_F(FrameTest, HelpOpensThePageNextToTheProgramOrSaysItIsMissing) {
    ASSERT_TRUE(frame_->CreateWindow());
    ASSERT_EQ(frame_->ShowMainWindow(), 1);
    ASSERT_TRUE(ReadyAfterFlyIn());
    frame_->SetGameState(Idle);
    const std::string page = MgHelpPagePath(MgProgramPath());

    std::remove(page.c_str());
    Command(ID_SHOW_HELP);
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(boxes_, std::vector<std::string>{"ヘルプファイルが見つかりません。|テストゲーム"});

    std::ofstream(page) << "<html></html>";
    Command(ID_SHOW_HELP);
    std::remove(page.c_str());
    EXPECT_EQ(opened_, std::vector<std::string>{page});
}

TEST_F(FrameTest, FailedInitClosesTheWindowWithoutExitButSavesTheSettings) {
    g_log.initResult = 1;
    ASSERT_TRUE(frame_->CreateWindow());
    ASSERT_EQ(frame_->ShowMainWindow(), 1);
    ASSERT_TRUE(barwidgets::PumpUntil([] { return g_log.init == 1; }));
    EXPECT_TRUE(frame_->WindowGone());
    EXPECT_EQ(frame_->gameReady, 0);
    ASSERT_TRUE(GoneAfterIdle());
    EXPECT_EQ(g_log.exit, 0);
    MgSettings saved;
    saved.LoadSettings("QTS100");
    EXPECT_EQ(saved.windowLeft, (1280 - kMgPlacementWidth) / 2);
}

// A fatal error inside a step: the window, and with it the runtime, goes
// only after the step has returned, and the program still ends cleanly.
TEST_F(FrameTest, ForcedQuitInsideATickEndsTheGameAfterTheTick) {
    g_log.quitInTick = true;
    ASSERT_TRUE(frame_->CreateWindow());
    ASSERT_EQ(frame_->ShowMainWindow(), 1);
    ASSERT_TRUE(ReadyAfterFlyIn());
    frame_->game->Tick(1);
    EXPECT_EQ(g_log.exitsAfterQuit, 0) << "the game was released inside its own tick";
    EXPECT_FALSE(frame_->WindowGone());
    ASSERT_TRUE(GoneAfterIdle());
    EXPECT_EQ(g_log.exit, 1);
}

// Counts the modal dialogs about to be shown and shows none of them.
class CountingModalHook final : public wxModalDialogHook {
public:
    CountingModalHook() { Register(); }
    int shown = 0;

protected:
    int Enter(wxDialog*) override {
        ++shown;
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

// Once a fatal error has posted the view's close, later fatal errors of the
// same start show no box: the box's modal loop would let the window, and the
// runtime with it, go inside the step that is still using them.
TEST_F(FrameTest, NoErrorBoxOnceTheViewIsClosing) {
    ASSERT_TRUE(frame_->CreateWindow());
    ASSERT_EQ(frame_->ShowMainWindow(), 1);
    CountingModalHook hook;
    platform::ViewTarget& target = frame_->view->Target();
    const uint32_t style = platform::MB_ICONEXCLAMATION | platform::MB_SYSTEMMODAL;
    EXPECT_EQ(target.MessageBox("wzLoadObject : can't read bitmap file", "Error", style), platform::IDOK);
    EXPECT_EQ(hook.shown, 1);
    target.PostClose();
    EXPECT_EQ(target.MessageBox("wzSoundLoadObject : not found wave resource", "Error", style),
              platform::IDOK);
    EXPECT_EQ(hook.shown, 1);
}

// The fly-in is held on its thread before its third frame, so the window
// goes while the fly-in surely runs, and the thread goes on only after the
// window is gone, whatever the machine's speed.
TEST_F(FrameTest, ClosingDuringTheFlyInNeverStartsTheGame) {
    std::mutex lock;
    std::condition_variable changed;
    bool held = false, released = false, ended = false;
    CMgDialogBar::SetFlyInFrameHook([&](int index) {
        std::unique_lock<std::mutex> hold(lock);
        if (index == 2) {
            held = true;
            changed.notify_all();
            changed.wait(hold, [&] { return released; });
        } else if (index > 2) {
            ended = true;  // no further frame once the window is gone
        }
    });
    ASSERT_TRUE(frame_->CreateWindow());
    ASSERT_EQ(frame_->ShowMainWindow(), 1);
    const bool wasHeld = barwidgets::PumpUntil([&] {
        std::lock_guard<std::mutex> hold(lock);
        return held;
    }, 10000);
    const bool stripShown =
        barwidgets::PumpUntil([this] { return frame_->dialogBar->ShowsFlyInStrip(); }, 10000);
    const int32_t state = frame_->dialogBar->FlyInState();
    frame_->Destroy();
    const bool gone = GoneAfterIdle();
    {
        std::lock_guard<std::mutex> hold(lock);
        released = true;
    }
    changed.notify_all();
    // Longer than the rest of an undisturbed fly-in, after which the game
    // would start.
    EXPECT_FALSE(barwidgets::PumpUntil([] { return g_log.init > 0; }, 1500));
    CMgDialogBar::SetFlyInFrameHook(nullptr);
    ASSERT_TRUE(wasHeld);
    EXPECT_TRUE(stripShown);
    EXPECT_EQ(state, kAnimRunning);
    EXPECT_TRUE(gone);
    EXPECT_EQ(g_log.exit, 0);
    std::lock_guard<std::mutex> hold(lock);
    EXPECT_FALSE(ended);
}

// A square PNG of one colour, as the build stores the icons.
std::vector<uint8_t> IconPng(int size, uint32_t rgb) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxImage image(size, size);
    image.SetRGB(wxRect(0, 0, size, size), rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    std::vector<uint8_t> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The window carries icon 128 in each size the program has: 32 pixels
// under the name 128, 16 and 48 beside it, each its own picture rather
// than one scaled. A damaged or missing size leaves only that one out.
TEST_F(FrameTest, WindowCarriesEachSizeOfTheProgramIcon) {
    const std::vector<uint8_t> icon16 = IconPng(16, 0x103070), icon32 = IconPng(32, 0x206080),
                               icon48 = IconPng(48, 0x3090A0);
    const std::vector<uint8_t> damaged{0x89, 'P', 'N', 'G', 0, 0};
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const std::vector<uint8_t>*>> icons;
        std::vector<std::pair<int, uint32_t>> expected;  // size and colour
    };
    const Case cases[] = {
        {"all three",
         {{"128", &icon32}, {"128-16", &icon16}, {"128-48", &icon48}},
         {{16, 0x103070}, {32, 0x206080}, {48, 0x3090A0}}},
        {"only 128", {{"128", &icon32}}, {{32, 0x206080}}},
        {"48 damaged",
         {{"128", &icon32}, {"128-16", &icon16}, {"128-48", &damaged}},
         {{16, 0x103070}, {32, 0x206080}}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<platform::EmbeddedResource> table = barwidgets::BarPictureTable();
        for (const auto& [name, bytes] : c.icons)
            table.push_back({"ICON", name, bytes->data(), bytes->size()});
        platform::InstallResources(table);
        if (!weak_) {
            frame_ = new CMgFrame(MakeStub);
            weak_ = frame_;
        }
        ASSERT_TRUE(frame_->CreateWindow());
        const wxIconBundle icons = frame_->GetIcons();
        std::vector<std::pair<int, uint32_t>> carried;
        for (size_t i = 0; i < icons.GetIconCount(); ++i) {
            const wxIcon icon = icons.GetIconByIndex(i);
            const wxImage image = wxBitmap(icon).ConvertToImage();
            ASSERT_EQ(icon.GetWidth(), icon.GetHeight());
            carried.emplace_back(icon.GetWidth(), (uint32_t{image.GetRed(1, 1)} << 16) |
                                                      (uint32_t{image.GetGreen(1, 1)} << 8) |
                                                      image.GetBlue(1, 1));
        }
        std::sort(carried.begin(), carried.end());
        EXPECT_EQ(carried, c.expected);
        frame_->Destroy();
        ASSERT_TRUE(GoneAfterIdle());
        barwidgets::InstallBarPictures();
    }
}

// Each program's own 16-pixel icon as the window carries it, drawn for
// its size rather than scaled down from 32: the corners cut clear like the
// bigger sizes' corners, in each eye a light with the eye's dark on three
// sides (touching the pale face on more, it reads as face showing through
// and the eyes as blobs), and the beak below the eyes, between them.
TEST_F(FrameTest, EachProgramsSmallIconShowsPenmosFace) {
    std::vector<std::string> programs;
    std::istringstream list(PENMO_ICON_PROGRAMS);
    for (std::string name; std::getline(list, name, ',');) programs.push_back(name);
    ASSERT_FALSE(programs.empty());
    for (const std::string& program : programs) {
        SCOPED_TRACE(program);
        std::vector<std::vector<uint8_t>> files;
        std::vector<platform::EmbeddedResource> table = barwidgets::BarPictureTable();
        for (const char* name : {"128", "128-16", "128-48"}) {
            const std::string path =
                std::string(PENMO_BINARY_DIR) + "/assets/shell/" + program + "/" + name + ".png";
            std::ifstream in(path, std::ios::binary);
            ASSERT_TRUE(in) << path;
            files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        table.push_back({"ICON", "128", files[0].data(), files[0].size()});
        table.push_back({"ICON", "128-16", files[1].data(), files[1].size()});
        table.push_back({"ICON", "128-48", files[2].data(), files[2].size()});
        platform::InstallResources(table);
        if (!weak_) {
            frame_ = new CMgFrame(MakeStub);
            weak_ = frame_;
        }
        ASSERT_TRUE(frame_->CreateWindow());
        const wxIcon icon = frame_->GetIcons().GetIcon(wxSize(16, 16), wxIconBundle::FALLBACK_NONE);
        ASSERT_TRUE(icon.IsOk());
        ASSERT_EQ(icon.GetWidth(), 16);
        const wxImage image = wxBitmap(icon).ConvertToImage();
        for (auto [x, y] : {std::pair{0, 0}, std::pair{15, 0}, std::pair{0, 15}, std::pair{15, 15}})
            EXPECT_TRUE(image.IsTransparent(x, y)) << "corner " << x << "," << y;
        EXPECT_FALSE(image.IsTransparent(8, 8));

        const auto is = [&image](int x, int y, artgen::Rgb c) {
            return x >= 0 && y >= 0 && x < 16 && y < 16 && !image.IsTransparent(x, y) &&
                   image.GetRed(x, y) == c.r && image.GetGreen(x, y) == c.g && image.GetBlue(x, y) == c.b;
        };
        std::vector<std::pair<int, int>> lights;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                if (!is(x, y, series::kSnowWhite)) continue;
                const int dark = is(x - 1, y, shellart::kEyeDark) + is(x + 1, y, shellart::kEyeDark) +
                                 is(x, y - 1, shellart::kEyeDark) + is(x, y + 1, shellart::kEyeDark);
                if (dark >= 3) lights.emplace_back(x, y);
            }
        }
        EXPECT_EQ(lights.size(), 2u);
        if (lights.size() == 2) {
            EXPECT_EQ(lights[0].second, lights[1].second);
            int beak = 0;
            for (int y = lights[0].second + 1; y < 16; ++y)
                for (int x = lights[0].first + 1; x < lights[1].first; ++x)
                    beak += is(x, y, shellart::kBeak);
            EXPECT_GE(beak, 2);
        }

        frame_->Destroy();
        ASSERT_TRUE(GoneAfterIdle());
        barwidgets::InstallBarPictures();
    }
}

TEST_F(FrameTest, SecondInstanceReachesTheFirstWindowByItsX11Id) {
    ASSERT_TRUE(frame_->CreateWindow());
    // Named while still hidden, as the guard does before the window shows.
    const uint32_t id = platform::X11WindowIdOf(frame_);
    ASSERT_NE(id, 0u);
    ASSERT_EQ(frame_->ShowMainWindow(), 1);
    EXPECT_EQ(platform::X11WindowIdOf(frame_), id);
    EXPECT_TRUE(platform::BringX11WindowForward(id));
    // A record naming a window that is gone changes nothing and ends nothing.
    EXPECT_FALSE(platform::BringX11WindowForward(0x7FFFFFF));
    EXPECT_FALSE(platform::BringX11WindowForward(0));
}

}  // namespace
