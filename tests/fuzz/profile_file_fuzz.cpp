// Reads an ini file of outside bytes through the profile functions, with
// the section and key names taken from the input, then sets a value in it
// and reads that back; then opens the same bytes as a program's settings
// file, reads the key's record, saves it and reads it back. Each save keeps
// every other entry the reader found, writes no byte-order mark at a line's
// start, and a second save of the same value leaves the file as it was.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

constexpr std::string_view kMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The line without the blanks and marks that lead it.
std::string_view Content(std::string_view line) {
    for (;;) {
        if (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
        else if (line.starts_with(kMark)) line.remove_prefix(kMark.size());
        else return Trim(line);
    }
}

bool SameName(std::string_view a, std::string_view b) {
    a = Trim(a);
    b = Trim(b);
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Section and key names the text might hold, whatever the reader makes of
// them: what stands between a line's '[' and ']', and before its '='.
struct Names {
    std::vector<std::string> sections, keys;
};

Names NamesIn(std::string_view text) {
    constexpr size_t kMost = 16;  // enough to find a lost entry, few enough to stay fast
    Names names{{"mgInfo"}, {}};
    for (std::string_view line : Lines(text)) {
        line = Content(line);
        if (line.starts_with('[') && names.sections.size() < kMost) {
            names.sections.emplace_back(Trim(line.substr(1, line.find(']') - 1)));
        } else if (const size_t eq = line.find('='); eq != std::string_view::npos && names.keys.size() < kMost) {
            names.keys.emplace_back(Trim(line.substr(0, eq)));
        }
    }
    return names;
}

struct NamePair {
    std::string_view section, key;
};

// What the reader finds in text for every name pair, but for the one being
// saved when one is.
std::vector<std::optional<std::string>> Found(std::string_view text, const Names& names,
                                              std::optional<NamePair> saving = std::nullopt) {
    std::vector<std::optional<std::string>> found;
    for (const std::string& s : names.sections) {
        for (const std::string& k : names.keys) {
            const bool saved = saving && SameName(s, saving->section) && SameName(k, saving->key);
            found.push_back(saved ? std::nullopt : MgProfileFind(text, s, k));
        }
    }
    return found;
}

// The text with the UTF-8 marks among the blanks that lead each line left
// out: the reader and both saves must make the same of it.
std::string WithoutLeadingMarks(std::string_view text) {
    std::string out;
    bool lead = true;
    for (size_t i = 0; i < text.size();) {
        if (lead && text.substr(i).starts_with(kMark)) {
            size_t after = i;
            while (text.substr(after).starts_with(kMark)) after += kMark.size();
            // One stays where leaving them out would join a CR and an LF.
            if (!out.empty() && out.back() == '\r' && after < text.size() && text[after] == '\n') out += kMark;
            i = after;
            continue;
        }
        const char c = text[i++];
        out += c;
        if (c == '\r' || c == '\n') lead = true;
        else if (!IsBlank(c)) lead = false;
    }
    return out;
}

bool NoLineLedByAMark(std::string_view text) {
    for (std::string_view line : Lines(text)) {
        while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
        if (line.starts_with(kMark)) return false;
    }
    return true;
}

std::string FileText(const std::string& path) {
    std::string text;
    fuzz::Require(platform::ReadWholeFile(path, &text) == platform::ReadResult::Ok);
    return text;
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

    const Names names = NamesIn(rest);
    const auto iniBefore = Found(rest, names, NamePair{section, key});
    const std::string unmarked = WithoutLeadingMarks(rest);
    fuzz::Require(Found(unmarked, names) == Found(rest, names));
    fuzz::Require(MgProfileTidy(unmarked) == MgProfileTidy(rest));
    fuzz::Require(MgProfileSet(unmarked, section, key, "0011223344556677") ==
                  MgProfileSet(rest, section, key, "0011223344556677"));
    if (MgWritePrivateProfileString(section.c_str(), key.c_str(), "0011223344556677", path.c_str())) {
        char again[32];
        MgGetPrivateProfileString(section.c_str(), key.c_str(), "", again, sizeof again, path.c_str());
        fuzz::Require(std::strcmp(again, "0011223344556677") == 0);
        const std::string saved = FileText(path);
        fuzz::Require(Found(saved, names, NamePair{section, key}) == iniBefore);
        fuzz::Require(NoLineLedByAMark(saved));
        fuzz::Require(MgWritePrivateProfileString(section.c_str(), key.c_str(), "0011223344556677", path.c_str()));
        fuzz::Require(FileText(path) == saved);
    }

    MgSetSharedProfileDirectory(fuzz::ScratchDir());
    fuzz::WriteFile(fuzz::ScratchDir() + "/fuzz.conf", reinterpret_cast<const uint8_t*>(rest.data()), rest.size());
    MgOpenProfile("fuzz");
    const std::string stored = MgReadProfileValue(key.c_str());
    fuzz::Require(stored == MgProfileFind(MgProfileTidy(rest), "mgInfo", key).value_or(""));
    // The settings file is read tidied.
    const auto settingsBefore = Found(MgProfileTidy(rest), names, NamePair{"mgInfo", key});
    if (MgWriteProfileValue(key.c_str(), "8899AABBCCDDEEFF")) {
        fuzz::Require(MgReadProfileValue(key.c_str()) == "8899AABBCCDDEEFF");
        const std::string saved = FileText(MgProfileFile());
        // What was saved holds no damaged line any more.
        fuzz::Require(MgProfileTidy(saved) == saved);
        fuzz::Require(Found(saved, names, NamePair{"mgInfo", key}) == settingsBefore);
        fuzz::Require(NoLineLedByAMark(saved));
        fuzz::Require(MgWriteProfileValue(key.c_str(), "8899AABBCCDDEEFF"));
        fuzz::Require(FileText(MgProfileFile()) == saved);
    }
    MgCloseProfile();
    MgSetSharedProfileDirectory("");
    return 0;
}
