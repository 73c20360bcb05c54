// The hyperlink control on a real window: its colours as drawn, the hover
// that follows the mouse capture, its size against the template rectangle,
// a failed and a good open, the desktop opener's argument handling, and
// its verdict behind a link in a modal dialog.
#include "shell/wx/desktop_opener.h"
#include "shell/wx/link_static.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/panel.h>

#include "tests/shell/wx/bar_widget_env.h"
#include "tests/shell/wx/high_score_dialog_env.h"
#include "tests/support/fake_opener.h"

namespace {

class LinkStaticTest : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY();
        frame_ = barwidgets::MakeActiveFrame(wxSize(300, 120));
        panel_ = new wxPanel(frame_, wxID_ANY, wxPoint(0, 0), wxSize(300, 120));
        link_ = new CMgLinkStatic;
        ASSERT_TRUE(link_->Create(panel_, 1013, "https://www.example.com/", wxPoint(20, 30),
                                  wxSize(200, 40)));
        barwidgets::Pump(20);
        CMgLinkStatic::SetActions([this](const std::string& url) {
                                      opened_.push_back(url);
                                      return openResult_;
                                  },
                                  [this](wxWindow*, const wxString& text, const wxString& caption) {
                                      boxes_.push_back((text + "|" + caption).utf8_string());
                                  });
    }
    void TearDown() override {
        CMgLinkStatic::SetActions(nullptr, nullptr);
        if (frame_) frame_->Destroy();
        barwidgets::Pump(10);
    }

    void Mouse(wxEventType type, int x, int y) {
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = y;
        event.SetEventObject(link_);
        link_->GetEventHandler()->ProcessEvent(event);
    }

    // Text pixels in the drawn face: clearly blue ones and clearly red ones.
    std::pair<int, int> BlueAndRedInk() {
        const wxSize size = link_->GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC dc(bitmap);
            link_->PaintTo(dc);
        }
        const wxImage image = bitmap.ConvertToImage();
        int blue = 0, red = 0;
        for (int y = 0; y < image.GetHeight(); ++y) {
            for (int x = 0; x < image.GetWidth(); ++x) {
                const int r = image.GetRed(x, y), b = image.GetBlue(x, y);
                blue += b > r + 100;
                red += r > b + 100;
            }
        }
        return {blue, red};
    }

    wxFrame* frame_ = nullptr;
    wxPanel* panel_ = nullptr;
    CMgLinkStatic* link_ = nullptr;
    bool openResult_ = true;
    std::vector<std::string> opened_;
    std::vector<std::string> boxes_;
};

TEST_F(LinkStaticTest, SetUpTakesTheTextAsAddressUnderlinesAndFitsTheHeight) {
    EXPECT_EQ(link_->url, "https://www.example.com/");
    EXPECT_TRUE(link_->GetFont().GetUnderlined());
    EXPECT_EQ(link_->TipText(), "https://www.example.com/");
    EXPECT_TRUE(link_->handCursor.IsOk());
    // Left-aligned: the template's width stays, the height is the text's.
    wxClientDC dc(link_);
    dc.SetFont(link_->linkFont);
    const wxSize text = dc.GetTextExtent(link_->GetLabel());
    EXPECT_EQ(link_->GetRect(), wxRect(20, 30, 200, text.y));

    link_->SetLink("https://www.example.com/x", "ホームページ");
    EXPECT_EQ(link_->url, "https://www.example.com/x");
    EXPECT_EQ(link_->TipText().utf8_string(), "ホームページ");
    link_->SetLink("https://www.example.com/y", nullptr);
    EXPECT_EQ(link_->TipText().utf8_string(), "ホームページ");
}

TEST_F(LinkStaticTest, CentredAndRightAlignedLinksShrinkToTheText) {
    auto* centred = new CMgLinkStatic;
    centred->Create(panel_, wxID_ANY, "abc", wxPoint(10, 10), wxSize(101, 41), MgLinkAlign::Center,
                    true);
    auto* right = new CMgLinkStatic;
    right->Create(panel_, wxID_ANY, "abc", wxPoint(10, 60), wxSize(100, 20), MgLinkAlign::Right);
    wxClientDC dc(centred);
    dc.SetFont(centred->linkFont);
    const wxSize text = dc.GetTextExtent("abc");
    const int dx = (101 - text.x) / 2, dy = (41 - text.y) / 2;
    EXPECT_EQ(centred->GetRect(), wxRect(10 + dx, 10 + dy, 101 - 2 * dx, 41 - 2 * dy));
    EXPECT_EQ(right->GetRect(), wxRect(110 - text.x, 60, text.x, text.y));
}

TEST_F(LinkStaticTest, RedWhileHoveredFollowingTheCapture) {
    EXPECT_EQ(link_->TextColor(), 0xFF1010u);
    auto [blue, red] = BlueAndRedInk();
    EXPECT_GT(blue, 10);
    EXPECT_EQ(red, 0);

    Mouse(wxEVT_MOTION, 5, 5);
    EXPECT_EQ(link_->hovering, 1);
    EXPECT_TRUE(link_->HasCapture());
    EXPECT_EQ(link_->TextColor(), 0x1010FFu);
    std::tie(blue, red) = BlueAndRedInk();
    EXPECT_EQ(blue, 0);
    EXPECT_GT(red, 10);

    // Still inside: nothing changes; outside: the capture and hover end.
    Mouse(wxEVT_MOTION, 6, 5);
    EXPECT_TRUE(link_->HasCapture());
    Mouse(wxEVT_MOTION, -3, 5);
    EXPECT_EQ(link_->hovering, 0);
    EXPECT_FALSE(link_->HasCapture());
    EXPECT_EQ(link_->TextColor(), 0xFF1010u);

    // Any other end of the capture ends the hover too.
    Mouse(wxEVT_MOTION, 5, 5);
    ASSERT_EQ(link_->hovering, 1);
    link_->ReleaseMouse();
    wxMouseCaptureLostEvent lost(link_->GetId());
    lost.SetEventObject(link_);
    link_->GetEventHandler()->ProcessEvent(lost);
    EXPECT_EQ(link_->hovering, 0);
}

TEST_F(LinkStaticTest, ClickOpensTheAddressAndAFailureSetsItBackToUnvisited) {
    link_->SetColors(0x400000, CMgLinkStatic::kKeepColor, CMgLinkStatic::kKeepColor);
    EXPECT_EQ(link_->normalColor, 0x400000u);
    EXPECT_EQ(link_->visitedColor, 0x400404u);
    EXPECT_EQ(link_->hoverColor, 0x1010FFu);
    link_->SetColors(0xFF1010, CMgLinkStatic::kKeepColor, CMgLinkStatic::kKeepColor);

    Mouse(wxEVT_MOTION, 5, 5);
    Mouse(wxEVT_LEFT_DOWN, 5, 5);
    EXPECT_EQ(opened_, std::vector<std::string>{"https://www.example.com/"});
    EXPECT_EQ(link_->visited, 1);
    EXPECT_TRUE(boxes_.empty());
    Mouse(wxEVT_MOTION, -3, 5);
    EXPECT_EQ(link_->TextColor(), 0x400404u);

    openResult_ = false;
    Mouse(wxEVT_MOTION, 5, 5);
    Mouse(wxEVT_LEFT_DOWN, 5, 5);
    EXPECT_EQ(link_->visited, 0);
    EXPECT_EQ(boxes_, std::vector<std::string>{"リンクのオープンに失敗しました|エラー"});
    EXPECT_EQ(link_->hovering, 0);
    EXPECT_FALSE(link_->HasCapture());
    EXPECT_EQ(link_->TextColor(), 0xFF1010u);
}

// The desktop opener gets the address as one argument, shell characters
// and all; without an opener program the open fails.
TEST(DesktopOpener, HandsTheAddressOverAsOneArgument) {
    const std::string url = "https://www.example.com/a b;$(touch x)&c=\"1\"";
    bool opened = false, withoutOpener = true;
    {
        testsupport::FakeOpener fake("exit 0");
        opened = MgOpenUrlWithDesktop(url);
        EXPECT_EQ(fake.Handed(), "1|" + url);
        const std::string path = getenv("PATH");
        setenv("PATH", "/nonexistent-dir", 1);
        withoutOpener = MgOpenUrlWithDesktop(url);
        setenv("PATH", path.c_str(), 1);
    }
    EXPECT_TRUE(opened);
    EXPECT_FALSE(withoutOpener);
    EXPECT_FALSE(MgOpenUrlWithDesktop(""));
}

// The real opener and the real failure box behind a link in a modal
// dialog, as the about box holds it.
class LinkOpenTest : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY();
        owner_ = barwidgets::MakeActiveFrame(wxSize(300, 120));
        CMgLinkStatic::SetActions(nullptr, nullptr);
    }
    void TearDown() override {
        if (owner_) owner_->Destroy();
        barwidgets::Pump(10);
    }

    struct Seen {
        int32_t visited = -1;
        std::vector<std::string> boxes;  // "text|caption"
        bool errorIcon = false;
    };

    // Shows the dialog, runs before and then clicks the link from inside
    // its loop, and closes it; reads and closes any box that comes up.
    Seen ClickInDialog(const std::function<void(wxDialog&)>& before = {}) {
        wxDialog dialog(owner_, wxID_ANY, "link", wxDefaultPosition, wxSize(300, 120));
        auto* link = new CMgLinkStatic;
        link->Create(&dialog, 1013, "https://www.example.com/", wxPoint(20, 30), wxSize(200, 40));
        Seen seen;
        scoredialogs::ModalScript script;
        script.Then<wxDialog>([&](wxDialog& d) {
            // Not from the script's timer: the box's loop must run it again.
            d.CallAfter([&] {
                if (before) before(d);
                wxMouseEvent down(wxEVT_LEFT_DOWN);
                down.SetEventObject(link);
                link->GetEventHandler()->ProcessEvent(down);
                seen.visited = link->visited;
                if (d.IsModal()) d.EndModal(wxID_OK);
            });
        });
        script.Then<wxGenericMessageDialog>([&](wxGenericMessageDialog& box) {
            seen.boxes.push_back((box.GetMessage() + "|" + box.GetCaption()).utf8_string());
            seen.errorIcon = (box.GetMessageDialogStyle() & wxICON_ERROR) != 0;
            box.EndModal(wxID_OK);
        });
        dialog.ShowModal();
        return seen;
    }

    wxFrame* owner_ = nullptr;
};

TEST_F(LinkOpenTest, TheOpenersExitDecidesVisitedOrTheFailureBox) {
    const std::vector<std::string> failed{"リンクのオープンに失敗しました|エラー"};
    const struct {
        const char* commands;
        int32_t visited;
    } cases[] = {{"exit 0", 1}, {"exit 1", 0}, {"kill -KILL $$", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commands);
        testsupport::FakeOpener fake(c.commands);
        const Seen seen = ClickInDialog();
        EXPECT_EQ(fake.Handed(), "1|https://www.example.com/");
        EXPECT_EQ(seen.visited, c.visited);
        EXPECT_EQ(seen.boxes, c.visited ? std::vector<std::string>{} : failed);
        EXPECT_EQ(seen.errorIcon, !c.visited);
    }
}

TEST_F(LinkOpenTest, TheDialogRepaintsWhileTheOpenerIsWaitedFor) {
    // Only a repaint during the wait lets the opener end, failing, in time.
    testsupport::FakeOpener fake("wait_release; exit 1");
    const Seen seen = ClickInDialog([&fake](wxDialog& d) {
        auto* face = new wxWindow(&d, wxID_ANY, wxPoint(0, 80), wxSize(60, 20));
        face->Bind(wxEVT_PAINT, [face, &fake](wxPaintEvent&) {
            wxPaintDC dc(face);
            fake.Release();
        });
        face->Refresh();
    });
    EXPECT_EQ(seen.visited, 0);
    EXPECT_EQ(seen.boxes.size(), 1u);
}

TEST_F(LinkOpenTest, ADialogEndedWhileTheOpenerIsWaitedForShowsNoBox) {
    // The session's end signal may come during the wait: it ends the
    // dialog, and the opener's failure then has no one to tell.
    static wxDialog* ending = nullptr;
    static testsupport::FakeOpener* opener = nullptr;
    testsupport::FakeOpener fake("kill -USR1 $PPID; wait_release; exit 1");
    opener = &fake;
    wxTheApp->SetSignalHandler(SIGUSR1, [](int) {
        if (ending && ending->IsModal()) ending->EndModal(wxID_CANCEL);
        opener->Release();
    });
    const Seen seen = ClickInDialog([](wxDialog& d) { ending = &d; });
    wxTheApp->SetSignalHandler(SIGUSR1, SIG_DFL);
    ending = nullptr;
    opener = nullptr;
    EXPECT_EQ(seen.visited, 0);
    EXPECT_TRUE(seen.boxes.empty());
}

}  // namespace
