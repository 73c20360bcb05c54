// Conversion of text between character encodings by name ("UTF-8",
// "CP932"), through the system's converter.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class TextConverter {
public:
    TextConverter(const char* to, const char* from);
    ~TextConverter();
    TextConverter(const TextConverter&) = delete;
    TextConverter& operator=(const TextConverter&) = delete;
    bool ok() const;

    // Converts as much as it can; stops at the first byte that fails and
    // leaves in and inLeft there.
    bool Run(const char*& in, size_t& inLeft, std::string& out);

private:
    void* cd_;
};

// The whole text converted; nothing when a byte cannot be.
std::optional<std::string> ConvertEncoding(const char* to, const char* from, std::string_view text);

}  // namespace platform
