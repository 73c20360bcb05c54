// Where the keyboard is when each dialog and box of ours opens: at the
// first tab stop of its template, and still there after a click into a
// picture of the dialog (pictures and links are statics, which never take
// the focus).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/game_descriptor.h"
#include "shell/wx/about_dialog.h"
#include "shell/wx/high_score_dialog.h"
#include "shell/wx/message_box.h"
#include "shell/wx/name_entry_dialog.h"
#include "shell/wx/path_dialog.h"
#include "tests/shell/wx/high_score_dialog_env.h"

namespace {

using scoredialogs::ModalScript;

// The bitmaps are static because the resource table keeps only pointers into them. They must
// outlive this call, and later calls install the same data again.
void InstallDialogPictures() {
    static const std::vector<uint8_t> about = scoredialogs::SolidBmp(328, 120, 0x3070C0);
    static const std::vector<uint8_t> canvas =
        scoredialogs::SolidBmp(350, 232, scoredialogs::kCanvasColour);
    static const platform::EmbeddedResource table[] = {
        {"BITMAP", "149", about.data(), about.size()},
        {"BITMAP", "155", canvas.data(), canvas.size()}};
    platform::InstallResources(table);
}

class FirstFocus : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY();
        InstallDialogPictures();
        owner_ = barwidgets::MakeActiveFrame(wxSize(500, 560));
    }
    void TearDown() override {
        // Each case installs a game descriptor, so it is cleared here, and the owner frame goes
        // before the next test.
        wzSetGame(nullptr);
        if (owner_) owner_->Destroy();
        barwidgets::Pump(20);
    }

    wxFrame* owner_ = nullptr;
};

TEST_F(FirstFocus, EachDialogStartsAtItsFirstTabStop) {
    MgSettings settings = scoredialogs::SettingsWithRows(3);
    const MgGameInfo info = scoredialogs::TestInfo();
    // The two descriptors differ only in rankingUpload. The high-score table must start at control
    // 1 whether or not it offers Send.
    MgGameDescriptor withSend = MgGame(), withoutSend = MgGame();
    withSend.rankingUpload = true;
    withoutSend.rankingUpload = false;
    struct Case {
        const char* what;
        const MgGameDescriptor* game;
        // Shows the dialog modally; its result does not matter here.
        std::function<void()> show;
        int firstStop;    // the control id that has the keyboard
        int pictureId;    // a picture clicked into afterwards, 0 for none
    };
    // Each case pairs the control that should hold the keyboard first with an optional picture.
    // After a click into that picture, the focus must still be on the same control.
    const Case cases[] = {
        {"high-score table", &withSend,
         [&] { CMgHighScoreDlg(owner_, settings, info, -1).ShowModal(); }, 1,
         kMgHighScorePictureId},
        {"high-score table without Send", &withoutSend,
         [&] { CMgHighScoreDlg(owner_, settings, info, -1).ShowModal(); }, 1,
         kMgHighScorePictureId},
        {"about box", &withSend, [&] { CMgAboutDlg(owner_, info, settings).ShowModal(); },
         kMgAboutOkId, kMgAboutPictureId},
        {"name entry", &withSend,
         [&] {
             // The name entry gets fresh settings rather than the three-row table the other cases
             // share.
             MgSettings entrySettings;
             CMgNameEntryDlg(owner_, entrySettings, info, "950", 950).ShowModal();
         },
         kMgNameEditId, 0},
        {"path dialog", &withSend, [&] { CMgPathDlg(owner_).ShowModal(); }, kMgPathEditId, 0},
        {"message box", &withSend,
         [&] { MgShowMessageBox(owner_, "text", "caption", wxOK | wxICON_ERROR); }, wxID_OK, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wzSetGame(c.game);
        // The start values name the step that never ran, so a failed comparison shows whether the
        // focus or the click went missing.
        std::string focusedFirst = "nothing", focusedAfterClick = "no click";
        // Gives the focused window's id as a string, or "nothing" when no window of the program
        // has the focus.
        auto focusName = [] {
            wxWindow* f = wxWindow::FindFocus();
            return f ? std::to_string(f->GetId()) : std::string("nothing");
        };
        ModalScript script;
        // The scripted action runs on the modal dialog while it is open. script.Done confirms the
        // action ran.
        script.Then<wxDialog>([&](wxDialog& d) {
            // What a window manager does for a new dialog.
            d.Raise();
            barwidgets::PumpUntil([&] { return d.IsActive(); }, 10000);
            wxWindow* stop = d.FindWindow(c.firstStop);
            // The waits' results are not checked here. A focus that never arrives shows up in the
            // comparison after the dialog closes.
            barwidgets::PumpUntil([&] { return stop && wxWindow::FindFocus() == stop; }, 10000);
            focusedFirst = focusName();
            if (wxWindow* picture = c.pictureId ? d.FindWindow(c.pictureId) : nullptr) {
                // A real click at (20, 20) inside the picture. If it never arrives, that text
                // replaces the focus name, so a lost click is not mistaken for a kept focus.
                const bool clicked = barwidgets::ClickInto(*picture, wxPoint(20, 20));
                barwidgets::Pump(20);
                focusedAfterClick = clicked ? focusName() : "the click did not arrive";
            }
            // Ending the modal loop lets c.show() return, so the next case can run.
            d.EndModal(wxID_CANCEL);
        });
        c.show();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(focusedFirst, std::to_string(c.firstStop));
        if (c.pictureId) {
            EXPECT_EQ(focusedAfterClick, std::to_string(c.firstStop));
        }
    }
}

}  // namespace
