// Private per-user temporary directory and safe creation of files in it.
#pragma once
#include <cstdio>
#include <string>

namespace platform {

// The private directory (mode 0700, owned by this user, not a link) under
// the system temporary directory, created on first use, with a trailing
// separator. Empty when no such directory can be had.
std::string PrivateTempDir();

// Points PrivateTempDir at another base directory (tests); empty resets.
void SetTempBaseForTest(const std::string& base);

// Opens path for binary writing without following a link; an existing file
// is truncated only when it is a regular file owned by this user. Null on
// failure.
std::FILE* OpenPrivateFileForWrite(const std::string& path);

// Opens a regular file for binary reading; null for anything else (a FIFO
// or a device is refused without waiting on it) or when it cannot be opened.
std::FILE* OpenRegularFileForRead(const char* path);

}  // namespace platform
