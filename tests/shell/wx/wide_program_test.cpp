// The window of a program like throwdodge, read from its game descriptor: a
// 500 x 375 field under the bar, the bar's logo at the right end of a
// 500-pixel window, the first place fitted as for the smaller windows, and
// the smaller high-score dialog without a ranking upload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/stattext.h>
#include <wx/weakref.h>

#include "platform/clock.h"
#include "runtime/game_descriptor.h"
#include "shell/wx/dialog_bar.h"
#include "shell/wx/dialog_bar_logo.h"
#include "shell/wx/frame.h"
#include "shell/wx/high_score_dialog.h"
#include "shell/wx/settings_storage.h"
#include "shell/wx/view.h"
#include "tests/shell/wx/bar_widget_env.h"
#include "tests/shell/wx/high_score_dialog_env.h"
#include "tests/shell/settings_test_support.h"

namespace {

// A throwdodge-like descriptor over the linked one.
MgGameDescriptor WideGame() {
    MgGameDescriptor d = MgGame();
    d.program = "widegame";
    d.info.title = "ワイドゲーム";
    d.info.version = "1.00";
    d.info.gameId = "QWD100";
    d.info.scoreUnit = "コロ";
    d.info.width = 500;
    d.info.height = 375;
    d.rankingUpload = false;
    return d;
}

// A game module that tells the frame what the installed descriptor holds,
// as the runtime's does, and does nothing else.
class DescriptorGame final : public CMgGameBase {
public:
    void GetInfo(MgGameInfo* info) override { *info = wzGame().info; }
    int32_t Init() override { return 0; }
    void Exit() override {}
    int32_t Tick(int32_t) override { return 1; }
    int32_t OnMessage(const platform::WindowMessage*) override { return 1; }
    void OnStart() override {}
    void Pause(int32_t) override {}
    void OnStop() override {}
};

CMgGameBase* MakeDescriptorGame() { return new DescriptorGame; }

class WideFrame : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY();
        barwidgets::InstallBarPictures();
        game_ = WideGame();
        wzSetGame(&game_);
        MgSetWorkAreaForTest(MgWorkArea{0, 0, 1280, 1024});
        MgOpenProfile(game_.info.title.c_str());
        platform::SetManualClock(&clock_);
        frame_ = new CMgFrame(MakeDescriptorGame);
        weak_ = frame_;
    }
    void TearDown() override {
        if (weak_) frame_->Destroy();
        barwidgets::PumpUntil([this] {
            if (wxTheApp) wxTheApp->ProcessIdle();
            return !weak_;
        });
        platform::SetManualClock(nullptr);
        MgCloseProfile();
        MgSetWorkAreaForTest(std::nullopt);
        wzSetGame(nullptr);
    }

    MgGameDescriptor game_;
    ScopedProfileDir profile_;
    platform::ManualClock clock_{50000};
    CMgFrame* frame_ = nullptr;
    wxWeakRef<CMgFrame> weak_;
};

TEST_F(WideFrame, ClientAreaIsTheFieldUnderTheBarAndTheLogoSitsAtTheRightEnd) {
    ASSERT_TRUE(frame_->CreateWindow());
    ASSERT_EQ(frame_->ShowMainWindow(), 1);
    EXPECT_EQ(frame_->GetClientSize(), wxSize(500, 411));
    EXPECT_EQ(frame_->view->GetClientSize(), wxSize(500, 375));
    EXPECT_EQ(frame_->view->GetPosition(), wxPoint(0, 36));
    EXPECT_EQ(frame_->dialogBar->GetSize(), wxSize(500, 36));
    EXPECT_EQ(frame_->GetTitle().utf8_string(), "ワイドゲーム");
    const wxWindow* logo = frame_->dialogBar->logo;
    EXPECT_EQ(logo->GetPosition(), wxPoint(500 - logo->GetSize().x - 2, 5));
    // The buttons keep their places from the left.
    EXPECT_EQ(frame_->dialogBar->quitButton->GetRect(), wxRect(191, 4, 34, 30));
    // The first place is worked out for the others' 406 x 361, also here.
    EXPECT_EQ(frame_->settings.windowLeft, (1280 - 406) / 2);
    EXPECT_EQ(frame_->settings.windowTop, (1024 - 361) / 2);
}

class WideHighScoreDialog : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY();
        scoredialogs::InstallScorePictures();
        game_ = WideGame();
        wzSetGame(&game_);
        owner_ = barwidgets::MakeActiveFrame(wxSize(500, 411));
        CMgHighScoreDlg::SetBrowserOpener([this](const std::string& url) { opened_.push_back(url); });
    }
    void TearDown() override {
        if (owner_) owner_->Destroy();
        barwidgets::Pump(20);
        CMgHighScoreDlg::SetBrowserOpener(nullptr);
        wzSetGame(nullptr);
    }

    MgGameDescriptor game_;
    wxFrame* owner_ = nullptr;
    std::vector<std::string> opened_;
};

TEST_F(WideHighScoreDialog, HoldsOnlyThePictureAndOkInTheSmallerTemplate) {
    MgSettings settings = scoredialogs::SettingsWithRows(3);
    CMgHighScoreDlg table(owner_, settings, game_.info, 0);
    scoredialogs::ModalScript script;
    script.Then<CMgHighScoreDlg>([this](CMgHighScoreDlg& d) {
        EXPECT_EQ(d.GetClientSize(), d.ConvertDialogToPixels(wxSize(211, 191)));
        EXPECT_EQ(d.sendButton, nullptr);
        EXPECT_EQ(d.FindWindow(kMgHighScoreSendId), nullptr);
        EXPECT_EQ(d.picture->GetPosition(), d.ConvertDialogToPixels(wxPoint(4, 6)));
        const wxWindow* ok = d.FindWindow(1);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->GetPosition(), d.ConvertDialogToPixels(wxPoint(79, 169)));
        EXPECT_EQ(ok->GetSize(), d.ConvertDialogToPixels(wxSize(50, 14)));
        int labels = 0;
        for (const wxWindow* child : d.GetChildren())
            labels += dynamic_cast<const wxStaticText*>(child) != nullptr;
        EXPECT_EQ(labels, 0);
        EXPECT_EQ(d.GetChildren().size(), 2u);
        // A stray Send command finds no handler and opens nothing.
        wxCommandEvent send(wxEVT_BUTTON, kMgHighScoreSendId);
        d.GetEventHandler()->ProcessEvent(send);
        EXPECT_TRUE(opened_.empty());
        EXPECT_TRUE(d.IsModal());
        // The drawing and the reveal are those of the other programs.
        EXPECT_TRUE(barwidgets::PumpUntil([&d] { return d.RevealDone(); }));
        d.EndModal(1);
    });
    EXPECT_EQ(table.ShowModal(), 1);
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(table.PicturePixels(), table.CanvasPixels());
}

}  // namespace
