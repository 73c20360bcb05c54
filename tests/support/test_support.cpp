/*
 * Test fixtures that each set a piece of runtime or platform state in their constructor and clear
 * it in their destructor: the main window host, the debug sink, or the temporary base. Because
 * each destructor resets that state to null or empty, two live instances of one kind would clear
 * each other's setting. ReadFileBytes and FileExists are plain file helpers.
 */
#include "tests/support/test_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/diagnostics.h"
#include "platform/temp_dir.h"
#include "runtime/display.h"

namespace testsupport {

StateHost::StateHost() { wzSetMainWindow(this, nullptr); }
StateHost::~StateHost() { wzSetMainWindow(nullptr, nullptr); }

platform::WindowHandle StateHost::GetViewWindow() {
    platform::ViewTarget* view = wzGetViewTarget();
    return view ? view->Handle() : nullptr;
}

DebugCapture::DebugCapture() {
    platform::SetDebugSink([this](std::string_view s) { text_.append(s); });
}
DebugCapture::~DebugCapture() { platform::SetDebugSink({}); }

TempBase::TempBase() {
    std::string tmpl = std::filesystem::temp_directory_path().string() + "/penmo-test-XXXXXX";
    // If mkdtemp fails, path_ is empty, and that empty base is still handed to the platform.
    path_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
    platform::SetTempBaseForTest(path_);
}

TempBase::~TempBase() {
    platform::SetTempBaseForTest("");
    std::error_code ec;
    // The error_code overload keeps a missing or empty path from throwing in a destructor.
    std::filesystem::remove_all(path_, ec);
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields no characters, so the result is empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool FileExists(const std::string& path) {
    struct stat st {};
    // lstat also reports a dangling symbolic link as existing.
    return lstat(path.c_str(), &st) == 0;
}

}  // namespace testsupport
