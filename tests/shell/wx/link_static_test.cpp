// The hyperlink control on a real window: its colours as drawn, the hover
// that follows the mouse capture, its size against the template rectangle,
// a failed and a good open, and the desktop opener's argument handling.
#include "shell/wx/link_static.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include "tests/shell/wx/bar_widget_env.h"
#include "tests/shell/settings_test_support.h"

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
    ScopedProfileDir dir;  // a private temporary directory
    const std::filesystem::path bin = std::filesystem::path(dir.dir()).parent_path() / "bin";
    std::filesystem::create_directories(bin);
    const std::filesystem::path record = bin / "opened.txt";
    {
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > '" << record.string() << "'\n";
    }
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const char* oldPath = getenv("PATH");
    const std::string saved = oldPath ? oldPath : "";
    setenv("PATH", bin.c_str(), 1);
    const std::string url = "https://www.example.com/a b;$(touch x)&c=\"1\"";
    const bool opened = MgOpenUrlWithDesktop(url);
    setenv("PATH", "/nonexistent-dir", 1);
    const bool withoutOpener = MgOpenUrlWithDesktop(url);
    setenv("PATH", saved.c_str(), 1);

    EXPECT_TRUE(opened);
    EXPECT_FALSE(withoutOpener);
    EXPECT_FALSE(MgOpenUrlWithDesktop(""));
    // The line is complete once its newline is there.
    std::string line;
    for (int i = 0; i < 2000; ++i) {
        std::ifstream in(record);
        std::ostringstream text;
        text << in.rdbuf();
        if (const std::string s = text.str(); !s.empty() && s.back() == '\n') {
            line = s.substr(0, s.size() - 1);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(line, "1|" + url);
}

}  // namespace
