#include "shell/cp932.h"

#include <iconv.h>

#include <cerrno>

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as it can; stops at the first byte that fails and
    // leaves in and inLeft there.
    bool Run(const char*& in, size_t& inLeft, std::string& out) {
        char chunk[256];
        while (inLeft > 0) {
            char* dst = chunk;
            size_t dstLeft = sizeof chunk;
            char* src = const_cast<char*>(in);
            const size_t r = iconv(cd_, &src, &inLeft, &dst, &dstLeft);
            in = src;
            out.append(chunk, static_cast<size_t>(dst - chunk));
            if (r == static_cast<size_t>(-1) && errno != E2BIG) {
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
                return false;
            }
        }
        return true;
    }

private:
    iconv_t cd_;
};

std::optional<std::string> Convert(const char* to, const char* from, std::string_view text) {
    Converter conv(to, from);
    if (!conv.ok()) return std::nullopt;
    std::string out;
    const char* in = text.data();
    size_t left = text.size();
    if (!conv.Run(in, left, out)) return std::nullopt;
    return out;
}

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

std::optional<std::string> MgUtf8ToCp932(std::string_view utf8) { return Convert("CP932", "UTF-8", utf8); }

std::optional<std::string> MgCp932ToUtf8(std::string_view cp932) { return Convert("UTF-8", "CP932", cp932); }

std::string MgCp932ToUtf8Lossy(std::string_view cp932) {
    std::string out;
    Converter conv("UTF-8", "CP932");
    if (!conv.ok()) return out;
    const char* in = cp932.data();
    size_t left = cp932.size();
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
        if (end + width > maxBytes || end + width > cp932.size()) break;
        end += width;
    }
    return cp932.substr(0, end);
}
