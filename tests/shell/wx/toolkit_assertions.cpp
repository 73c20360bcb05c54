// A toolkit assertion fails the running test with the assertion's text,
// and ends the test there. The toolkit's own handler asks in a dialog
// instead, which nobody answers under the test display.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/debug.h>
#include <wx/string.h>

namespace {

void FailTheTest(const wxString& file, int line, const wxString& func, const wxString& cond,
                 const wxString& msg) {
    const std::string where = file.utf8_string();
    ADD_FAILURE_AT(where.c_str(), line)
        << "toolkit assertion \"" << cond.utf8_string() << "\" failed in " << func.utf8_string()
        << "(): " << msg.utf8_string();
    // Past its assertion the toolkit goes on from a state it calls broken
    // (a window destroyed with the capture held stays on its capture
    // stack), and what follows may crash or hang: the test ends here. ctest
    // runs each test in a process of its own.
    if (const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info()) {
        std::printf("[  FAILED  ] %s.%s (ended at the toolkit assertion)\n",
                    test->test_suite_name(), test->name());
    }
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

[[maybe_unused]] const wxAssertHandler_t kToolkitHandler = wxSetAssertHandler(&FailTheTest);

}  // namespace
