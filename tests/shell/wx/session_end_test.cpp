// The session's end over nested modal loops: every loop returns, innermost
// first, and nothing opens afterwards.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/timer.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "shell/wx/session_end.h"
#include "tests/shell/wx/bar_widget_env.h"

namespace {

// A dialog that ends only once its own work is done, as the opening
// transition ends only after its last frame.
class FinishingDialog : public wxDialog {
public:
    using wxDialog::wxDialog;
    void EndModal(int code) override {
        if (finished && IsModal()) wxDialog::EndModal(code);
    }
    bool finished = false;
};

enum class Kind { Dialog, Box, Finishing };

struct Level {
    Kind kind;
    // The end comes from inside this level's loop before it opens the next
    // level, not from the innermost one.
    bool endFirst = false;
};

// Aborts the test program when the loops have not all returned in time: a
// modal loop that never ends cannot be unwound from inside.
class Watchdog {
public:
    Watchdog()
        : thread_([this] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::seconds(60), [this] { return finished_; })) {
                  std::fputs("a modal loop never returned after the session's end\n", stderr);
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

class SessionEndTest : public testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY();
        owner_ = barwidgets::MakeActiveFrame(wxSize(300, 120));
        end_.emplace();
    }
    void TearDown() override {
        end_.reset();
        if (owner_) owner_->Destroy();
        barwidgets::Pump(10);
    }

    static std::string ResultName(int result) {
        return result == kMgSessionEndResult ? "end" : std::to_string(result);
    }

    // Opens levels[i] over owner; from inside its loop it opens the next
    // level or, at the innermost, ends the session. Each return goes into
    // trace as "name:result".
    void Open(wxWindow* owner, size_t i) {
        const Level level = levels_[i];
        const std::string name = "L" + std::to_string(i);
        std::unique_ptr<wxDialog> dialog;
        FinishingDialog* finishing = nullptr;
        switch (level.kind) {
        case Kind::Dialog:
            dialog = std::make_unique<wxDialog>(owner, wxID_ANY, name, wxDefaultPosition,
                                                wxSize(240, 160));
            break;
        case Kind::Box:
            dialog = std::make_unique<wxGenericMessageDialog>(owner, "box", name,
                                                              wxOK | wxICON_ERROR);
            break;
        case Kind::Finishing:
            finishing = new FinishingDialog(owner, wxID_ANY, name, wxDefaultPosition,
                                            wxSize(240, 160));
            dialog.reset(finishing);
            break;
        }
        wxDialog* raw = dialog.get();
        raw->Bind(wxEVT_SHOW, [this, name](wxShowEvent& event) {
            event.Skip();
            if (event.IsShown()) shown_.push_back(name);
        });
        wxTimer finish;
        finish.Bind(wxEVT_TIMER, [finishing](wxTimerEvent&) {
            finishing->finished = true;
            finishing->EndModal(wxID_OK);
        });
        // Not from a timer of the outer loop: this loop must run it.
        raw->CallAfter([this, i, raw, level, finishing, &finish] {
            if (level.endFirst || i + 1 == levels_.size()) end_->Begin();
            if (i + 1 < levels_.size()) Open(raw, i + 1);
            // Its work goes on a while after the loop above it returned.
            if (finishing) finish.StartOnce(150);
        });
        trace_.push_back(name + ":" + ResultName(raw->ShowModal()));
    }

    std::vector<std::string> Run(std::vector<Level> levels) {
        // A fresh end each time: the last one's end refuses every dialog.
        end_.emplace();
        levels_ = std::move(levels);
        trace_.clear();
        shown_.clear();
        Watchdog watchdog;
        Open(owner_, 0);
        return trace_;
    }

    wxFrame* owner_ = nullptr;
    std::optional<MgSessionEnd> end_;
    std::vector<Level> levels_;
    std::vector<std::string> trace_;
    std::vector<std::string> shown_;
};

TEST_F(SessionEndTest, EveryModalLoopReturnsInnermostFirst) {
    const struct {
        const char* what;
        std::vector<Level> levels;
        std::vector<std::string> trace;
        std::vector<std::string> shown;
    } cases[] = {
        {"one dialog", {{Kind::Dialog}}, {"L0:end"}, {"L0"}},
        {"a box over a dialog (the link's failure over the about box)",
         {{Kind::Dialog}, {Kind::Box}},
         {"L1:end", "L0:end"},
         {"L0", "L1"}},
        {"a box over a dialog over a dialog (the refused path over the table)",
         {{Kind::Dialog}, {Kind::Dialog}, {Kind::Box}},
         {"L2:end", "L1:end", "L0:end"},
         {"L0", "L1", "L2"}},
        {"a dialog that finishes its own work first, between two others",
         {{Kind::Dialog}, {Kind::Finishing}, {Kind::Box}},
         {"L2:end", "L1:" + std::to_string(wxID_OK), "L0:end"},
         {"L0", "L1", "L2"}},
        {"a box asked for after the end (the failure after the opener's wait)",
         {{Kind::Dialog, true}, {Kind::Box}},
         {"L1:end", "L0:end"},
         {"L0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Run(c.levels), c.trace);
        EXPECT_EQ(shown_, c.shown);
        EXPECT_TRUE(end_->Requested());
        EXPECT_FALSE(end_->ModalLoopsLeft());
    }
}

TEST_F(SessionEndTest, WithoutAnEndDialogsRunAsUsualAndAreCounted) {
    wxDialog dialog(owner_, wxID_ANY, "plain", wxDefaultPosition, wxSize(200, 100));
    bool countedInside = false;
    dialog.CallAfter([&] {
        countedInside = end_->ModalLoopsLeft();
        dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_TRUE(countedInside);
    EXPECT_FALSE(end_->ModalLoopsLeft());
    EXPECT_FALSE(end_->Requested());
}

}  // namespace
