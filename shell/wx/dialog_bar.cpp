#include "shell/wx/dialog_bar.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

#include "platform/desktop_open.h"
#include "shell/wx/mem_dc.h"
#include "shell/wx/posted_message.h"
#include "shell/string_table.h"
#include "shell/wx/tip_window.h"

namespace {

constexpr ColorRef kPictureKey = MakeColorRef(0xFF, 0x00, 0xFF);
constexpr int kFlyInStartDelayMs = 50;
constexpr int kFlyInFrameMs = 16;
constexpr int kFlyInStopWaitMs = 500;
constexpr int kFlyInPictureY = 3;

struct ButtonPictures {
    int normal, hover, disabled;  // disabled 0: none
    bool greyWhenDisabled;
};

// In bar order: start, reset, highScore, help, version, quit.
constexpr std::array<ButtonPictures, kFlyInPictures> kPictures{{
    {139, 138, 145, false},
    {137, 136, 144, false},
    {135, 134, 179, false},
    {157, 156, 180, false},
    {143, 142, 181, false},
    {133, 132, 0, true},
}};

std::atomic<int32_t> homePageOpening{0};

// On the worker: the opener's wait holds up no window. The outcome is not
// examined.
void OpenWithTheDesktop(const std::string& url) { platform::OpenWithDesktop(url); }

MgHomePageOpener homePageOpener = &OpenWithTheDesktop;

void OpenHomePage(MgHomePageOpener opener, std::string url) {
    opener(url);
    homePageOpening.store(0);
}

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

void MgSetHomePageOpener(MgHomePageOpener opener) {
    homePageOpener = opener ? opener : &OpenWithTheDesktop;
}

int32_t MgHomePageOpening() { return homePageOpening.load(); }

CMgDialogBar::CMgDialogBar() : flyIn_(std::make_shared<FlyInShared>()) { flyIn_->bar = this; }

CMgDialogBar::~CMgDialogBar() {
    // The stop handshake: ask a running fly-in to stop, wait at most 500 ms.
    flyIn_->word.RequestStopAndWait(kFlyInStopWaitMs);
    // A thread that outlived the wait posts nothing from here on: at the
    // end of the program the application may be gone next.
    std::lock_guard<std::mutex> hold(flyIn_->lock);
    flyIn_->bar = nullptr;
}

int CMgDialogBar::Create(wxWindow* parent, unsigned id, long style) {
    const int width = parent ? parent->GetClientSize().x : 0;
    if (!wxPanel::Create(parent, static_cast<wxWindowID>(id), wxPoint(0, 0),
                         wxSize(width, kBarHeight), wxBORDER_NONE | wxCLIP_CHILDREN))
        return 0;
    barStyle_ = style;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(MgShellFont(9));

    CreateChildren();
    SetButtonPictures();
    PlaceChildren();

    handCursor = wxCursor(wxCURSOR_HAND);
    if (handCursor.IsOk()) logo->SetCursor(handCursor);

    Bind(wxEVT_SIZE, &CMgDialogBar::OnSize, this);
    Bind(wxEVT_PAINT, &CMgDialogBar::OnPaint, this);
    Bind(wxEVT_BUTTON, &CMgDialogBar::OnLogoClicked, this, IDC_BAR_LOGO);

    const wxSize size = GetClientSize();
    const BarPoint at = MgLogoPosition(size.x, logo->GetSize().x, quitButton->GetRect().GetRight() + 1);
    logo->Move(at.x, at.y);
    return 1;
}

// Children in template order; everything but the logo starts hidden.
void CMgDialogBar::CreateChildren() {
    auto makeButton = [this](int controlId) {
        auto* button = new CMgBarButton;
        button->Hide();
        button->Create(this, controlId);
        return button;
    };
    auto makeSeparator = [this](int controlId) {
        auto* sep = new CMgSeparator;
        sep->Hide();
        sep->Create(this, controlId);
        return sep;
    };
    startButton = makeButton(IDC_BAR_START);
    resetButton = makeButton(IDC_BAR_RESET);
    highScoreButton = makeButton(IDC_BAR_HIGHSCORE);
    versionButton = makeButton(IDC_BAR_VERSION);
    quitButton = makeButton(IDC_BAR_QUIT);
    sep1 = makeSeparator(IDC_BAR_SEP1);
    sep2 = makeSeparator(IDC_BAR_SEP2);
    logo = new CMgBarLogo;
    logo->Create(this, IDC_BAR_LOGO);
    helpButton = makeButton(IDC_BAR_HELP);
}

void CMgDialogBar::SetButtonPictures() {
    const auto buttons = ButtonsInBarOrder();
    for (int i = 0; i < kFlyInPictures; ++i) {
        CMgBarButton* b = buttons[i];
        const ButtonPictures& p = kPictures[i];
        b->SetBitmap(p.normal, kPictureKey, Normal);
        b->SetBitmap(p.hover, kPictureKey, Hover);
        b->SetBitmap(p.hover, kPictureKey, Pressed);
        if (p.disabled) b->SetBitmap(p.disabled, kPictureKey, Disabled);
        if (!p.greyWhenDisabled) b->greyWhenDisabled = 0;
    }
}

void CMgDialogBar::PlaceChildren() {
    const auto layout = MgBarLayout();
    const std::array<wxWindow*, kBarSlots> slots{startButton,     resetButton, sep1,
                                                 highScoreButton, helpButton,  versionButton,
                                                 sep2,            quitButton};
    for (int slot = 0; slot < kBarSlots; ++slot) {
        const BarRect& r = layout[slot];
        if (auto* sep = dynamic_cast<CMgSeparator*>(slots[slot])) {
            sep->SetLineRect(wxRect(r.x, r.y, r.w, r.h));
        } else {
            slots[slot]->SetSize(r.x, r.y, r.w, r.h);
        }
    }
}

std::array<CMgBarButton*, kFlyInPictures> CMgDialogBar::ButtonsInBarOrder() const {
    return {startButton, resetButton, highScoreButton, helpButton, versionButton, quitButton};
}

wxRect CMgDialogBar::StripRect() const {
    const wxRect start = startButton->GetRect();
    const wxRect quit = quitButton->GetRect();
    return wxRect(start.x, start.y, quit.GetRight() + 1 - start.x, quit.height);
}

void CMgDialogBar::OnSize(wxSizeEvent& event) {
    if (logo) {
        const BarPoint at = MgLogoPosition(event.GetSize().x, logo->GetSize().x,
                                           quitButton->GetRect().GetRight() + 1);
        logo->Move(at.x, at.y);
    }
    Refresh();
    event.Skip();
}

void CMgDialogBar::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(face));
    dc.DrawRectangle(0, 0, size.x, size.y);
    if (barStyle_ & CBRS_BORDER_BOTTOM) {
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
        dc.DrawRectangle(0, size.y - 1, size.x, 1);
    }
    if (!flyInShowing_) return;
    // The strip: face colour with the six pictures at this frame's places.
    const wxRect strip = StripRect();
    CMgMemDC mem(dc, strip);
    mem.SetPen(*wxTRANSPARENT_PEN);
    mem.SetBrush(wxBrush(face));
    mem.DrawRectangle(0, 0, strip.width, strip.height);
    for (int i = 0; i < kFlyInPictures; ++i) {
        if (flyInPictures_[i]) flyInPictures_[i]->Draw(mem, flyInFrame_.x[i], kFlyInPictureY);
    }
}

void CMgDialogBar::OnLogoClicked(wxCommandEvent&) {
    int32_t idle = 0;
    if (!homePageOpening.compare_exchange_strong(idle, 1)) return;
    MgRunLogoWorker([opener = homePageOpener, url = std::string(MgLoadString(IDS_HOME_PAGE))] {
        OpenHomePage(opener, url);
    });
}

namespace {

CMgDialogBar::FlyInFrameHook& FrameHook() {
    static CMgDialogBar::FlyInFrameHook hook;
    return hook;
}

}  // namespace

void CMgDialogBar::SetFlyInFrameHook(FlyInFrameHook hook) { FrameHook() = std::move(hook); }

void CMgDialogBar::StartFlyIn() {
    std::array<int, kFlyInPictures> targets{};
    const auto buttons = ButtonsInBarOrder();
    for (int i = 0; i < kFlyInPictures; ++i) targets[i] = buttons[i]->GetPosition().x;
    flyIn_->word.Store(kAnimRunning);
    std::thread(RunBarAnimation, flyIn_, startButton->GetPosition().x, targets, FrameHook())
        .detach();
}

// The thread keeps the timing and the handshake; each frame is drawn by
// the UI thread, which GTK requires. It posts only while the bar is there.
void CMgDialogBar::RunBarAnimation(std::shared_ptr<FlyInShared> shared, int startX,
                                   std::array<int, kFlyInPictures> targets, FlyInFrameHook hook) {
    auto post = [&shared](auto call) {
        std::lock_guard<std::mutex> hold(shared->lock);
        if (!shared->bar || !wxTheApp) return false;
        wxTheApp->CallAfter(std::move(call));
        return true;
    };
    SleepMs(kFlyInStartDelayMs);
    if (shared->word.Load() != kAnimRunning) {
        shared->word.Store(kAnimIdle);
        return;
    }
    int index = 0;
    for (const FlyInFrame& frame : MgFlyInFrames(startX, targets)) {
        if (hook) hook(index++);
        const auto began = std::chrono::steady_clock::now();
        if (!post([shared, frame] {
                if (shared->bar) shared->bar->ShowFlyInFrame(frame);
            })) {
            shared->word.Store(kAnimIdle);
            return;
        }
        while (std::chrono::steady_clock::now() - began < std::chrono::milliseconds(kFlyInFrameMs))
            SleepMs(1);
        if (shared->word.Load() == kAnimStopRequested) {
            shared->word.Store(kAnimIdle);
            return;
        }
    }
    post([shared] {
        if (shared->bar) shared->bar->EndFlyIn();
    });
    shared->word.Store(kAnimIdle);
}

void CMgDialogBar::ShowFlyInFrame(const FlyInFrame& frame) {
    if (!flyInPicturesTaken_) {
        // Taken once: during start-up the disabled buttons fly with their
        // Disabled pictures and Quit with its Normal one.
        const auto buttons = ButtonsInBarOrder();
        for (int i = 0; i < kFlyInPictures; ++i) {
            if (const CFlexImage* image = buttons[i]->GetCurrentImage()) flyInPictures_[i] = *image;
        }
        flyInPicturesTaken_ = true;
    }
    flyInFrame_ = frame;
    flyInShowing_ = true;
    RefreshRect(StripRect(), false);
    Update();
}

void CMgDialogBar::EndFlyIn() {
    // The last frame stays under the buttons until each of them has drawn
    // itself: the toolkit draws newly shown children a few frames later,
    // and the bar would be empty meanwhile.
    buttonsToDraw_.clear();
    for (CMgBarButton* b : ButtonsInBarOrder()) {
        // A function, not a method bound to the bar: a bar destroyed while
        // buttons still wait leaves no handler of a half-destroyed object.
        b->Bind(wxEVT_PAINT, [this, b](wxPaintEvent& event) {
            event.Skip();
            ButtonDrawnAfterFlyIn(b);
        });
        buttonsToDraw_.push_back(b);
        b->Show();
    }
    sep1->Show();
    sep2->Show();
    if (buttonsToDraw_.empty()) flyInShowing_ = false;
    Refresh();
    Update();
    if (wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr)
        PostWindowMessage(main->GetEventHandler(), MGM_BAR_READY);
}

void CMgDialogBar::ButtonDrawnAfterFlyIn(wxWindow* button) {
    const auto it = std::find(buttonsToDraw_.begin(), buttonsToDraw_.end(), button);
    if (it == buttonsToDraw_.end()) return;
    buttonsToDraw_.erase(it);
    if (!buttonsToDraw_.empty()) return;
    // After this paint has drawn the last button, the strip goes: the
    // picture that flew last is not where its button draws it.
    CallAfter([this] {
        flyInShowing_ = false;
        RefreshRect(StripRect(), false);
    });
}
