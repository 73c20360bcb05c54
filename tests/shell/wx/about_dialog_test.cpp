// The about box: its figures from the settings, the title line, the link
// of the maker or of a program with its own partner, the picture, the
// keys with the pointer on the link or after a click onto it, and the
// Version command of the frame with the cursor shown while it is up.
#include "shell/wx/about_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "platform/clock.h"
#include "runtime/game_descriptor.h"
#include "shell/accelerators.h"
#include "shell/wx/frame.h"
#include "shell/wx/high_score_dialog.h"
#include "shell/wx/link_static.h"
#include "shell/wx/settings_storage.h"
#include "shell/string_table.h"
#include "shell/wx/view.h"
#include "tests/shell/wx/high_score_dialog_env.h"
#include "tests/shell/settings_test_support.h"
#include "tests/support/fake_opener.h"

namespace {

using scoredialogs::ModalScript;

void InstallAboutPicture() {
    static const std::vector<uint8_t> picture = scoredialogs::SolidBmp(328, 120, 0x3070C0);
    static const platform::EmbeddedResource table[] = {
        {"BITMAP", "149", picture.data(), picture.size()}};
    platform::InstallResources(table);
}

// The picture and a 32 x 32 program icon 128, stored as a PNG.
void InstallAboutPictureAndIcon() {
    static const std::vector<uint8_t> picture = scoredialogs::SolidBmp(328, 120, 0x3070C0);
    static std::vector<uint8_t> icon;
    if (icon.empty()) {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        wxImage image(32, 32);
        image.SetRGB(wxRect(0, 0, 32, 32), 200, 80, 40);
        wxMemoryOutputStream out;
        image.SaveFile(out, wxBITMAP_TYPE_PNG);
        icon.resize(out.GetSize());
        out.CopyTo(icon.data(), icon.size());
    }
    static const platform::EmbeddedResource table[] = {
        {"BITMAP", "149", picture.data(), picture.size()},
        {"ICON", "128", icon.data(), icon.size()}};
    platform::InstallResources(table);
}

MgGameInfo Info() {
    MgGameInfo info = scoredialogs::TestInfo();
    info.version = "1.00";
    return info;
}

class AboutDialogTest : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY();
        InstallAboutPicture();
    }
    void TearDown() override {
        wzSetGame(nullptr);
        CMgLinkStatic::SetActions(nullptr, nullptr);
    }

    struct KeyOutcome {
        bool okFocused = false;      // OK had the keyboard once the box was up
        bool pointerPlaced = false;  // what placePointer said
        bool endedByKey = false;
        int result = 0;
    };

    // Shows the box over owner, lets placePointer put the real pointer
    // once OK has the keyboard (true when it got there), then types a real
    // key and waits for the box to end.
    static KeyOutcome TypeIntoTheBox(wxWindow* owner,
                                     const std::function<bool(CMgAboutDlg&)>& placePointer,
                                     int key) {
        CMgAboutDlg about(owner, Info(), MgSettings{});
        KeyOutcome seen;
        ModalScript script;
        script.Then<CMgAboutDlg>([&](CMgAboutDlg& box) {
            // What a window manager does for a new dialog; OK then has the
            // keyboard.
            box.Raise();
            wxWindow* ok = box.FindWindow(kMgAboutOkId);
            barwidgets::PumpUntil([&] { return box.IsActive(); }, 10000);
            seen.okFocused =
                barwidgets::PumpUntil([&] { return wxWindow::FindFocus() == ok; }, 10000);
            // Off the link first, so that arriving on it is a real move.
            wxUIActionSimulator input;
            input.MouseMove(box.ClientToScreen(wxPoint(2, 2)));
            barwidgets::PumpUntil([&] { return box.homeLink->hovering == 0; }, 500);
            seen.pointerPlaced = placePointer(box);
            input.Char(key);
            seen.endedByKey = barwidgets::PumpUntil([&] { return !box.IsModal(); }, 10000);
            if (box.IsModal()) box.EndModal(-1);
        });
        seen.result = about.ShowModal();
        EXPECT_TRUE(script.Done());
        return seen;
    }

    // Where the real pointer goes onto the link.
    static wxPoint OnTheLink(const CMgAboutDlg& box) {
        return wxPoint(4, box.homeLink->GetClientSize().y / 2);
    }
};

TEST_F(AboutDialogTest, ShowsTheTitleLineAndTheStatisticsOfTheSettings) {
    MgSettings settings;
    settings.totalPlayMs = 3661000;
    settings.totalClicks = 150000;
    CMgAboutDlg about(nullptr, Info(), settings);
    EXPECT_EQ(about.GetTitle().utf8_string(), "バージョン情報");
    EXPECT_EQ(about.titleText->GetLabel().utf8_string(), "テストゲーム Version1.00");
    EXPECT_EQ(about.titleText->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(about.playTimeText->GetLabel().utf8_string(), "1時間1分1秒");
    EXPECT_EQ(about.clickText->GetLabel().utf8_string(), "150000回");
    EXPECT_EQ(about.pointText->GetLabel().utf8_string(), "49点ペンモ");
    EXPECT_TRUE(about.pointText->HasFlag(wxALIGN_RIGHT));
    EXPECT_EQ(about.picture->Image().GetSize(), wxSize(328, 120));
    EXPECT_EQ(about.GetClientSize(), about.ConvertDialogToPixels(wxSize(199, 239)));
    EXPECT_EQ(about.FindWindow(kMgAboutPlayTimeId), about.playTimeText);
    EXPECT_EQ(about.FindWindow(kMgAboutLinkId), about.homeLink);
    EXPECT_EQ(about.icon, nullptr);  // this program has no icon 128
}

TEST_F(AboutDialogTest, ShowsTheProgramsIconWhenItHasOne) {
    InstallAboutPictureAndIcon();
    CMgAboutDlg about(nullptr, Info(), MgSettings{});
    ASSERT_NE(about.icon, nullptr);
    EXPECT_EQ(about.icon->GetBitmap().GetSize(), wxSize(32, 32));
    EXPECT_EQ(about.icon->GetPosition(), about.ConvertDialogToPixels(wxPoint(16, 100)));
}

TEST_F(AboutDialogTest, LinksTheMakersPageFromTheStringTable) {
    CMgAboutDlg about(nullptr, Info(), MgSettings{});
    CMgLinkStatic& link = *about.homeLink;
    const std::string page(MgLoadString(IDS_HOME_PAGE));
    EXPECT_EQ(link.GetLabel().utf8_string(), page);
    EXPECT_EQ(link.url, page);
    EXPECT_EQ(link.TipText().utf8_string(), std::string(MgLoadString(IDS_HOME_PAGE_TIP)));
    // Blue before and after a click, red while hovered.
    EXPECT_EQ(link.normalColor, 0xFF1010u);
    EXPECT_EQ(link.visitedColor, 0xFF1010u);
    EXPECT_EQ(link.hoverColor, 0x1010FFu);
    // The template's width stays; the height is the text's.
    const wxRect rect = link.GetRect();
    EXPECT_EQ(rect.GetPosition(), about.ConvertDialogToPixels(wxPoint(41, 112)));
    EXPECT_EQ(rect.width, about.ConvertDialogToPixels(wxSize(83, 8)).x);
    EXPECT_GT(rect.height, 0);
    EXPECT_EQ(about.playTimeText->GetLabel().utf8_string(), "0秒");
    EXPECT_EQ(about.pointText->GetLabel().utf8_string(), "0点ペンモ");
}

TEST_F(AboutDialogTest, AProgramWithItsOwnPartnerLinksThatPage) {
    MgGameDescriptor partner;
    partner.program = "throwdodge";
    partner.homePage = "https://www.example.org/hubo-media/";
    partner.homePageTip = "HUBO Mediaホームページ";
    wzSetGame(&partner);
    CMgAboutDlg about(nullptr, Info(), MgSettings{});
    EXPECT_EQ(about.homeLink->GetLabel().utf8_string(), "https://www.example.org/hubo-media/");
    EXPECT_EQ(about.homeLink->url, "https://www.example.org/hubo-media/");
    EXPECT_EQ(about.homeLink->TipText().utf8_string(), "HUBO Mediaホームページ");
}

// The real pointer resting on the link of a shown box, then a real key:
// the hover's capture must leave the key to the box.
TEST_F(AboutDialogTest, KeysReachTheBoxWhileThePointerRestsOnTheLink) {
    wxFrame* owner = barwidgets::MakeActiveFrame(wxSize(500, 560));
    const struct {
        int key;
        const char* name;
        int ended;
    } cases[] = {{WXK_ESCAPE, "Esc", kMgAboutCancelId},
                 {WXK_RETURN, "Enter", kMgAboutOkId},
                 {WXK_SPACE, "Space", kMgAboutOkId}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const KeyOutcome seen = TypeIntoTheBox(
            owner,
            [](CMgAboutDlg& box) {
                wxUIActionSimulator().MouseMove(box.homeLink->ClientToScreen(OnTheLink(box)));
                return barwidgets::PumpUntil(
                    [&] { return box.homeLink->hovering == 1 && box.homeLink->HasCapture(); },
                    10000);
            },
            c.key);
        EXPECT_TRUE(seen.okFocused);
        EXPECT_TRUE(seen.pointerPlaced) << "the link never took the hover";
        EXPECT_TRUE(seen.endedByKey);
        EXPECT_EQ(seen.result, c.ended);
    }
    owner->Destroy();
    barwidgets::Pump(10);
}

// A real click opens the link's page and leaves the keyboard with OK: a
// Space after it still presses OK.
TEST_F(AboutDialogTest, SpaceAfterAClickOnTheLinkPressesOk) {
    testsupport::FakeOpener fake("exit 0");
    std::vector<std::string> failureBoxes;
    CMgLinkStatic::SetActions(nullptr, [&](wxWindow*, const wxString& text, const wxString&) {
        failureBoxes.push_back(text.utf8_string());
    });
    wxFrame* owner = barwidgets::MakeActiveFrame(wxSize(500, 560));
    std::string focusedAfterClick = "no click";
    const KeyOutcome seen = TypeIntoTheBox(
        owner,
        [&](CMgAboutDlg& box) {
            if (!barwidgets::ClickInto(*box.homeLink, OnTheLink(box))) return false;
            barwidgets::Pump(20);
            wxWindow* focus = wxWindow::FindFocus();
            focusedAfterClick = focus ? std::to_string(focus->GetId()) : "nothing";
            return true;
        },
        WXK_SPACE);
    EXPECT_TRUE(seen.okFocused);
    EXPECT_TRUE(seen.pointerPlaced) << "the click never reached the link";
    // The opener may still be starting on a loaded machine.
    barwidgets::PumpUntil([&] { return !fake.Handed().empty(); }, 10000);
    EXPECT_EQ(fake.Handed(), "1|" + std::string(MgLoadString(IDS_HOME_PAGE)));
    EXPECT_EQ(failureBoxes, std::vector<std::string>{});
    EXPECT_EQ(focusedAfterClick, std::to_string(kMgAboutOkId));
    EXPECT_TRUE(seen.endedByKey);
    EXPECT_EQ(seen.result, kMgAboutOkId);
    owner->Destroy();
    barwidgets::Pump(10);
}

class StubGame final : public CMgGameBase {
public:
    void GetInfo(MgGameInfo* info) override { *info = Info(); }
    int32_t Init() override { return 0; }
    void Exit() override {}
    int32_t Tick(int32_t) override { return 1; }
    int32_t OnMessage(const platform::WindowMessage*) override { return 1; }
    void OnStart() override {}
    void Pause(int32_t) override {}
    void OnStop() override {}
};

TEST_F(AboutDialogTest, VersionCommandOpensItOverTheFrameWithTheCursorShown) {
    ScopedProfileDir profile;
    platform::ManualClock clock{50000};
    MgSetWorkAreaForTest(MgWorkArea{0, 0, 1280, 1024});
    MgOpenProfile("テストゲーム");
    platform::SetManualClock(&clock);
    barwidgets::InstallBarPictures();
    InstallAboutPicture();
    auto* frame = new CMgFrame([]() -> CMgGameBase* { return new StubGame; });
    wxWeakRef<CMgFrame> weak(frame);
    ASSERT_TRUE(frame->CreateWindow());
    ASSERT_EQ(frame->ShowMainWindow(), 1);
    ASSERT_TRUE(barwidgets::PumpUntil([&] { return weak && frame->gameReady == 1; }));
    frame->SetGameState(Idle);
    frame->settings.totalClicks = 3001;
    frame->settings.totalPlayMs = 61000;

    const int before = frame->view->CursorCounter();
    int during = -100;
    std::string clicks, time;
    bool centred = false;
    ModalScript script;
    script.Then<CMgAboutDlg>([&](CMgAboutDlg& about) {
        during = frame->view->CursorCounter();
        clicks = about.clickText->GetLabel().utf8_string();
        time = about.playTimeText->GetLabel().utf8_string();
        const wxPoint mid = about.GetRect().GetPosition() + about.GetSize() / 2;
        const wxPoint frameMid = frame->GetRect().GetPosition() + frame->GetSize() / 2;
        centred = std::abs(mid.x - frameMid.x) <= 2 && std::abs(mid.y - frameMid.y) <= 2;
        wxCommandEvent ok(wxEVT_BUTTON, kMgAboutOkId);
        ok.SetEventObject(&about);
        about.GetEventHandler()->ProcessEvent(ok);
    });
    wxCommandEvent command(wxEVT_MENU, ID_SHOW_VERSION);
    command.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(command);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(during, before + 1);
    EXPECT_EQ(frame->view->CursorCounter(), before);
    EXPECT_EQ(clicks, "3001回");
    EXPECT_EQ(time, "1分1秒");
    EXPECT_TRUE(centred);

    frame->Destroy();
    barwidgets::PumpUntil([&] {
        wxTheApp->ProcessIdle();
        return !weak;
    });
    platform::SetManualClock(nullptr);
    MgCloseProfile();
    MgSetWorkAreaForTest(std::nullopt);
}

}  // namespace
