// The maker-logo intro as the headless runner plays it with the test game.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

#include "tests/support/png_image.h"

namespace {

using Image = testsupport::PngImage;
using testsupport::ReadPng;

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        if (l.find(" debug ") == std::string::npos) lines.push_back(l);
    return lines;
}

// A run that failed by an exit of its own, not by a signal (which the
// shell may pass on as a status of 128 and more).
bool FailedByExit(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) != 0 && WEXITSTATUS(status) < 128;
}

// Runs the intro once for the whole suite; each test reads what it needs.
class IntroRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new testsupport::TempBase;
        // Each run gets its own temporary directory: parallel runs would
        // otherwise share the pack's one extraction file.
        const std::string cmd = "TMPDIR=" + dir_->Path() + " " + std::string(PENMO_RUNNER) +
                                " --program testgame --steps 170 --frames " + dir_->Path() +
                                " --trace " + dir_->Path() + "/trace.txt";
        status_ = std::system(cmd.c_str());
    }
    static void TearDownTestSuite() { delete dir_; }
    // Each test runs on its own too: each sees how the run ended.
    void SetUp() override { ASSERT_EQ(status_, 0); }
    static std::string Frame(int step) {
        char name[32];
        std::snprintf(name, sizeof name, "/frame-%06d.png", step);
        return dir_->Path() + name;
    }
    static testsupport::TempBase* dir_;
    static int status_;
};
testsupport::TempBase* IntroRun::dir_ = nullptr;
int IntroRun::status_ = -1;

TEST_F(IntroRun, SoundsAndHandOverComeAtTheirSteps) {
    // 87 animation steps; loading at step 87; finish once more than 1500 ms
    // have passed (step 163); the boot task sees the flag at 164 and starts
    // the game at 165.
    const std::vector<std::string> expected = {
        "16 sound logo1.wav once",
        "24 sound logo1.wav once",
        "57 sound logo2.wav once",
        "165 state 0",
    };
    EXPECT_EQ(ReadLines(dir_->Path() + "/trace.txt"), expected);
}

TEST_F(IntroRun, EveryStepPresentsAFrame) {
    for (int step : {1, 16, 87, 163, 170}) EXPECT_TRUE(testsupport::FileExists(Frame(step))) << step;
}

TEST_F(IntroRun, FlashShowsWhiteOnItsThirdAndSixthStep) {
    // The flash state runs in steps 33 to 38.
    const Image third = ReadPng(Frame(35));
    const Image fourth = ReadPng(Frame(36));
    const Image sixth = ReadPng(Frame(38));
    ASSERT_EQ(third.width, 400);
    EXPECT_EQ(third.At(5, 5), 0xFFFFFFu);
    EXPECT_EQ(third.At(200, 150), 0xFFFFFFu);  // no emblem
    EXPECT_EQ(fourth.At(5, 5), 0u);
    EXPECT_EQ(sixth.At(5, 5), 0xFFFFFFu);
    int emblemPixels = 0;
    for (int y = 30; y < 270; ++y)
        for (int x = 123; x < 276; ++x) emblemPixels += sixth.At(x, y) != 0xFFFFFFu;
    EXPECT_GT(emblemPixels, 1000);  // the big emblem over the white
}

TEST_F(IntroRun, BarsSweepInTheirColumnsAndRows) {
    // Step 18: second vertical step, bar 1 from (120, 0) down to 150.
    const Image v = ReadPng(Frame(18));
    EXPECT_NE(v.At(120, 10), 0u);
    EXPECT_EQ(v.At(120, 160), 0u);
    EXPECT_NE(v.At(280, 290), 0u);
    // Step 26: second horizontal step, bar 1 along row 50 to x 200.
    const Image h = ReadPng(Frame(26));
    EXPECT_NE(h.At(10, 50), 0u);
    EXPECT_EQ(h.At(210, 50), 0u);
}

TEST_F(IntroRun, LogoRestsAndIsGoneAfterTheFinish) {
    const Image resting = ReadPng(Frame(120));
    int lit = 0;
    for (int y = 120; y < 180; ++y)
        for (int x = 147; x < 185; ++x) lit += resting.At(x, y) != 0;
    EXPECT_GT(lit, 200);
    const Image after = ReadPng(Frame(164));
    bool allBlack = true;
    for (uint32_t p : after.pixels) allBlack = allBlack && (p & 0xFFFFFF) == 0;
    EXPECT_TRUE(allBlack);
}

TEST(HeadlessRunTest, ScriptedClickPlaysARoundOfTheTestGame) {
    testsupport::TempBase dir;
    {
        std::ofstream in(dir.Path() + "/input.txt");
        in << "# start a round after the intro\n170 click 200 150\n";
    }
    const std::string cmd = "TMPDIR=" + dir.Path() + " " + std::string(PENMO_RUNNER) +
                            " --program testgame --steps 230 --input " +
                            dir.Path() + "/input.txt --trace " + dir.Path() + "/trace.txt";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const auto lines = ReadLines(dir.Path() + "/trace.txt");
    const std::vector<std::string> tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"170 state 1", "170 sound logo2.wav once",
                                              "220 score 7 7", "220 state 0"}));
}

TEST(HeadlessRunTest, BadArgumentsAndScriptsAreRefused) {
    testsupport::TempBase dir;
    {
        std::ofstream in(dir.Path() + "/bad.txt");
        in << "12 jump\n";
    }
    {
        std::ofstream in(dir.Path() + "/overflow.txt");
        in << "99999999999999999999 click 1 1\n";
    }
    const std::string missing = dir.Path() + "/no/such/folder";
    // No folder can be made below a file.
    const std::string blocker = dir.Path() + "/a-file";
    std::ofstream(blocker) << "x";
    for (const std::string& args : {std::string("--program nosuchgame"),
                                   std::string("--program testgame --depth 8"),
                                   "--program testgame --input " + dir.Path() + "/bad.txt",
                                   "--program testgame --input " + dir.Path() + "/overflow.txt",
                                   "--program testgame --input " + dir.Path(),
                                   std::string("--program testgame --input /dev/zero"),
                                   "--program testgame --trace " + missing + "/trace.txt",
                                   "--program testgame --frames " + blocker,
                                   "--program testgame --frames " + blocker + "/frames",
                                   std::string("--program testgame --date 2023-02-29"),
                                   std::string("--program testgame --date 2024-04-31"),
                                   std::string("--program testgame --date 2147483647-01-01"),
                                   std::string("--program testgame --date 1600-12-31"),
                                   std::string("--program testgame --date 2024-01-01x"),
                                   std::string("--program testgame --steps 10000001"),
                                   std::string("--program testgame --time 99999999999999999999")}) {
        SCOPED_TRACE(args);
        const int status = std::system((std::string(PENMO_RUNNER) + " " + args + " 2>/dev/null").c_str());
        EXPECT_TRUE(FailedByExit(status)) << status;
    }
    // A leap day is a real date.
    const std::string ok = std::string(PENMO_RUNNER) + " --program testgame --steps 1 --date 2024-02-29";
    EXPECT_EQ(std::system(ok.c_str()), 0);
}

// A run whose program shows a fatal error fails, though it played its
// steps: here a sibling holds the extraction lock, so after the bounded
// wait the pack cannot be unpacked.
TEST(HeadlessRunTest, AFatalErrorFailsTheRun) {
    testsupport::TempBase dir;
    const std::string runtime = dir.Path() + "/runtime";
    ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
    ASSERT_EQ(mkdir((runtime + "/penmo").c_str(), 0700), 0);
    const int lock = open((runtime + "/penmo/zqvx0000.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    const std::string cmd = "XDG_RUNTIME_DIR=" + runtime + " " + std::string(PENMO_RUNNER) +
                            " --program testgame --steps 100 --trace " + dir.Path() + "/trace.txt 2>/dev/null";
    EXPECT_TRUE(FailedByExit(std::system(cmd.c_str())));
    close(lock);
    const auto lines = ReadLines(dir.Path() + "/trace.txt");
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find(" fatal "), std::string::npos) << lines.front();
}

// A frames folder that is missing is made, with its missing parents.
TEST(HeadlessRunTest, AMissingFramesFolderIsMade) {
    testsupport::TempBase dir;
    const std::string frames = dir.Path() + "/runs/first/frames";
    const std::string cmd = "TMPDIR=" + dir.Path() + " " + std::string(PENMO_RUNNER) +
                            " --program testgame --steps 2 --frames " + frames;
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_TRUE(testsupport::FileExists(frames + "/frame-000002.png"));
}

// Frames are new files renamed into place: a link planted under a frame's
// name is not written through, a FIFO is not waited on.
TEST(HeadlessRunTest, FramesReplaceWhatIsPlantedUnderTheirNames) {
    testsupport::TempBase dir;
    const std::string victim = dir.Path() + "/victim";
    std::ofstream(victim) << "keep";
    const std::string frames = dir.Path() + "/frames";
    std::filesystem::create_directory(frames);
    std::filesystem::create_symlink(victim, frames + "/frame-000002.png");
    ASSERT_EQ(std::system(("mkfifo " + frames + "/frame-000003.png").c_str()), 0);
    const std::string cmd = "TMPDIR=" + dir.Path() + " " + std::string(PENMO_RUNNER) +
                            " --program testgame --steps 4 --frames " + frames;
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    for (const char* name : {"/frame-000002.png", "/frame-000003.png"})
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(frames + name))) << name;
    std::ifstream in(victim);
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "keep");
}

}  // namespace
