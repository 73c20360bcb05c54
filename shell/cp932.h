// Conversion between UTF-8 (the program's texts) and code page 932 (the
// bytes of player names and score texts in the settings record).
#pragma once
#include <optional>
#include <string>
#include <string_view>

// Nothing when the text holds a character code page 932 lacks or is not
// valid UTF-8.
std::optional<std::string> MgUtf8ToCp932(std::string_view utf8);
// Nothing when the bytes are not valid code page 932.
std::optional<std::string> MgCp932ToUtf8(std::string_view cp932);
// For display of stored bytes: every byte that does not convert becomes "?".
std::string MgCp932ToUtf8Lossy(std::string_view cp932);

// The longest prefix of at most maxBytes bytes that does not end inside a
// double-byte character.
std::string_view MgCp932Prefix(std::string_view cp932, size_t maxBytes);
