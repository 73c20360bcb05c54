// Ini files in the manner of the private-profile functions: section and key
// names compared without regard to ASCII case, values trimmed of blanks and
// of one pair of enclosing quotes. Lines end at LF, CRLF or CR alone; UTF-8
// byte-order marks among the blanks that lead a line, any number of them,
// are read past and not written back. A file named without a directory lives
// in the directory the four programs share.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The brand of the series: the vendor of the settings profile and the name
// of the shared directory.
inline constexpr char kMgBrandName[] = "PALO-SVENTA";

// The shared directory (no trailing separator): the brand folder in the
// user's XDG configuration directory, unless tests set another; empty when
// the user has no home to hold it.
std::string MgSharedProfileDirectory();
// Replaces the shared directory; an empty path restores the default.
void MgSetSharedProfileDirectory(const std::string& directory);

// fileName itself when it names a directory, else fileName in the shared
// directory; empty when there is no shared directory.
std::string MgProfilePath(const char* fileName);

// Creates directory and its missing parents (new ones private to the user).
bool MgEnsureDirectory(const std::string& directory);

// The value of key in the first section called section, if the file text
// has one.
std::optional<std::string> MgProfileFind(std::string_view fileText, std::string_view section,
                                         std::string_view key);

// The file text with key set to value in section (added at the section's
// end, or in a new section at the end of the file); other lines stay as they
// were, less their leading UTF-8 marks. Every line ends in CRLF when the
// file had one, else in LF. Nothing when a name or the value cannot be
// written as one line, or the key starts with a mark, which would read as
// another key.
std::optional<std::string> MgProfileSet(std::string_view fileText, std::string_view section,
                                        std::string_view key, std::string_view value);

// The file text with every damaged line dropped (a header without its
// closing bracket or name, a line that is neither blank, a comment nor a
// key and its value) and the entries of a repeated section moved to the
// first section of that name. Everything else stays as it was; lines end,
// and lose their leading marks, as MgProfileSet has them.
std::string MgProfileTidy(std::string_view fileText);

// Copies the value (or defaultValue when the key or the file is missing)
// into buffer, cut to size - 1 characters and terminated; returns the number
// of characters copied.
uint32_t MgGetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                   char* buffer, uint32_t size, const char* fileName);

// Sets key to value in the file. The file is replaced whole through a
// temporary file and a rename, so it never holds a half-written state;
// writers of the shared directory take turns. False when nothing was
// written.
bool MgWritePrivateProfileString(const char* section, const char* key, const char* value,
                                 const char* fileName);
