// The high-score dialog on the display: rows in their colours, the reveal
// ending on the canvas, the stop handshake, Send and its tooltip, and the
// template's layout.
#include "shell/wx/high_score_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <wx/uiaction.h>

#include "runtime/game_descriptor.h"
#include "shell/wx/flex_button.h"
#include "shell/high_score_reveal.h"
#include "shell/string_table.h"
#include "tests/shell/wx/high_score_dialog_env.h"

namespace {

// Text and shadow colours of drawn rows, packed like kCanvasColour; RowsWith matches pixels
// against them exactly, so blended edge pixels of other values are not counted.
constexpr uint32_t kYellow = 0xFFFF00;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kHighlightShadow = 0x989006;
constexpr uint32_t kGrey = 0x808080;

// Each test gets a fresh active 400 x 336 owner frame and has bitmap 155 installed before any
// dialog is built, so the picture the dialog loads is the solid canvas the tests compare against.
class HighScoreDialog : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY();
        scoredialogs::InstallScorePictures();
        owner_ = barwidgets::MakeActiveFrame(wxSize(400, 336));
    }
    void TearDown() override {
        // Destroy on a top-level window is deferred to idle time, so pumping lets the frame really
        // go before the next test builds its own.
        if (owner_) owner_->Destroy();
        barwidgets::Pump(20);
    }

    // The rows (0..9, -1 above the first) in which colour appears; row i
    // with its shadow covers y 34 + 19 i to 52 + 19 i.
    static std::set<int> RowsWith(const std::vector<uint32_t>& pixels, uint32_t colour) {
        std::set<int> rows;
        for (int y = 0; y < kMgRevealHeight; ++y) {
            for (int x = 0; x < kMgRevealWidth; ++x) {
                // Pixels are row-major, kMgRevealWidth per line, so the vector must hold at least
                // width times height entries.
                if (pixels[y * kMgRevealWidth + x] != colour) continue;
                // Worked rows: y 34 and y 52 both give (y - 34) / 19 = 0, y 53 gives 1, y 72 gives
                // 2; anything above 34 is -1.
                rows.insert(y < 34 ? -1 : (y - 34) / 19);
                // One match is enough to count this line's row, so the scan moves on to the next
                // y.
                break;
            }
        }
        return rows;
    }

    wxFrame* owner_ = nullptr;
    MgGameInfo info_ = scoredialogs::TestInfo();
};

TEST_F(HighScoreDialog, RevealEndsOnTheCanvasWithTheHighlightedRowInItsColours) {
    // Four rows scoring 1000, 900, 800 and 700; highlight index 2 picks the row of 800 named p2.
    MgSettings settings = scoredialogs::SettingsWithRows(4);
    CMgHighScoreDlg table(owner_, settings, info_, 2);
    // The script's timer keeps polling inside ShowModal's loop, so the step below runs while the
    // dialog is up.
    scoredialogs::ModalScript script;
    script.Then<CMgHighScoreDlg>([](CMgHighScoreDlg& d) {
        // Template 150 in dialog units, centred over the owner.
        EXPECT_EQ(d.GetClientSize(), d.ConvertDialogToPixels(wxSize(211, 217)));
        EXPECT_EQ(d.sendButton->GetPosition(), d.ConvertDialogToPixels(wxPoint(143, 170)));
        EXPECT_EQ(d.picture->GetPosition(), d.ConvertDialogToPixels(wxPoint(4, 6)));
        EXPECT_TRUE(d.sendButton->IsEnabled());
        EXPECT_EQ(d.sendButton->frameStyle, 1);
        // The tooltip is checked only when string 1101 is present in the loaded table.
        if (!MgLoadString(1101).empty()) {
            EXPECT_EQ(d.sendButton->GetToolTipText().utf8_string(),
                      "インターネットランキングに送信する");
        }
        // The pixels are read after ShowModal returns, so the step waits for the reveal to finish
        // before ending with 1.
        EXPECT_TRUE(barwidgets::PumpUntil([&d] { return d.RevealDone(); }));
        d.EndModal(1);
    });
    table.ShowModal();
    // Proves the step, and the checks inside it, actually ran.
    ASSERT_TRUE(script.Done());
    const std::vector<uint32_t>& canvas = table.CanvasPixels();
    EXPECT_EQ(table.PicturePixels(), canvas);
    EXPECT_EQ(table.revealState.Load(), kAnimIdle);

    // Row 2 in yellow over its olive shadow, rows 0, 1 and 3 in white over
    // grey; nothing below the fourth row and nothing above the first.
    EXPECT_EQ(RowsWith(canvas, kYellow), (std::set<int>{2}));
    EXPECT_EQ(RowsWith(canvas, kHighlightShadow), (std::set<int>{2}));
    EXPECT_EQ(RowsWith(canvas, kWhite), (std::set<int>{0, 1, 3}));
    EXPECT_EQ(RowsWith(canvas, kGrey), (std::set<int>{0, 1, 3}));
    // Left-edge samples: 0 and 32 lie above row 0, 120 falls in row 4 ((120 - 34) / 19 = 4), which
    // has no entry, and 231 is the last line.
    for (int y : {0, 32, 120, 231}) {
        EXPECT_EQ(canvas[y * kMgRevealWidth], scoredialogs::kCanvasColour) << y;
    }
}

TEST_F(HighScoreDialog, AnEmptyTableDrawsNoRowsAndDisablesSend) {
    // A default-constructed record and highlight -1: nothing to draw, so every canvas pixel must
    // stay the canvas colour.
    MgSettings settings;
    CMgHighScoreDlg table(owner_, settings, info_, -1);
    scoredialogs::ModalScript script;
    script.Then<CMgHighScoreDlg>([](CMgHighScoreDlg& d) {
        EXPECT_FALSE(d.sendButton->IsEnabled());
        d.EndModal(1);
    });
    table.ShowModal();
    const std::vector<uint32_t>& canvas = table.CanvasPixels();
    EXPECT_TRUE(std::all_of(canvas.begin(), canvas.end(),
                            [](uint32_t p) { return p == scoredialogs::kCanvasColour; }));
}

TEST_F(HighScoreDialog, WithoutAHighlightEveryRowIsWhite) {
    // Ten rows score 1000 down to 100 and fill rows 0 to 9; with -1 none is yellow.
    MgSettings settings = scoredialogs::SettingsWithRows(10);
    CMgHighScoreDlg table(owner_, settings, info_, -1);
    scoredialogs::ModalScript script;
    script.Then<CMgHighScoreDlg>([](CMgHighScoreDlg& d) { d.EndModal(1); });
    table.ShowModal();
    EXPECT_TRUE(RowsWith(table.CanvasPixels(), kYellow).empty());
    EXPECT_EQ(RowsWith(table.CanvasPixels(), kWhite),
              (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(HighScoreDialog, ClosingDuringTheRevealStopsTheThreadFirst) {
    MgSettings settings = scoredialogs::SettingsWithRows(3);
    // Closing at once and after 200 ms of pumped events hits the reveal at two different points.
    for (int waitMs : {0, 200}) {
        CMgHighScoreDlg table(owner_, settings, info_, 0);
        scoredialogs::ModalScript script;
        script.Then<CMgHighScoreDlg>([waitMs](CMgHighScoreDlg& d) {
            barwidgets::Pump(waitMs);
            // Esc ends the dialog like the close box; the thread has ended
            // by the time the dialog has.
            wxKeyEvent esc(wxEVT_CHAR_HOOK);
            esc.m_keyCode = WXK_ESCAPE;
            d.GetEventHandler()->ProcessEvent(esc);
            // ProcessEvent runs the close synchronously, so the reveal state must already be idle
            // when it returns.
            EXPECT_EQ(d.revealState.Load(), kAnimIdle) << waitMs;
        });
        // Esc ends the dialog with 2, the same result the keyboard cases below expect for Esc.
        EXPECT_EQ(table.ShowModal(), 2) << waitMs;
        EXPECT_TRUE(script.Done());
    }
}

// OK has the keyboard from the moment the table opens, in both templates,
// with the real pointer resting on the picture, after a click into it or
// resting on Send: Space and Enter press OK, Esc closes the table.
TEST_F(HighScoreDialog, OkHasTheKeyboardWhereverThePointerIs) {
    enum Pointer { kOnPicture, kClickedIntoPicture, kOnSend };
    const struct {
        const char* what;
        bool ranking;
        Pointer pointer;
        int key;
        int ended;
    } cases[] = {
        {"Space", true, kOnPicture, WXK_SPACE, 1},
        {"Space after a click into the table", true, kClickedIntoPicture, WXK_SPACE, 1},
        {"Space with the pointer on Send", true, kOnSend, WXK_SPACE, 1},
        {"Enter after a click into the table", true, kClickedIntoPicture, WXK_RETURN, 1},
        {"Esc after a click into the table", true, kClickedIntoPicture, WXK_ESCAPE, 2},
        {"Space in the table without Send", false, kClickedIntoPicture, WXK_SPACE, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MgGameDescriptor game = MgGame();
        game.rankingUpload = c.ranking;
        wzSetGame(&game);
        MgSettings settings = scoredialogs::SettingsWithRows(3);
        CMgHighScoreDlg table(owner_, settings, info_, -1);
        bool okFocused = false, pointerPlaced = false, endedByKey = false;
        scoredialogs::ModalScript script;
        script.Then<CMgHighScoreDlg>([&](CMgHighScoreDlg& d) {
            // Simulated keys go to the active window, so the step raises the dialog and waits up
            // to 10 s for it to become active.
            d.Raise();
            barwidgets::PumpUntil([&] { return d.IsActive(); }, 10000);
            // The control with id 1 is what the test treats as OK; pressing it ends ShowModal with
            // 1.
            wxWindow* ok = d.FindWindow(1);
            okFocused = barwidgets::PumpUntil([&] { return wxWindow::FindFocus() == ok; }, 10000);
            wxUIActionSimulator input;
            if (c.pointer == kOnSend) {
                input.MouseMove(d.sendButton->GetScreenRect().GetPosition() + wxPoint(6, 6));
                // The pointer counts as resting on Send only once Send has taken the mouse
                // capture.
                pointerPlaced = barwidgets::PumpUntil([&] { return d.sendButton->HasCapture(); },
                                                      10000);
            } else if (c.pointer == kClickedIntoPicture) {
                pointerPlaced = barwidgets::ClickInto(*d.picture, wxPoint(100, 60));
                barwidgets::Pump(20);
            } else {
                input.MouseMove(d.picture->ClientToScreen(wxPoint(100, 60)));
                pointerPlaced = true;
                barwidgets::Pump(20);
            }
            input.Char(c.key);
            // If the key does not end the dialog within 10 s, it is ended with -1 so ShowModal
            // returns and the result check fails instead of hanging.
            endedByKey = barwidgets::PumpUntil([&] { return !d.IsModal(); }, 10000);
            if (d.IsModal()) d.EndModal(-1);
        });
        const int result = table.ShowModal();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(okFocused);
        EXPECT_TRUE(pointerPlaced);
        EXPECT_TRUE(endedByKey);
        EXPECT_EQ(result, c.ended);
        // Clears the game set for this case so later cases and tests start without it.
        wzSetGame(nullptr);
    }
}

}  // namespace
