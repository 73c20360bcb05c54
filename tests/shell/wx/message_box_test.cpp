// The error and warning boxes show their icon.
#include "shell/wx/message_box.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "tests/shell/wx/bar_widget_env.h"

namespace {

// What the modal box showed, filled in by the deferred reader; icon stays 0 by 0 unless a static
// bitmap holding a valid bitmap is found, so the 16-pixel checks then fail.
struct Seen {
    bool dialog = false;
    wxString title;
    wxString text;
    wxSize icon;
};

// Shows the box and, once it is up, reads what it shows and closes it.
Seen ShowAndRead(long style) {
    Seen seen;
    // CallAfter queues the reader for the event loop that the box's modal loop runs, so it runs
    // once the box is up; capturing seen by reference holds because MgShowMessageBox only returns
    // after the box has ended.
    wxTheApp->CallAfter([&seen] {
        for (wxWindow* top : wxTopLevelWindows) {
            auto* dialog = wxDynamicCast(top, wxDialog);
            // Only a modal dialog is the box; other top-level windows are passed over.
            if (!dialog || !dialog->IsModal()) continue;
            seen.dialog = true;
            seen.title = dialog->GetTitle();
            for (wxWindow* child : dialog->GetChildren()) {
                if (auto* bitmap = wxDynamicCast(child, wxStaticBitmap); bitmap && bitmap->GetBitmap().IsOk())
                    seen.icon = bitmap->GetBitmap().GetSize();
                // Labels are joined, so the message is found whichever static text holds it.
                if (auto* label = wxDynamicCast(child, wxStaticText)) seen.text += label->GetLabel();
            }
            // Ending the modal loop lets MgShowMessageBox return.
            dialog->EndModal(wxID_OK);
        }
    });
    MgShowMessageBox(nullptr, "ヘルプファイルが見つかりません", "Error", wxOK | style);
    return seen;
}

TEST(MessageBox, ErrorAndWarningBoxesShowTheirIcon) {
    REQUIRE_DISPLAY();
    for (long style : {long(wxICON_ERROR), long(wxICON_WARNING)}) {
        // Failures name the style value they happened under.
        SCOPED_TRACE(style);
        const Seen seen = ShowAndRead(style);
        ASSERT_TRUE(seen.dialog);
        EXPECT_EQ(seen.title, "Error");
        EXPECT_NE(seen.text.Find("ヘルプファイルが見つかりません"), wxNOT_FOUND);
        EXPECT_GE(seen.icon.x, 16);
        EXPECT_GE(seen.icon.y, 16);
    }
}

}  // namespace
