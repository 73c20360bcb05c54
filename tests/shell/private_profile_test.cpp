/*
 * Tests the INI-style profile layer at two levels. MgProfileFind and MgProfileSet work on file
 * text held in memory. MgGetPrivateProfileString and MgWritePrivateProfileString read and replace
 * real files in the shared profile directory that ScopedProfileDir points at. The text cases fix
 * the parsing rules: names matched without regard to case after trimming, only the first section
 * of a name read, every line-end style, and UTF-8 marks. They also fix the rewrite rules: one line
 * changed or added, line ends kept, and unreadable names refused with nullopt. The file cases add
 * buffer truncation, defaults, whole-file replacement, directory mode, and a forked child running
 * under a user id that has no home.
 */
#include "shell/private_profile.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "shell/settings_file.h"
#include "tests/shell/settings_test_support.h"

namespace {

TEST(ProfileFind, ReadsTheWayTheProfileFunctionsDo) {
    // Headers and keys are matched without regard to case once their outer blanks are trimmed, so
    // the padded "[ Vertical Settings ]" header and the "LaneRunner" key are found by both the
    // lower-case and the upper-case lookups below.
    const std::string file =
        "; comment=not a key\r\n"
        "[Other]\r\n"
        "lanerunner=WRONG\r\n"
        "  [ Vertical Settings ]  \r\n"
        "noequals\r\n"
        "  LaneRunner  =  0011223344556677  \r\n"
        "quoted=\"a b\"\r\n"
        "empty=\r\n"
        "[vertical settings]\r\n"
        "second=never read\r\n";
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    };
    // A nullopt means the key is absent, which differs from the empty string that "empty=" gives.
    // A line without "=" and a line starting with ";" yield no key, and the lanerunner under
    // [Other] is found only through that section.
    const Case cases[] = {
        {"vertical settings", "lanerunner", "0011223344556677"},
        {"VERTICAL SETTINGS", "LANERUNNER", "0011223344556677"},
        {"vertical settings", "quoted", "a b"},
        {"vertical settings", "empty", ""},
        {"vertical settings", "second", std::nullopt},  // only the first section of a name counts
        {"vertical settings", "noequals", std::nullopt},
        {"other", "lanerunner", "WRONG"},
        {"missing", "lanerunner", std::nullopt},
        {"; comment", "not a key", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(MgProfileFind(file, c.section, c.key), c.value) << c.key;
}

// Lines end at LF, CRLF or CR alone. UTF-8 marks among the blanks that lead
// a line, any number of them, read as nothing: a file saved again by a tool
// that adds one, two files joined. A UTF-16 mark is damage on its line, and
// a UTF-8 mark further into a line is part of it.
TEST(ProfileFind, LineEndsAndByteOrderMarks) {
    const std::string mark = "\xEF\xBB\xBF";
    // In plain, [s] repeats after [t], and only the first [s] is read, so s/a is nullopt wherever
    // the first header is intact while s/b and t/a are found.
    const std::string plain = "[s]\nb=2\n[t]\na=0\n[s]\na=1\n";
    struct Case {
        const char* name;
        std::string file;
        // sb, ta and sa are the expected values of b in [s], a in [t] and a in [s].
        std::optional<std::string> sb, ta, sa;
    };
    // A UTF-16 mark spoils the first header, so b=2 sits in no section and the repeated [s]
    // becomes the first one read: s/b turns nullopt and s/a reads 1. In the last case the mark
    // stays inside the value of b, and a key spelled a-then-mark no longer matches a.
    const Case cases[] = {
        {"LF", plain, "2", "0", std::nullopt},
        {"CRLF", "[s]\r\nb=2\r\n[t]\r\na=0\r\n[s]\r\na=1", "2", "0", std::nullopt},
        {"CR", "[s]\rb=2\r[t]\ra=0\r[s]\ra=1\r", "2", "0", std::nullopt},
        {"mixed", "[s]\rb=2\r\n[t]\na=0\r\r\n[s]\na=1\r", "2", "0", std::nullopt},
        {"UTF-8 mark", mark + plain, "2", "0", std::nullopt},
        {"UTF-8 mark and CR", mark + "[s]\rb=2\r[t]\ra=0\r", "2", "0", std::nullopt},
        {"doubled UTF-8 mark", mark + mark + plain, "2", "0", std::nullopt},
        {"tripled UTF-8 mark, CRLF", mark + mark + mark + "[s]\r\nb=2\r\n[t]\r\na=0\r\n", "2", "0", std::nullopt},
        {"marks among leading blanks", " " + mark + "\t" + mark + " " + plain, "2", "0", std::nullopt},
        // The marked [s] is a header like any other: it ends [t], and as a
        // repeat it is not read.
        {"marks on later lines",
         "[s]\n" + mark + "b=2\n" + mark + "; joined\n" + mark + "\n" + mark + mark + "[t]\r" + mark +
             "a=0\r\n" + mark + "[s]\na=1\n",
         "2", "0", std::nullopt},
        {"UTF-16 LE mark", "\xFF\xFE" + plain, std::nullopt, "0", "1"},
        {"UTF-16 BE mark", "\xFE\xFF" + plain, std::nullopt, "0", "1"},
        {"UTF-16 mark behind a UTF-8 one", mark + "\xFF\xFE" + plain, std::nullopt, "0", "1"},
        {"marks inside lines", "[s]\nb=" + mark + "2\n[t]\na" + mark + "=0\n", mark + "2", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MgProfileFind(c.file, "s", "b"), c.sb);
        EXPECT_EQ(MgProfileFind(c.file, "t", "a"), c.ta);
        EXPECT_EQ(MgProfileFind(c.file, "s", "a"), c.sa);
    }
}

TEST(ProfileSet, ChangesOnlyTheOneLine) {
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        std::string before;
        const char* key;
        std::optional<std::string> after;
    };
    // Each case shows a rewrite rule. A missing section is appended. A matching key line, found
    // without regard to case or blanks, is replaced by k=v in the caller's spelling, while the
    // header keeps its own. A new key goes after the section's last non-blank line, ahead of a
    // blank gap. CRLF stays CRLF, and lone CRs come back as LF. In "[s]\rx=1\r\n\r" the single
    // CRLF makes every line CRLF. A spoiled UTF-16 header gets a fresh [s] appended. nullopt means
    // the key holds "=" or a line break, starts with "[", or is blank.
    const Case cases[] = {
        {"", "k", "[s]\nk=v\n"},
        {"[a]\nx=1", "k", "[a]\nx=1\n[s]\nk=v\n"},
        {"[S]\nK = old\nx=1\n", "k", "[S]\nk=v\nx=1\n"},
        {"[s]\nx=1\n\n[t]\ny=2\n", "k", "[s]\nx=1\nk=v\n\n[t]\ny=2\n"},
        {"[s]\r\nx=1\r\n", "k", "[s]\r\nx=1\r\nk=v\r\n"},
        {"[s]\rx=1\r", "k", "[s]\nx=1\nk=v\n"},
        {"[s]\rx=1\r\n\r", "k", "[s]\r\nx=1\r\nk=v\r\n\r\n"},
        // Marks leading a line are not written back; the rest of the line is.
        {mark + "[s]\r\nx=1\r\n", "k", "[s]\r\nx=1\r\nk=v\r\n"},
        {mark + mark + "[s]\nx=1\n", "k", "[s]\nx=1\nk=v\n"},
        {mark + mark + mark + "[s]\nk=old\n", "k", "[s]\nk=v\n"},
        {"[a]\nx=1\n" + mark + "[s]\n" + mark + "x=2\n" + mark + ";c\n" + mark + "\n", "k",
         "[a]\nx=1\n[s]\nx=2\n;c\nk=v\n\n"},
        {"[s]\n" + mark + "k=old\nx=1\n", "k", "[s]\nk=v\nx=1\n"},
        {"[s]\nx=1\n" + mark, "k", "[s]\nx=1\nk=v\n"},
        {" " + mark + "\t" + mark + "[s]\n", "k", " \t[s]\nk=v\n"},
        {"[s]\nx=" + mark + "1\n", "k", "[s]\nx=" + mark + "1\nk=v\n"},
        {"\xFF\xFE[s]\nx=1\n", "k", "\xFF\xFE[s]\nx=1\n[s]\nk=v\n"},
        {"[s]\n", "a=b", std::nullopt},
        {"[s]\n", "a\nb", std::nullopt},
        {"[s]\n", "[t", std::nullopt},
        {"[s]\n", "  ", std::nullopt},
        // It would read back as "k".
        {"[s]\n", " \xEF\xBB\xBF" "k", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(MgProfileSet(c.before, "s", c.key, "v"), c.after) << c.before;
    // Names that could not be read back are refused in each position: a "]" in the section, a line
    // break in the value, a leading UTF-8 mark in the key.
    EXPECT_EQ(MgProfileSet("", "s]", "k", "v"), std::nullopt);
    EXPECT_EQ(MgProfileSet("", "s", "k", "v\nw"), std::nullopt);
    EXPECT_EQ(MgProfileSet("", "s", "\xEF\xBB\xBFk", "v"), std::nullopt);
}

TEST(PrivateProfileFile, GetCutsToTheBufferAndFallsBackToTheDefault) {
    ScopedProfileDir dir;
    char buffer[8];
    // No file exists yet, so the default is used, trimmed of its trailing blanks: "dflt  " gives
    // 4.
    EXPECT_EQ(MgGetPrivateProfileString("s", "k", "dflt  ", buffer, sizeof buffer, "p.ini"), 4u);
    EXPECT_STREQ(buffer, "dflt");
    dir.Write("p.ini", "[s]\nk=0123456789\n");
    // An 8-byte buffer keeps at most 7 characters and the terminator, so the 10 stored digits come
    // back as 0123456 with a count of 7.
    EXPECT_EQ(MgGetPrivateProfileString("s", "k", "dflt", buffer, sizeof buffer, "p.ini"), 7u);
    EXPECT_STREQ(buffer, "0123456");
    // A key missing from an existing file also falls back, here to an empty default, giving 0.
    EXPECT_EQ(MgGetPrivateProfileString("s", "other", "", buffer, sizeof buffer, "p.ini"), 0u);
    EXPECT_STREQ(buffer, "");
}

TEST(PrivateProfileFile, WriteReplacesTheFileWholeAndKeepsOtherEntries) {
    ScopedProfileDir dir;
    ASSERT_TRUE(MgWritePrivateProfileString("s", "a", "1", "p.ini"));
    ASSERT_TRUE(MgWritePrivateProfileString("s", "b", "2", "p.ini"));
    ASSERT_TRUE(MgWritePrivateProfileString("s", "a", "3", "p.ini"));
    // The third write replaces a in place and leaves b after it, so entries keep the order of
    // their first insertion.
    EXPECT_EQ(dir.Read("p.ini"), "[s]\na=3\nb=2\n");
    // Only p.ini remains, so no rewrite leaves a temporary file behind.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"p.ini"});
    struct stat st {};
    ASSERT_EQ(stat(dir.dir().c_str(), &st), 0);
    // The profile directory, created by the first write below the temporary one, is private to its
    // owner: 0700.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(PrivateProfileFile, AnExistingFileThatCannotBeReadIsLeftAlone) {
    ScopedProfileDir dir;
    // A directory in place of p.ini cannot be read as a file, so the write must fail without
    // replacing or removing it.
    std::filesystem::create_directories(dir.File("p.ini"));
    EXPECT_FALSE(MgWritePrivateProfileString("s", "a", "1", "p.ini"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("p.ini")));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"p.ini"});
}

// A user without a home (HOME unset, no account entry) gets the defaults
// and nothing is written, least of all into the current folder.
TEST(PrivateProfileFile, WithoutAHomeNothingIsWrittenAnywhere) {
    // Taking on an arbitrary user id needs root, so other users skip.
    if (geteuid() != 0) GTEST_SKIP() << "needs to take on a user id without an account";
    // Counts up from 54321 to the first id that has no account entry, so no home can come from the
    // password database.
    uid_t stranger = 54321;
    while (getpwuid(stranger)) ++stranger;
    ScopedProfileDir scratch;
    std::filesystem::create_directories(scratch.dir());
    // World-writable, so the stranger could create files here if the code tried; the check at the
    // end shows it did not.
    chmod(scratch.dir().c_str(), 0777);
    // Clears the override that ScopedProfileDir set, so the child must find a profile directory on
    // its own.
    MgSetSharedProfileDirectory("");

    // The id change happens in a child so the test process keeps its own id. _exit ends the child
    // without running gtest or static teardown.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        unsetenv("HOME");
        unsetenv("XDG_CONFIG_HOME");
        int failures = 0;
        // Exit code 100 marks a failed setup. It cannot be confused with the check bits, which add
        // up to at most 63.
        if (chdir(scratch.dir().c_str()) != 0 || setuid(stranger) != 0) _exit(100);
        // Each check sets its own bit, bit 0 here through bit 5, so the exit status tells which
        // failed: 4, for example, means only that the read did not give the default.
        failures |= !MgSharedProfileDirectory().empty() << 0;
        failures |= MgWritePrivateProfileString("vertical settings", "QW100", "00", "wconf.ini") << 1;
        char value[16];
        MgGetPrivateProfileString("vertical settings", "QW100", "_default", value, sizeof value, "wconf.ini");
        failures |= (std::string(value) != "_default") << 2;
        MgOpenProfile("Lane Runner");
        failures |= !MgProfileFile().empty() << 3;
        failures |= MgWriteProfileValue("lanerunner", "00") << 4;
        failures |= !MgReadProfileValue("lanerunner").empty() << 5;
        _exit(failures);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed checks, one bit each";
    // The child's working folder stays empty, so nothing was written into the current folder.
    EXPECT_EQ(scratch.Entries(), std::vector<std::string>{});
}

}  // namespace
