/*
 * Wraps an iconv descriptor: TextConverter opens it on construction, closes it only if the open
 * worked, and converts through a 256-byte buffer appended to a string.
 */
#include "platform/text_encoding.h"

#include <iconv.h>

#include <cerrno>

namespace platform {
namespace {

iconv_t Handle(void* cd) { return static_cast<iconv_t>(cd); }
// The value iconv_open returns on failure.
void* const kNoConverter = reinterpret_cast<void*>(-1);

}  // namespace

TextConverter::TextConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}

TextConverter::~TextConverter() {
    if (ok()) iconv_close(Handle(cd_));
}

bool TextConverter::ok() const { return cd_ != kNoConverter; }

bool TextConverter::Run(const char*& in, size_t& inLeft, std::string& out) {
    char chunk[256];
    while (inLeft > 0) {
        char* dst = chunk;
        size_t dstLeft = sizeof chunk;
        char* src = const_cast<char*>(in);
        const size_t r = iconv(Handle(cd_), &src, &inLeft, &dst, &dstLeft);
        in = src;
        out.append(chunk, static_cast<size_t>(dst - chunk));
        // E2BIG only means the chunk filled, so the loop goes on; any other error stops at the
        // byte that failed.
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            // Resets the shift state so a later Run starts clean.
            iconv(Handle(cd_), nullptr, nullptr, nullptr, nullptr);
            return false;
        }
    }
    return true;
}

std::optional<std::string> ConvertEncoding(const char* to, const char* from, std::string_view text) {
    TextConverter conv(to, from);
    if (!conv.ok()) return std::nullopt;
    std::string out;
    const char* in = text.data();
    size_t left = text.size();
    if (!conv.Run(in, left, out)) return std::nullopt;
    return out;
}

}  // namespace platform
