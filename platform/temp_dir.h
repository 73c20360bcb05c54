// Private per-user temporary directory and safe creation of files in it.
#pragma once
#include <cstdio>
#include <string>

namespace platform {

// The private directory (mode 0700, owned by this user, not a link), with
// a trailing separator: "penmo" in the user's runtime directory, which only
// the user can enter and the user's programs share; without a usable one, a
// folder of a unique new name under the system temporary directory, made
// for this process and removed when it ends. Empty when neither can be had.
std::string PrivateTempDir();

// The user's runtime directory (XDG_RUNTIME_DIR) when it is a folder of this
// user that nobody else can enter; empty otherwise.
std::string PrivateRuntimeDir();

// Points PrivateTempDir at another temporary base directory and another
// runtime directory (empty: none) for tests; an empty base resets both.
void SetTempBaseForTest(const std::string& base, const std::string& runtimeDir = {});

// Opens path for binary writing without following a link; an existing file
// is truncated only when it is a regular file owned by this user. Null on
// failure.
std::FILE* OpenPrivateFileForWrite(const std::string& path);

// Opens a regular file for binary reading; null for anything else (a FIFO
// or a device is refused without waiting on it) or when it cannot be opened.
std::FILE* OpenRegularFileForRead(const char* path);

}  // namespace platform
