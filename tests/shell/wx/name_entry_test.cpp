// The name entry: its message and name rules, the dialog's buttons and
// roles on the display, and the frame's hand-over of a pending score.
#include "shell/wx/name_entry_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "platform/clock.h"
#include "shell/cp932.h"
#include "shell/wx/dialog_entry_points.h"
#include "shell/wx/frame.h"
#include "shell/wx/high_score_dialog.h"
#include "shell/name_entry_rules.h"
#include "shell/wx/settings_storage.h"
#include "shell/wx/view.h"
#include "tests/shell/wx/high_score_dialog_env.h"
#include "tests/shell/settings_test_support.h"

namespace {

using scoredialogs::ModalScript;

// Gives the code page bytes of a UTF-8 literal and expects the conversion to succeed, so expected
// names compare byte for byte with what the rules store.
std::string Cp932(const char* utf8) { return MgUtf8ToCp932(utf8).value(); }

TEST(NameEntryRules, MessageNamesTheScoreTheUnitAndTheRank) {
    MgScoreEntry entry;
    std::snprintf(entry.scoreText, sizeof entry.scoreText, "1234");
    // The rank passed is an index: 2 is reported as third place.
    EXPECT_EQ(MgNameEntryMessage(entry, "％引き", 2), "ナイス！1234 ％引きで 3 位入賞！");
}

TEST(NameEntryRules, NamesFitSixteenCodePageBytes) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"PENMO", "PENMO"},
        {"abcdefghijklmnopqrst", "abcdefghijklmnop"},
        {"あいうえおかきくけ", "あいうえおかきく"},
        // 17 bytes: the double-byte character that would pass 16 goes whole.
        {"abcあいうえおかき", "abcあいうえおか"},
        {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁ", "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ"},
        // Characters the code page lacks are left out.
        {"pen😀mo", "penmo"},
        {"", ""},
    };
    // Each kept text is converted too, so both sides are code page bytes; nine hiragana make 18
    // bytes and lose the ninth, and the second check holds the result within kMgPlayerNameMax for
    // every case.
    for (const auto& c : cases) {
        EXPECT_EQ(MgFitPlayerName(c.typed), Cp932(c.kept)) << c.typed;
        EXPECT_LE(MgFitPlayerName(c.typed).size(), kMgPlayerNameMax);
    }
}

TEST(NameEntryRules, StoringCutsOnACharacterBoundaryAndFillsBothFields) {
    MgSettings s;
    std::snprintf(s.scores[4].playerName, sizeof s.scores[4].playerName, "old name");
    // 15 bytes and a double-byte character: 17 bytes, cut to 15.
    const std::string name = std::string(15, 'x') + "\x82\xA0";
    MgStorePlayerName(s, 4, name);
    EXPECT_EQ(std::string(s.lastPlayerName), std::string(15, 'x'));
    EXPECT_EQ(std::string(s.scores[4].playerName), std::string(15, 'x'));
    // Index -1 updates only the last name; row 4 keeps the name stored above.
    MgStorePlayerName(s, -1, "solo");
    EXPECT_STREQ(s.lastPlayerName, "solo");
    EXPECT_EQ(std::string(s.scores[4].playerName), std::string(15, 'x'));
}

// Sends a char-hook key as if typed in the name field, through the dialog's own handler, where its
// Enter and Esc handling sees it.
void Key(CMgNameEntryDlg& d, int code) {
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = code;
    key.SetEventObject(d.nameEdit);
    d.GetEventHandler()->ProcessEvent(key);
}
// Processed on the button's handler, as a click would be, so the dialog's button handling runs.
void Click(wxButton* button) {
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}
// True only when both role buttons are in the asked state.
bool ButtonsEnabled(CMgNameEntryDlg& d, bool enabled) {
    return d.okRoleButton->IsEnabled() == enabled && d.cancelRoleButton->IsEnabled() == enabled;
}

// Each test gets an active owner frame and settings with three score rows; TearDown destroys the
// owner and pumps so its deferred destruction finishes before the next test.
class NameEntryDialog : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY();
        scoredialogs::InstallScorePictures();
        owner_ = barwidgets::MakeActiveFrame(wxSize(400, 336));
        settings_ = scoredialogs::SettingsWithRows(3);
    }
    void TearDown() override {
        if (owner_) owner_->Destroy();
        barwidgets::Pump(20);
    }
    // Reads a row's stored name back as UTF-8; the stored bytes must be valid code page text.
    std::string StoredName(int index) const {
        return MgCp932ToUtf8(settings_.scores[index].playerName).value();
    }
    std::string LastName() const { return MgCp932ToUtf8(settings_.lastPlayerName).value(); }

    wxFrame* owner_ = nullptr;
    MgSettings settings_;
    MgGameInfo info_ = scoredialogs::TestInfo();
};

TEST_F(NameEntryDialog, WithoutALastNameTheButtonsFollowTheTextAndEscStoresTheEmptyName) {
    std::snprintf(settings_.scores[1].playerName, sizeof settings_.scores[1].playerName, "p1");
    // With three rows, 950 ranks second: the constructor already picks row 1 and writes the score
    // text there, before the dialog runs.
    CMgNameEntryDlg entry(owner_, settings_, info_, "950", 950);
    ASSERT_EQ(entry.entryIndex, 1);
    EXPECT_STREQ(settings_.scores[1].scoreText, "950");
    bool tableOpened = false;
    ModalScript script;
    // Each step runs once a dialog of its type is up, in order; the table step only records that
    // the table was opened and ends it.
    script.Then<CMgNameEntryDlg>([](CMgNameEntryDlg& d) {
        EXPECT_TRUE(ButtonsEnabled(d, false));
        d.nameEdit->SetValue(wxString::FromUTF8("ペンモ"));
        EXPECT_TRUE(ButtonsEnabled(d, true));
        d.nameEdit->SetValue(wxString::FromUTF8(""));
        EXPECT_TRUE(ButtonsEnabled(d, false));
        // Esc carries the cancel role: no table, yet the empty name is stored over row 1's "p1"
        // and as the last name.
        Key(d, WXK_ESCAPE);
    });
    script.Then<CMgHighScoreDlg>([&tableOpened](CMgHighScoreDlg& d) {
        tableOpened = true;
        d.EndModal(1);
    });
    EXPECT_EQ(entry.RunNameEntry(), kMgNameCancelRole);
    EXPECT_FALSE(tableOpened);
    EXPECT_EQ(LastName(), "");
    EXPECT_EQ(StoredName(1), "");
}

TEST_F(NameEntryDialog, PresetNameIsSelectedAndTheMessageIsBold) {
    const std::string last = Cp932("ペンモ");
    std::memcpy(settings_.lastPlayerName, last.data(), last.size());
    CMgNameEntryDlg entry(owner_, settings_, info_, "900", 900);
    ASSERT_EQ(entry.entryIndex, 1);
    bool tableOpened = false;
    ModalScript script;
    // A last name is preset whole and selected, characters 0 to 3; ten characters typed into the
    // field are cut to eight, as the stored names below show.
    script.Then<CMgNameEntryDlg>([](CMgNameEntryDlg& d) {
        EXPECT_EQ(d.messageText->GetLabel().utf8_string(), "ナイス！900 点で 2 位入賞！");
        EXPECT_EQ(d.messageText->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
        EXPECT_EQ(d.nameEdit->GetValue().utf8_string(), "ペンモ");
        long from = -1, to = -1;
        d.nameEdit->GetSelection(&from, &to);
        EXPECT_EQ(from, 0);
        EXPECT_EQ(to, 3);
        EXPECT_TRUE(ButtonsEnabled(d, true));
        d.nameEdit->SetValue(wxString::FromUTF8("あいうえおかきくけこ"));
        EXPECT_EQ(d.nameEdit->GetValue().utf8_string(), "あいうえおかきく");
        // "OK" carries the cancel role: the name is kept, no table.
        Click(d.cancelRoleButton);
    });
    script.Then<CMgHighScoreDlg>([&tableOpened](CMgHighScoreDlg& d) {
        tableOpened = true;
        d.EndModal(1);
    });
    EXPECT_EQ(entry.RunNameEntry(), kMgNameCancelRole);
    EXPECT_FALSE(tableOpened);
    EXPECT_EQ(LastName(), "あいうえおかきく");
    EXPECT_EQ(StoredName(1), "あいうえおかきく");
}

// The longest name, eight full-width characters, fits the field's text
// area whole: the toolkit's padding does not cut off its first letter.
TEST_F(NameEntryDialog, EightFullWidthCharactersFitTheField) {
    // The first 16 bytes are eight double-byte characters, the longest name, so one "モ" of the
    // nine is cut away.
    const std::string last = Cp932("ペンモペンモペンモ").substr(0, 16);
    std::memcpy(settings_.lastPlayerName, last.data(), last.size());
    CMgNameEntryDlg entry(owner_, settings_, info_, "900", 900);
    ModalScript script;
    script.Then<CMgNameEntryDlg>([](CMgNameEntryDlg& d) {
        wxTextCtrl* field = d.nameEdit;
        EXPECT_EQ(field->GetValue().utf8_string(), "ペンモペンモペン");
        // GetSizeFromTextSize adds the control's padding to the text width; that total must not
        // exceed the field's actual width.
        const int text = field->GetTextExtent(field->GetValue()).x;
        EXPECT_LE(field->GetSizeFromTextSize(text).x, field->GetSize().x)
            << "text " << text << " in a field of " << field->GetSize().x;
        Click(d.cancelRoleButton);
    });
    EXPECT_EQ(entry.RunNameEntry(), kMgNameCancelRole);
}

TEST_F(NameEntryDialog, EnterInTheFieldIsTheDefaultOkButton) {
    CMgNameEntryDlg entry(owner_, settings_, info_, "50", 50);
    // 50 ranks below the three rows and gets row 3.
    ASSERT_EQ(entry.entryIndex, 3);
    bool tableOpened = false;
    ModalScript script;
    script.Then<CMgNameEntryDlg>([](CMgNameEntryDlg& d) {
        d.nameEdit->SetValue(wxString::FromUTF8("ABC"));
        // Enter presses the default button, which carries the cancel role, so the name is stored
        // and no table opens.
        Key(d, WXK_RETURN);
    });
    script.Then<CMgHighScoreDlg>([&tableOpened](CMgHighScoreDlg& d) {
        tableOpened = true;
        d.EndModal(1);
    });
    EXPECT_EQ(entry.RunNameEntry(), kMgNameCancelRole);
    EXPECT_FALSE(tableOpened);
    EXPECT_EQ(StoredName(3), "ABC");
}

TEST_F(NameEntryDialog, HighScoreButtonStoresTheNameAndOpensTheTableOnTheNewRow) {
    // 1000 ranks first, row 0.
    CMgNameEntryDlg entry(owner_, settings_, info_, "1000", 1000);
    ASSERT_EQ(entry.entryIndex, 0);
    int highlight = -2;
    std::string nameWhileTableUp;
    ModalScript script;
    script.Then<CMgNameEntryDlg>([this](CMgNameEntryDlg& d) {
        // The template's layout in dialog units, centred over the owner.
        EXPECT_EQ(d.GetClientSize(), d.ConvertDialogToPixels(wxSize(183, 73)));
        EXPECT_EQ(d.okRoleButton->GetPosition(), d.ConvertDialogToPixels(wxPoint(125, 52)));
        const wxPoint centre = d.GetScreenRect().GetPosition() + d.GetSize() / 2;
        const wxPoint ownerCentre = owner_->GetScreenRect().GetPosition() + owner_->GetSize() / 2;
        EXPECT_NEAR(centre.x, ownerCentre.x, 2);
        EXPECT_NEAR(centre.y, ownerCentre.y, 2);
        d.nameEdit->SetValue(wxString::FromUTF8("テスト"));
        // The ok-role button stores the name before opening the table, which the table step reads
        // back while it is up.
        Click(d.okRoleButton);
    });
    script.Then<CMgHighScoreDlg>([&](CMgHighScoreDlg& d) {
        highlight = d.highlight;
        nameWhileTableUp = StoredName(0);
        d.EndModal(1);
    });
    EXPECT_EQ(entry.RunNameEntry(), kMgNameOkRole);
    // Every scripted step ran.
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(highlight, 0);
    EXPECT_EQ(nameWhileTableUp, "テスト");
    EXPECT_EQ(LastName(), "テスト");
}

// The frame's side: a stub game, the frame on the display.
class StubGame final : public CMgGameBase {
public:
    void GetInfo(MgGameInfo* info) override { *info = scoredialogs::TestInfo(); }
    int32_t Init() override { return 0; }
    void Exit() override {}
    int32_t Tick(int32_t) override { return 1; }
    int32_t OnMessage(const platform::WindowMessage*) override { return 1; }
    void OnStart() override {}
    void Pause(int32_t) override {}
    void OnStop() override {}
};

class NameEntryFromFrame : public testing::Test {
protected:
    // The work area, profile and manual clock are set before the frame is created; the score
    // pictures are installed once the main window is shown.
    void SetUp() override {
        REQUIRE_DISPLAY();
        barwidgets::InstallBarPictures();
        MgSetWorkAreaForTest(MgWorkArea{0, 0, 1280, 1024});
        MgOpenProfile("テストゲーム");
        platform::SetManualClock(&clock_);
        frame_ = new CMgFrame([]() -> CMgGameBase* { return new StubGame; });
        weak_ = frame_;
        ASSERT_TRUE(frame_->CreateWindow());
        ASSERT_EQ(frame_->ShowMainWindow(), 1);
        scoredialogs::InstallScorePictures();
    }
    void TearDown() override {
        // The weak reference skips Destroy if the frame is already gone; idle processing is pumped
        // until the frame is really deleted, before the clock, profile and work area are reset.
        if (weak_) frame_->Destroy();
        barwidgets::PumpUntil([this] {
            wxTheApp->ProcessIdle();
            return !weak_;
        });
        platform::SetManualClock(nullptr);
        MgCloseProfile();
        MgSetWorkAreaForTest(std::nullopt);
    }

    ScopedProfileDir profile_;
    platform::ManualClock clock_{50000};
    CMgFrame* frame_ = nullptr;
    wxWeakRef<CMgFrame> weak_;
};

TEST_F(NameEntryFromFrame, ShowsTheCursorWhileTheDialogIsUpAndStoresTheEntry) {
    // The frame shows the cursor for the dialog, counter plus one, and restores it once the dialog
    // closes.
    const int before = frame_->view->CursorCounter();
    int during = -100;
    ModalScript script;
    script.Then<CMgNameEntryDlg>([&](CMgNameEntryDlg& d) {
        during = frame_->view->CursorCounter();
        d.nameEdit->SetValue(wxString::FromUTF8("ペンモ"));
        Key(d, WXK_ESCAPE);
    });
    // The pending score is handed over by MgRunNameEntry and lands in row 0.
    frame_->pendingScoreText = "321";
    frame_->pendingScore = 321;
    MgRunNameEntry(*frame_);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(during, before + 1);
    EXPECT_EQ(frame_->view->CursorCounter(), before);
    EXPECT_STREQ(frame_->settings.scores[0].scoreText, "321");
    EXPECT_EQ(MgCp932ToUtf8(frame_->settings.scores[0].playerName).value(), "ペンモ");
}

TEST_F(NameEntryFromFrame, AScoreBelowAFullTableShowsNothing) {
    // A full table of 100, 99 and so on down, so 5 ranks below every row.
    for (int i = 0; i < kMgScoreCount; ++i) {
        std::snprintf(frame_->settings.scores[i].scoreText, 9, "%d", 100 - i);
        frame_->settings.scores[i].score = 100 - i;
    }
    const MgSettings before = frame_->settings;
    frame_->pendingScoreText = "5";
    frame_->pendingScore = 5;
    const int cursor = frame_->view->CursorCounter();
    MgRunNameEntry(*frame_);
    // No dialog was shown, so the cursor counter never moved and the scores are byte for byte the
    // same.
    EXPECT_EQ(frame_->view->CursorCounter(), cursor);
    EXPECT_EQ(std::memcmp(before.scores, frame_->settings.scores, sizeof before.scores), 0);
}

}  // namespace
