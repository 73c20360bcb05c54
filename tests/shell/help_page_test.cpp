/*
 * Tests how the help page path comes from the program path, that the program path names the
 * running executable, and that only regular files count as existing.
 */
#include "shell/help_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/test_support.h"

namespace {

// Only the last path component's extension is replaced, so dots in directory names stay. A
// leading-dot name such as ".hidden" is all extension and becomes ".html", and a trailing dot is
// simply replaced.
TEST(HelpPagePath, ReplacesTheFileNamesExtension) {
    struct Case {
        const char* program;
        const char* page;
    };
    const Case cases[] = {
        {"/opt/penmo/lanerunner", "/opt/penmo/lanerunner.html"},
        {"/opt/penmo/lanerunner.exe", "/opt/penmo/lanerunner.html"},
        {"/opt/penmo/game.v1.bin", "/opt/penmo/game.v1.html"},
        {"/home/a.b/build.dir/lanerunner", "/home/a.b/build.dir/lanerunner.html"},
        {"/opt/penmo/.hidden", "/opt/penmo/.html"},
        {"lanerunner", "lanerunner.html"},
        {"lanerunner.", "lanerunner.html"},
        {"", ".html"},
    };
    for (const Case& c : cases) EXPECT_EQ(MgHelpPagePath(c.program), c.page) << c.program;
}

// /proc/self/exe is Linux's link to the running executable, and equivalent compares the files it
// resolves to.
TEST(HelpPagePath, ProgramPathIsThisExecutable) {
    const std::string path = MgProgramPath();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(std::filesystem::equivalent(path, "/proc/self/exe"));
}

// A directory named like a page counts as missing, as does a path that does not exist.
TEST(HelpPagePath, DirectoryOfThatNameCountsAsMissing) {
    testsupport::TempBase base;
    const std::string file = base.Path() + "/page.html";
    const std::string dir = base.Path() + "/dir.html";
    std::ofstream(file) << "<html></html>";
    std::filesystem::create_directory(dir);
    EXPECT_TRUE(MgFileExists(file));
    EXPECT_FALSE(MgFileExists(dir));
    EXPECT_FALSE(MgFileExists(base.Path() + "/missing.html"));
}

}  // namespace
