// Reads an ini file of outside bytes through the profile functions, with
// the section and key names taken from the input, then sets a value in it
// and reads that back; then opens the same bytes as a program's settings
// file, reads the key's record, saves it and reads it back.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "shell/private_profile.h"
#include "shell/settings_file.h"
#include "tests/fuzz/fuzz_scratch.h"

namespace {

// Cuts the next line (without its '\n') off the front of text.
std::string TakeLine(std::string_view& text) {
    const size_t end = text.find('\n');
    std::string line(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line.c_str();  // names reach the functions as C strings
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // First byte: the buffer size; then a line each for section and key;
    // the rest is the file.
    const uint32_t bufferSize = data[0] % 40;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string section = TakeLine(rest);
    const std::string key = TakeLine(rest);
    const std::string path = fuzz::ScratchDir() + "/wconf.ini";
    fuzz::WriteFile(path, reinterpret_cast<const uint8_t*>(rest.data()), rest.size());

    // Exact-size buffer so that a write past the asked size is caught.
    char* buffer = bufferSize ? new char[bufferSize] : nullptr;
    const uint32_t copied =
        MgGetPrivateProfileString(section.c_str(), key.c_str(), "fallback ", buffer, bufferSize, path.c_str());
    if (bufferSize == 0) {
        fuzz::Require(copied == 0);
    } else {
        fuzz::Require(copied < bufferSize && buffer[copied] == '\0');
        const std::string expected = MgProfileFind(rest, section, key).value_or("fallback");
        fuzz::Require(std::string_view(buffer, copied) == std::string_view(expected).substr(0, bufferSize - 1));
    }
    delete[] buffer;

    if (MgWritePrivateProfileString(section.c_str(), key.c_str(), "0011223344556677", path.c_str())) {
        char again[32];
        MgGetPrivateProfileString(section.c_str(), key.c_str(), "", again, sizeof again, path.c_str());
        fuzz::Require(std::strcmp(again, "0011223344556677") == 0);
    }

    MgSetSharedProfileDirectory(fuzz::ScratchDir());
    fuzz::WriteFile(fuzz::ScratchDir() + "/fuzz.conf", reinterpret_cast<const uint8_t*>(rest.data()), rest.size());
    MgOpenProfile("fuzz");
    const std::string stored = MgReadProfileValue(key.c_str());
    fuzz::Require(stored == MgProfileFind(MgProfileTidy(rest), "mgInfo", key).value_or(""));
    if (MgWriteProfileValue(key.c_str(), "8899AABBCCDDEEFF")) {
        fuzz::Require(MgReadProfileValue(key.c_str()) == "8899AABBCCDDEEFF");
        // What was saved holds no damaged line any more.
        std::string saved;
        fuzz::Require(platform::ReadWholeFile(MgProfileFile(), &saved) == platform::ReadResult::Ok);
        fuzz::Require(MgProfileTidy(saved) == saved);
    }
    MgCloseProfile();
    MgSetSharedProfileDirectory("");
    return 0;
}
