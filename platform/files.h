// Files, folders and locks of the operating system, as the shell and the
// runtime need them. Paths are UTF-8 text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class ReadResult { Ok, Missing, Failed };

// Reads the whole file; Missing only when it does not exist.
ReadResult ReadWholeFile(const std::string& path, std::string* text);

// Durable: the new file and its folder are synced, for what must survive a
// crash; Quick: not, for outputs that are simply made again.
enum class FileSync { Durable, Quick };

// Replaces the file with text: a temporary file in the same folder, written
// whole, renamed over the old one (or over a link or anything else of that
// name, which is never followed). The old file stays as it was on any
// failure. mode applies to the new file.
bool ReplaceFileAtomically(const std::string& path, std::string_view text, uint32_t mode,
                           FileSync sync = FileSync::Durable);

// Removes the temporary files that an interrupted ReplaceFileAtomically of
// path left in its folder (ours only).
void RemoveLeftoverTemporaries(const std::string& path);

// The permission bits of an existing file, or fallback.
uint32_t FileModeOr(const std::string& path, uint32_t fallback);

// Creates the folder and its missing parents (new ones private to the
// user); true when it exists as a folder afterwards.
bool EnsureDirectory(const std::string& directory);

// A folder that exists and that this process may create files in.
bool IsUsableDirectory(const char* path);

// The user's home folder ($HOME, else the account's); empty when unknown.
std::string HomeDirectory();

// The folder below which the user's settings are kept: XDG_CONFIG_HOME
// when it is an absolute path, else ~/.config; empty without a home, never
// a relative path.
std::string ConfigHome();

// Removes the file (not a folder); missing files are fine.
void RemoveFile(const std::string& path);

// Serialises the read-modify-write cycles of processes sharing a folder.
class DirectoryLock {
public:
    explicit DirectoryLock(const std::string& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int fd_;
};

// A lock held on a file for as long as the object lives: the single
// instance's mutex.
class ExclusiveFileLock {
public:
    ExclusiveFileLock() = default;
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    enum class Result { Acquired, HeldElsewhere, Failed };
    // Opens (creating with mode 0600, never through a link) and locks.
    Result Acquire(const std::string& path);

private:
    int fd_ = -1;
    bool held_ = false;
};

// A lock on a file that waits a while for its holder: the processes that
// share one file take turns with it. Released by Unlock, at destruction or
// when the process ends.
class BlockingFileLock {
public:
    BlockingFileLock() = default;
    ~BlockingFileLock();
    BlockingFileLock(const BlockingFileLock&) = delete;
    BlockingFileLock& operator=(const BlockingFileLock&) = delete;

    enum class Result { Locked, TimedOut, Unavailable };
    // Opens (creating with mode 0600, never through a link) and waits at
    // most waitMs for the lock; Unavailable when the file cannot be had.
    // Locking again while held changes nothing.
    Result Lock(const std::string& path, uint32_t waitMs);
    void Unlock();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// A small file mapped into memory and shared between processes: the
// single instance's record.
class SharedFileRecord {
public:
    SharedFileRecord() = default;
    ~SharedFileRecord();
    SharedFileRecord(const SharedFileRecord&) = delete;
    SharedFileRecord& operator=(const SharedFileRecord&) = delete;

    enum class Result { Created, Opened, Failed };
    // Creates the file with size bytes of zeros (the space reserved so that
    // a full disk fails here, not later in a write through the mapping), or
    // opens it when it already exists and create allows that.
    Result Create(const std::string& path, size_t size);
    bool Open(const std::string& path);
    // Maps what the file holds; null when it is empty, not a regular file
    // or cannot be mapped.
    void* Map(size_t* size);
    void Unmap();
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    void* view_ = nullptr;
    size_t viewSize_ = 0;
};

// The size of a memory page.
size_t PageSize();

// Test seam: when set, ReplaceFileAtomically, SharedFileRecord::Create and
// WritePrivateFile ask it before writing; false acts as a full disk.
void SetWriteFaultForTest(std::function<bool(const std::string& path)> allowWrite);
// The seam's answer for path; true when none is set.
bool WriteAllowed(const std::string& path);

}  // namespace platform
