// Private per-user temporary directory and safe creation of files in it.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// The private directory (mode 0700, owned by this user, not a link), with
// a trailing separator, the first of these in which a file can be written:
// "penmo" in the user's runtime directory, which only the user can enter
// and the user's programs share; a folder of a unique new name under
// TMPDIR; one under /tmp. The last two are made for this process and
// removed when it ends. Empty when none can be had.
std::string PrivateTempDir();

// Gives up dir, an answer of PrivateTempDir without room for a file: later
// calls answer the next place of the list, or empty.
void LeavePrivateTempDir(const std::string& dir);

// The user's runtime directory (XDG_RUNTIME_DIR) when it is a folder of this
// user that nobody else can enter; empty otherwise.
std::string PrivateRuntimeDir();

// For tests: PrivateTempDir reads runtimeDir, base and lastResort in place
// of XDG_RUNTIME_DIR, TMPDIR and /tmp (empty: unset, none). All three
// empty restore the real ones.
void SetTempBaseForTest(const std::string& base, const std::string& runtimeDir = {},
                        const std::string& lastResort = {});

enum class WriteResult { Written, NoRoom, Failed };

// Writes data as the whole file at path, never through a link; an existing
// file is truncated only when it is a regular file owned by this user. On a
// failed write (NoRoom: the file system or the quota is full, or the write
// fault seam of files.h refuses) nothing is left at path.
WriteResult WritePrivateFile(const std::string& path, std::string_view data);

// Opens a regular file for binary reading; null for anything else (a FIFO
// or a device is refused without waiting on it) or when it cannot be opened.
std::FILE* OpenRegularFileForRead(const char* path);

}  // namespace platform
