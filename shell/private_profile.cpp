/*
 * Reads and writes settings files made of [section] headers and key=value lines. Text is split
 * into lines with UTF-8 marks removed from their leading blanks; MgProfileFind, MgProfileSet and
 * MgProfileTidy work on whole-file strings and compare section and key names without ASCII case.
 * MgGetPrivateProfileString reads the file and falls back to the given default;
 * MgWritePrivateProfileString makes the directory, holds a directory lock across read, update and
 * replace, and writes only changed text. Relative file names resolve under the shared profile
 * directory, which an override can replace.
 */
#include "shell/private_profile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace {

// Set by MgSetSharedProfileDirectory; empty means the config home is used.
std::string& DirectoryOverride() {
    static std::string directory;
    return directory;
}

// Newlines are not blank here because lines are already split at them.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Only ASCII letters fold, so multibyte bytes compare exactly.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// Some editors put one at the top of a file saved as UTF-8, some tools add
// one more to text that has one, and files joined together carry theirs
// further down.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The line without the UTF-8 marks among the blanks that lead it: they read
// as nothing, and a rewrite leaves them out.
std::string Unmarked(std::string_view line) {
    // Example: a mark then "  key=1" gives "  key=1", and " " + mark + "[s]" gives " [s]"; a mark
    // after the first other character is kept.
    std::string out;
    size_t i = 0;
    while (i < line.size()) {
        if (line.substr(i).starts_with(kUtf8Mark)) {
            i += kUtf8Mark.size();
        } else if (IsBlank(line[i])) {
            out += line[i++];
        } else {
            break;
        }
    }
    out += line.substr(i);
    return out;
}

// The lines without their ends (LF, CRLF or CR alone) and their leading
// marks.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = text.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            // Marks alone after the last line end make no line.
            if (std::string last = Unmarked(text); !last.empty()) lines.push_back(std::move(last));
            break;
        }
        lines.push_back(Unmarked(text.substr(0, end)));
        // "\r\n" is consumed as one ending so CRLF text does not gain empty lines; "a\r\nb\rc"
        // gives a, b and c.
        text.remove_prefix(text.substr(end, 2) == "\r\n" ? end + 2 : end + 1);
    }
    return lines;
}

// The line end a rewritten file uses: CRLF when the file has one, else LF.
std::string_view LineEndOf(std::string_view text) {
    // One CRLF anywhere makes the whole rewrite CRLF; empty text gets LF.
    return text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
}

// The section name of a header line.
std::optional<std::string_view> SectionOf(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    line.remove_prefix(1);
    // Example: "[ name ] x" gives "name"; with no ']' the rest is taken, so "[abc" gives "abc".
    return Trim(line.substr(0, line.find(']')));
}

struct Entry {
    std::string_view key;
    std::string_view value;
};

std::optional<Entry> EntryOf(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() == ';' || line.front() == '[') return std::nullopt;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view value = Trim(line.substr(eq + 1));
    // Quotes are removed only as a matching pair: 'x' gives x, while "x' stays as written.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    // The key is empty for a line starting with '='.
    return Entry{Trim(line.substr(0, eq)), value};
}

bool HasLineBreak(std::string_view s) {
    // The length 3 makes the NUL part of the set.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool Writable(std::string_view section, std::string_view key, std::string_view value) {
    const std::string_view k = Trim(key);
    // A ']' would cut the name short when read back by SectionOf.
    if (Trim(section).empty() || HasLineBreak(section) || section.find(']') != std::string_view::npos)
        return false;
    // An '=' would split the key when read back, and a leading ';' or '[' would read as a comment
    // or header.
    if (k.empty() || HasLineBreak(key) || key.find('=') != std::string_view::npos || k.front() == ';' ||
        k.front() == '[' || k.starts_with(kUtf8Mark))  // read past at a line's start
        return false;
    return !HasLineBreak(value);
}

std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // A bare name means the current directory; "/file" gives "/".
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A well-formed header: '[', a name, ']'.
bool IsHeader(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return false;
    const size_t close = line.find(']');
    // "[]", "[ ]" and "[x" are not headers, although SectionOf still reads the last one.
    return close != std::string_view::npos && !Trim(line.substr(1, close - 1)).empty();
}

bool IsKept(std::string_view line) {
    const std::string_view t = Trim(line);
    if (t.empty() || t.front() == ';') return true;
    const auto entry = EntryOf(line);
    // Entries with an empty key are not kept.
    return entry && !entry->key.empty();
}

}  // namespace

std::string MgSharedProfileDirectory() {
    if (!DirectoryOverride().empty()) return DirectoryOverride();
    // Without a home there is nowhere to keep settings; never the current
    // folder.
    const std::string base = platform::ConfigHome();
    if (base.empty()) return {};
    return base + "/" + kMgBrandName;
}

void MgSetSharedProfileDirectory(const std::string& directory) { DirectoryOverride() = directory; }

std::string MgProfilePath(const char* fileName) {
    // A name containing '/' is used as given.
    if (std::strchr(fileName, '/')) return fileName;
    const std::string directory = MgSharedProfileDirectory();
    return directory.empty() ? std::string() : directory + "/" + fileName;
}

bool MgEnsureDirectory(const std::string& directory) { return platform::EnsureDirectory(directory); }

std::optional<std::string> MgProfileFind(std::string_view fileText, std::string_view section,
                                         std::string_view key) {
    section = Trim(section);
    key = Trim(key);
    bool inSection = false;
    for (const std::string& line : SplitLines(fileText)) {
        if (auto name = SectionOf(line)) {
            // Only the first section of that name counts.
            if (inSection) return std::nullopt;
            inSection = SameName(*name, section);
            continue;
        }
        if (!inSection) continue;
        // The first matching key in the section wins.
        if (auto entry = EntryOf(line); entry && SameName(entry->key, key)) return std::string(entry->value);
    }
    return std::nullopt;
}

std::optional<std::string> MgProfileSet(std::string_view fileText, std::string_view section,
                                        std::string_view key, std::string_view value) {
    // Checked on the untrimmed arguments, so embedded line breaks are caught anywhere.
    if (!Writable(section, key, value)) return std::nullopt;
    section = Trim(section);
    key = Trim(key);
    const std::string_view eol = LineEndOf(fileText);
    const std::string newLine = std::string(key) + "=" + std::string(value);

    std::vector<std::string> lines = SplitLines(fileText);
    std::optional<size_t> header;
    // One past the matched section: the next header's index, or the end.
    size_t end = lines.size();
    std::optional<size_t> found;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (auto name = SectionOf(lines[i])) {
            if (header) {
                end = i;
                break;
            }
            if (SameName(*name, section)) header = i;
            continue;
        }
        if (header && !found) {
            if (auto entry = EntryOf(lines[i]); entry && SameName(entry->key, key)) found = i;
        }
    }

    if (found) {
        // The whole line is replaced, so the old spacing and quotes are lost.
        lines[*found] = newLine;
    } else if (header) {
        size_t at = end;
        while (at > *header + 1 && Trim(lines[at - 1]).empty()) --at;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), newLine);
    } else {
        // An absent section is appended at the end of the file.
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(newLine);
    }

    std::string text;
    for (const std::string& line : lines) {
        text += line;
        // Every line, the last included, ends with the line end.
        text += eol;
    }
    return text;
}

std::string MgProfileTidy(std::string_view fileText) {
    struct Section {
        std::string_view name;
        std::vector<std::string_view> lines;
    };
    // The lines before the first header, then each section once.
    std::vector<Section> sections(1);
    Section* current = &sections.front();
    const std::vector<std::string> lines = SplitLines(fileText);
    for (std::string_view line : lines) {
        if (!Trim(line).empty() && Trim(line).front() == '[') {
            // A malformed header is dropped, and its following lines stay in the current section.
            if (!IsHeader(line)) continue;
            const std::string_view name = *SectionOf(line);
            auto same = std::find_if(sections.begin() + 1, sections.end(),
                                     [&](const Section& s) { return SameName(s.name, name); });
            if (same == sections.end()) {
                // A later header of the same name is dropped and its lines join the first one.
                sections.push_back(Section{name, {line}});
                same = sections.end() - 1;
            }
            // The pointer is taken after push_back, since growing the vector may move its
            // elements.
            current = &*same;
            continue;
        }
        if (IsKept(line)) current->lines.push_back(line);
    }
    const std::string_view eol = LineEndOf(fileText);
    std::string text;
    for (const Section& section : sections) {
        for (std::string_view line : section.lines) {
            text += line;
            text += eol;
        }
    }
    return text;
}

uint32_t MgGetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                   char* buffer, uint32_t size, const char* fileName) {
    // With no room for even the terminator, nothing is written and 0 is returned.
    if (size == 0) return 0;
    std::string text;
    std::optional<std::string> value;
    // A file that cannot be found or read yields the default.
    if (const std::string path = MgProfilePath(fileName);
        !path.empty() && platform::ReadWholeFile(path, &text) == platform::ReadResult::Ok)
        value = MgProfileFind(text, section, key);
    if (!value) {
        // A null default reads as empty; trailing blanks are cut from the default only.
        std::string_view fallback = defaultValue ? defaultValue : "";
        while (!fallback.empty() && IsBlank(fallback.back())) fallback.remove_suffix(1);
        value = std::string(fallback);
    }
    // The value is cut to leave room for the NUL; "hello" with size 4 gives "hel" and returns 3.
    const size_t count = std::min<size_t>(value->size(), size - 1);
    std::memcpy(buffer, value->data(), count);
    buffer[count] = '\0';
    return static_cast<uint32_t>(count);
}

bool MgWritePrivateProfileString(const char* section, const char* key, const char* value,
                                 const char* fileName) {
    const std::string path = MgProfilePath(fileName);
    if (path.empty()) return false;
    const std::string directory = DirectoryOf(path);
    if (!MgEnsureDirectory(directory)) return false;
    platform::DirectoryLock lock(directory);

    std::string text;
    const platform::ReadResult read = platform::ReadWholeFile(path, &text);
    // A file that exists but cannot be read is left alone rather than lost.
    if (read == platform::ReadResult::Failed) return false;
    const std::optional<std::string> updated = MgProfileSet(text, section, key, value);
    if (!updated) return false;
    // Unchanged text is not rewritten, but only after a successful read, so an absent file is
    // still created.
    if (read == platform::ReadResult::Ok && *updated == text) return true;
    // 0600 gives read and write to the owner only.
    return platform::ReplaceFileAtomically(path, *updated, 0600);
}
