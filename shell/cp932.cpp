/*
 * Converts between UTF-8 and code page 932 through the platform's encoding converter, either
 * strictly or with "?" substitution. It also cuts CP932 byte strings at character boundaries,
 * using the lead-byte ranges.
 */
#include "shell/cp932.h"

#include "platform/text_encoding.h"

namespace {

// These are the lead bytes of a double-byte character; every other byte counts as a single-byte
// character.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

std::optional<std::string> MgUtf8ToCp932(std::string_view utf8) { return platform::ConvertEncoding("CP932", "UTF-8", utf8); }

std::optional<std::string> MgCp932ToUtf8(std::string_view cp932) { return platform::ConvertEncoding("UTF-8", "CP932", cp932); }

std::string MgCp932ToUtf8Lossy(std::string_view cp932) {
    std::string out;
    platform::TextConverter conv("UTF-8", "CP932");
    if (!conv.ok()) return out;
    const char* in = cp932.data();
    size_t left = cp932.size();
    // While Run reports failure, one input byte is skipped and replaced by "?", and Run is tried
    // again on the rest.
    while (!conv.Run(in, left, out)) {
        out += '?';
        ++in;
        --left;
    }
    return out;
}

std::string_view MgCp932Prefix(std::string_view cp932, size_t maxBytes) {
    size_t end = 0;
    while (end < cp932.size()) {
        const size_t width = IsLeadByte(static_cast<unsigned char>(cp932[end])) ? 2 : 1;
        // A lead byte that would reach past maxBytes or past the input ends the prefix; e.g. bytes
        // 41 82 A0 with maxBytes 2 give just "41".
        if (end + width > maxBytes || end + width > cp932.size()) break;
        end += width;
    }
    return cp932.substr(0, end);
}
