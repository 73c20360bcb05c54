// The ranking address: the path check, the URL of a known table decoded
// back, and Send on the dialog with and without the hidden keys and with a
// failing desktop opener.
#include "shell/ranking_upload.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/textctrl.h>

#include "platform/key_state.h"
#include "shell/wx/flex_button.h"
#include "shell/wx/high_score_dialog.h"
#include "shell/wx/path_dialog.h"
#include "shell/record_codec.h"
#include "shell/string_table.h"
#include "tests/shell/wx/high_score_dialog_env.h"
#include "tests/support/fake_opener.h"

namespace {

// The address used when nothing is typed; each test looks for the record after this prefix and
// "?Y".
constexpr char kDefaultPath[] = "https://www.example.com/cgi-bin/ranking/rdiv.cgi";

// The record after "?Y", decoded.
std::vector<uint8_t> RecordOf(const std::string& url, const std::string& path) {
    // rfind from position 0 can only match at the start, so this checks that the URL begins with
    // the path and "?Y".
    EXPECT_EQ(url.rfind(path + "?Y", 0), 0u) << url;
    const std::string text = url.substr(path.size() + 2);
    // The buffer is sized from the text, and MgDecodeRecord must report 1 when decoding into
    // exactly that many bytes.
    std::vector<uint8_t> out(static_cast<size_t>(MgDecodedLength(text)));
    EXPECT_EQ(MgDecodeRecord(text, out.data(), static_cast<int>(out.size())), 1);
    return out;
}

TEST(RankingUpload, TheDefaultPathIsOnAReservedExampleDomain) {
    EXPECT_EQ(MgLoadString(IDS_RANKING_CGI), kDefaultPath);
    EXPECT_EQ(MgRankingPath(""), std::optional<std::string>(kDefaultPath));
}

TEST(RankingUpload, WebAddressesAreUsedAndOnlyTheirSchemesAreAccepted) {
    EXPECT_TRUE(MgIsWebAddress("https://rank.example.org/cgi-bin/r.cgi"));
    // Three slashes leave an empty host, which is rejected even though the scheme is https.
    EXPECT_FALSE(MgIsWebAddress("https:///path"));
    // What the typed text makes of the address; nullptr: refused.
    const struct {
        const char* typed;
        // nullptr means MgRankingPath returns no value: empty hosts, other schemes, drive paths, a
        // leading //, spaces, control bytes, a leading space and shell text are all refused.
        const char* used;
    } cases[] = {
        {"", kDefaultPath},
        {"https://rank.example.org/cgi-bin/r.cgi", "https://rank.example.org/cgi-bin/r.cgi"},
        {"HTTP://rank.example.org/", "HTTP://rank.example.org/"},
        {"http://x", "http://x"},
        {"myserver/rank.cgi", "http://myserver/rank.cgi"},
        {"rank.example.org/cgi-bin/r.cgi", "http://rank.example.org/cgi-bin/r.cgi"},
        {"localhost:8080/r.cgi", "http://localhost:8080/r.cgi"},
        {"localhost:8080", "http://localhost:8080"},
        {"http://", nullptr},
        {"https:///path", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"mailto:rank@example.org", nullptr},
        {"ftp://rank.example.org/", nullptr},
        {"C:\\rank.cgi", nullptr},
        {"//rank.example.org/r.cgi", nullptr},
        {"http://a b/", nullptr},
        {"a b/r.cgi", nullptr},
        {"http://host/\x01", nullptr},
        {" https://rank.example.org/", nullptr},
        {"$(touch x)", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<std::string> path = MgRankingPath(c.typed);
        if (c.used) {
            // ASSERT returns from the test, so *path below is only read when a value exists.
            ASSERT_TRUE(path);
            EXPECT_EQ(*path, c.used);
        } else {
            // The streamed message is only built when the check fails, which is when path holds a
            // value, so *path is safe to read there.
            EXPECT_FALSE(path) << *path;
        }
    }
}

TEST(RankingUpload, TheUrlCarriesTheBestEntryAndTheStamp) {
    const MgSettings s = scoredialogs::SettingsWithRows(3);
    const std::vector<uint8_t> expected = {6,    'Q',  'T',  'S',  '1',  '0',  '0',  4,
                                           '1',  '0',  '0',  '0',  0xE8, 0x03, 0x00, 0x00,
                                           0x04, 0x03, 0x02, 0x01, 0x0D, 0x0C, 0x0B, 0x0A};
    // The whole decoded record is compared, so any change to its layout shows here.
    EXPECT_EQ(RecordOf(MgRankingUrl(kDefaultPath, "QTS100", s), kDefaultPath), expected);
}

TEST(RankingUpload, TheHiddenKeysAreCtrlAndShift) {
    const struct {
        const char* held;
        bool asks;
    } cases[] = {{"", false}, {"\x11", false}, {"\x10", false}, {"\x10\x11", true}, {"RP", false}};
    for (const auto& c : cases) {
        platform::SetKeysHeldForTest(c.held);
        EXPECT_EQ(MgRankingPathKeysHeld(), c.asks);
    }
    // Clears the key state provider so the faked keys do not reach later tests.
    platform::SetKeyStateProvider(nullptr);
}

class SendRanking : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY();
        scoredialogs::InstallScorePictures();
        owner_ = barwidgets::MakeActiveFrame(wxSize(400, 336));
        // Every URL handed to the opener is appended to opened_, which the tests inspect after
        // Send.
        CMgHighScoreDlg::SetBrowserOpener(
            [this](const std::string& url) { opened_.push_back(url); });
    }
    void TearDown() override {
        platform::SetKeyStateProvider(nullptr);
        // A no-op opener replaces the one that captures this, so nothing calls into the fixture
        // once it is gone.
        CMgHighScoreDlg::SetBrowserOpener([](const std::string&) {});
        if (owner_) owner_->Destroy();
        barwidgets::Pump(20);
    }
    // Presses Send with the keys held; typed: what goes into the path
    // dialog (nullptr: it must not appear), then confirmed or cancelled.
    void Send(const char* held, const char* typed, bool confirm) {
        MgSettings settings = scoredialogs::SettingsWithRows(2);
        const MgGameInfo info = scoredialogs::TestInfo();
        CMgHighScoreDlg table(owner_, settings, info, 1);
        platform::SetKeysHeldForTest(held);
        bool asked = false;
        scoredialogs::ModalScript script;
        script.Then<CMgHighScoreDlg>([this](CMgHighScoreDlg& d) {
            ASSERT_TRUE(d.sendButton);
            EXPECT_TRUE(d.sendButton->IsEnabled());
            // Not from the script's timer: the path dialog's loop must be
            // able to run that timer again.
            d.CallAfter([this, &d] {
                d.SendRanking();
                // afterSend_ sees the dialog right after SendRanking returns, while it is still
                // modal.
                if (afterSend_) afterSend_(d);
                d.EndModal(1);
            });
        });
        script.Then<CMgPathDlg>([&](CMgPathDlg& d) {
            asked = true;
            d.pathEdit->SetValue(wxString::FromUTF8(typed ? typed : ""));
            if (confirm) {
                wxCommandEvent ok(wxEVT_BUTTON, 1);
                d.GetEventHandler()->ProcessEvent(ok);
            } else {
                // Cancelling is done with Escape sent as a char hook event from the edit control.
                wxKeyEvent esc(wxEVT_CHAR_HOOK);
                esc.m_keyCode = WXK_ESCAPE;
                esc.SetEventObject(d.pathEdit);
                d.GetEventHandler()->ProcessEvent(esc);
            }
        });
        // Any message box, such as the refusal of a path, has its text kept in refused_ and is
        // closed with OK.
        script.Then<wxGenericMessageDialog>([this](wxGenericMessageDialog& box) {
            refused_.push_back(box.GetMessage().utf8_string());
            box.EndModal(wxID_OK);
        });
        table.ShowModal();
        // A nullptr typed means the path dialog must never have appeared.
        EXPECT_EQ(asked, typed != nullptr);
    }

    wxFrame* owner_ = nullptr;
    std::vector<std::string> opened_;
    std::vector<std::string> refused_;
    std::function<void(CMgHighScoreDlg&)> afterSend_;
};

TEST_F(SendRanking, OpensTheDefaultAddressWithTheBestEntry) {
    Send("", nullptr, false);
    ASSERT_EQ(opened_.size(), 1u);
    const std::vector<uint8_t> record = RecordOf(opened_[0], kDefaultPath);
    ASSERT_EQ(record.size(), 24u);
    EXPECT_EQ(std::string(record.begin() + 8, record.begin() + 12), "1000");
}

TEST_F(SendRanking, TheHiddenKeysAskForAPathThatReplacesTheWholeAddress) {
    const char* typed = "https://rank.example.org/cgi/r.cgi";
    Send("\x10\x11", typed, true);
    ASSERT_EQ(opened_.size(), 1u);
    // The record follows the typed text directly, so the text replaced the whole default address.
    EXPECT_EQ(RecordOf(opened_[0], typed).size(), 24u);
}

TEST_F(SendRanking, ACancelledOrEmptyPathKeepsTheDefault) {
    // One send is cancelled with text typed, the other confirms an empty field; both must still
    // use the default.
    Send("\x10\x11", "https://rank.example.org/", false);
    Send("\x10\x11", "", true);
    ASSERT_EQ(opened_.size(), 2u);
    for (const std::string& url : opened_)
        EXPECT_EQ(url.rfind(std::string(kDefaultPath) + "?Y", 0), 0u) << url;
    EXPECT_TRUE(refused_.empty());
}

TEST_F(SendRanking, APathWithoutSchemeIsAWebAddressAndAnyOtherSchemeIsRefused) {
    Send("\x10\x11", "myserver/rank.cgi", true);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(RecordOf(opened_[0], "http://myserver/rank.cgi").size(), 24u);
    EXPECT_TRUE(refused_.empty());

    Send("\x10\x11", "file:///etc/passwd", true);
    // The refused path opens nothing more and shows one box with kMgRankingPathRefused.
    EXPECT_EQ(opened_.size(), 1u) << "nothing more is opened";
    EXPECT_EQ(refused_, std::vector<std::string>{kMgRankingPathRefused});
}

TEST_F(SendRanking, AFailingDesktopOpenerIsWaitedForAndShowsNothing) {
    testsupport::FakeOpener fake("exit 1");
    // With no opener set, the URL goes to the fake, whose process runs exit 1.
    CMgHighScoreDlg::SetBrowserOpener(nullptr);
    std::string handed;
    bool reaped = false, stillOpen = false;
    // Captured inside the dialog right after SendRanking: what the fake received, whether its
    // process was reaped, and whether the table is still shown.
    afterSend_ = [&](CMgHighScoreDlg& d) {
        handed = fake.Handed();
        reaped = testsupport::Reaped(fake.Pid());
        stillOpen = d.IsModal() && d.IsShown();
    };
    // Any box at all is read and closed.
    scoredialogs::ModalScript boxes;
    boxes.Then<wxGenericMessageDialog>([this](wxGenericMessageDialog& box) {
        refused_.push_back(box.GetMessage().utf8_string());
        box.EndModal(wxID_OK);
    });
    Send("", nullptr, false);
    // The fake's input starts with "1|" before the URL, and substr(2) below drops those two
    // characters.
    ASSERT_EQ(handed.rfind(std::string("1|") + kDefaultPath + "?Y", 0), 0u) << handed;
    EXPECT_EQ(RecordOf(handed.substr(2), kDefaultPath).size(), 24u);
    EXPECT_TRUE(reaped) << "Send returns once the opener's status is in";
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(refused_.empty()) << "no box";
}

}  // namespace
