/*
 * Wraps the POSIX file work of the program: whole-file reads, replacing a file through a temporary
 * renamed over it, removing leftover temporaries, creating directories, finding the home and
 * config folders, three flock-based locks, and a shared memory-mapped record. The temporary's
 * name, the path plus ".penmo-" plus six mkostemp characters, is exactly the shape
 * RemoveLeftoverTemporaries looks for. A test hook installed by SetWriteFaultForTest is checked
 * through WriteAllowed before ReplaceFileAtomically writes and before SharedFileRecord::Create
 * reserves space, so a test can make either fail for chosen paths.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace platform {
namespace {

std::function<bool(const std::string&)>& WriteFault() {
    // A function-local static, so the hook exists before any use; an empty hook means every write
    // is allowed.
    static std::function<bool(const std::string&)> fault;
    return fault;
}

constexpr char kTempMark[] = ".penmo-";
constexpr size_t kTempSuffix = 6;  // mkostemp's XXXXXX

// For example, "save" gives ".", "/save" gives "/", and "a/b/save" gives "a/b".
std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // write may take fewer bytes than asked, so the rest is written again; EINTR is retried,
        // and a zero-byte write counts as failure rather than looping.
        const ssize_t put = write(fd, data.data(), data.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        data.remove_prefix(static_cast<size_t>(put));
    }
    return true;
}

bool SyncDirectory(const std::string& directory) {
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

// O_NOFOLLOW makes open fail when the last path component is a symbolic link.
constexpr int kPrivateOpenFlags = O_RDWR | O_NOFOLLOW | O_CLOEXEC;

}  // namespace

void SetWriteFaultForTest(std::function<bool(const std::string& path)> allowWrite) {
    WriteFault() = std::move(allowWrite);
}

bool WriteAllowed(const std::string& path) { return !WriteFault() || WriteFault()(path); }

ReadResult ReadWholeFile(const std::string& path, std::string* text) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer, and such files are then
    // rejected as not regular; only ENOENT counts as Missing.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return ReadResult::Failed;
    }
    // text is cleared only once the file is open and regular, so Missing and the early failures
    // leave it as it was, while a later read error leaves it partly filled.
    text->clear();
    char chunk[4096];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            close(fd);
            return ReadResult::Failed;
        }
        if (got == 0) break;
        text->append(chunk, static_cast<size_t>(got));
    }
    close(fd);
    return ReadResult::Ok;
}

bool ReplaceFileAtomically(const std::string& path, std::string_view text, uint32_t mode, FileSync sync) {
    if (!WriteAllowed(path)) return false;
    // The temporary lies beside the target, so the rename stays on one file system and replaces
    // the target in one step: "save" gets the temporary "save.penmo-" plus six mkostemp
    // characters.
    std::string temp = path + kTempMark + std::string(kTempSuffix, 'X');
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    const bool durable = sync == FileSync::Durable;
    // Only the permission bits of mode are applied, and fsync runs only for FileSync::Durable.
    const bool written = fchmod(fd, static_cast<mode_t>(mode & 0777)) == 0 && WriteAll(fd, text) &&
                         (!durable || fsync(fd) == 0);
    // close is checked too, since it can report a failed write; on any failure the temporary is
    // removed and the target keeps its old content.
    if (close(fd) != 0 || !written || rename(temp.c_str(), path.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    // The rename itself is only durable once the folder is.
    if (durable) SyncDirectory(DirectoryOf(path));
    return true;
}

void RemoveLeftoverTemporaries(const std::string& path) {
    const std::string directory = DirectoryOf(path);
    const std::string prefix = BaseNameOf(path) + kTempMark;
    DIR* dir = opendir(directory.c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // Only names of exactly the temporary's shape are considered: the prefix plus six
        // characters.
        if (name.size() != prefix.size() + kTempSuffix || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string full = directory + "/" + name;
        struct stat st {};
        // lstat does not follow symbolic links, and only regular files owned by this user are
        // removed.
        if (lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == getuid())
            unlink(full.c_str());
    }
    closedir(dir);
}

uint32_t FileModeOr(const std::string& path, uint32_t fallback) {
    struct stat st {};
    // A failed stat, such as for a missing file, gives the fallback.
    if (stat(path.c_str(), &st) != 0) return fallback;
    return static_cast<uint32_t>(st.st_mode & 0777);
}

bool EnsureDirectory(const std::string& directory) {
    struct stat st {};
    if (stat(directory.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    const std::string parent = DirectoryOf(directory);
    // Parents are created first, recursively; the walk stops at "." for a relative path, and for
    // an absolute path it ends at "/", which exists.
    if (parent != directory && parent != "." && !EnsureDirectory(parent)) return false;
    // EEXIST is accepted for a directory that someone else made between the stat and the mkdir.
    return mkdir(directory.c_str(), 0700) == 0 || errno == EEXIST;
}

bool IsUsableDirectory(const char* path) {
    struct stat info {};
    return path && *path && stat(path, &info) == 0 && S_ISDIR(info.st_mode) &&
           access(path, W_OK | X_OK) == 0;
}

std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

std::string ConfigHome() {
    // A relative XDG_CONFIG_HOME is ignored, and without an absolute home the result is empty.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') return xdg;
    const std::string home = HomeDirectory();
    if (home.empty() || home.front() != '/') return {};
    return home + "/.config";
}

void RemoveFile(const std::string& path) { unlink(path.c_str()); }

DirectoryLock::DirectoryLock(const std::string& directory)
    : fd_(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0) {
        // Blocks until the exclusive lock is held, retrying on EINTR; a failed open leaves no lock
        // and reports nothing, and closing the descriptor in the destructor releases the lock.
        while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
}

DirectoryLock::~DirectoryLock() {
    if (fd_ >= 0) close(fd_);
}

ExclusiveFileLock::~ExclusiveFileLock() {
    if (fd_ < 0) return;
    if (held_) flock(fd_, LOCK_UN);
    close(fd_);
}

ExclusiveFileLock::Result ExclusiveFileLock::Acquire(const std::string& path) {
    // A second call does not reopen the file: it reports Acquired while the lock is held and
    // Failed otherwise.
    if (fd_ >= 0) return held_ ? Result::Acquired : Result::Failed;
    fd_ = open(path.c_str(), kPrivateOpenFlags | O_CREAT | O_NONBLOCK, 0600);
    if (fd_ < 0) return Result::Failed;
    // EWOULDBLOCK means another open of the file holds the lock; the descriptor stays open in
    // either case.
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) return errno == EWOULDBLOCK ? Result::HeldElsewhere : Result::Failed;
    held_ = true;
    return Result::Acquired;
}

BlockingFileLock::~BlockingFileLock() { Unlock(); }

BlockingFileLock::Result BlockingFileLock::Lock(const std::string& path, uint32_t waitMs) {
    if (fd_ >= 0) return Result::Locked;
    const int fd = open(path.c_str(), kPrivateOpenFlags | O_CREAT | O_NONBLOCK, 0600);
    if (fd < 0) return Result::Unavailable;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return Result::Unavailable;
    }
    // Polled, so that a holder that is stopped or hung costs a bounded wait
    // rather than the caller.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    // Tries every 5 ms until the deadline: a wait of 100 ms makes about 20 tries, and a wait of 0
    // gives up after the first.
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            close(fd);
            return Result::Unavailable;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            close(fd);
            return Result::TimedOut;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The descriptor is kept only once the lock is held; Unlock releases the lock and closes the
    // descriptor.
    fd_ = fd;
    return Result::Locked;
}

void BlockingFileLock::Unlock() {
    if (fd_ < 0) return;
    flock(fd_, LOCK_UN);
    close(fd_);
    fd_ = -1;
}

SharedFileRecord::~SharedFileRecord() {
    Unmap();
    Close();
}

SharedFileRecord::Result SharedFileRecord::Create(const std::string& path, size_t size) {
    Close();
    // O_EXCL tells the creator apart from later openers: an existing file is opened instead and
    // reported as Opened, with no size check.
    int fd = open(path.c_str(), kPrivateOpenFlags | O_CREAT | O_EXCL | O_NONBLOCK, 0600);
    if (fd < 0 && errno == EEXIST) {
        if (!Open(path)) return Result::Failed;
        return Result::Opened;
    }
    if (fd < 0) return Result::Failed;
    // posix_fallocate reports a full disk; a file only extended with
    // ftruncate would fault later when its pages are first written.
    const bool reserved = WriteAllowed(path) && size > 0 &&
                          posix_fallocate(fd, 0, static_cast<off_t>(size)) == 0;
    // A size of 0, a refused write or a failed reservation removes the half-made file.
    if (!reserved) {
        close(fd);
        unlink(path.c_str());
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Created;
}

bool SharedFileRecord::Open(const std::string& path) {
    Close();
    fd_ = open(path.c_str(), kPrivateOpenFlags | O_NONBLOCK);
    return fd_ >= 0;
}

void* SharedFileRecord::Map(size_t* size) {
    // An existing view is returned again; with no file open, the result is null with a size of 0.
    if (view_ || fd_ < 0) {
        if (size) *size = viewSize_;
        return view_;
    }
    struct stat info {};
    // Only what the file holds is mapped: touching pages past its end
    // would fault when another process has cut the file short.
    if (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) return nullptr;
    // The whole current file is mapped shared, so writes through the view reach the file and any
    // other process that maps it.
    void* mapped = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    if (mapped == MAP_FAILED) return nullptr;
    view_ = mapped;
    viewSize_ = static_cast<size_t>(info.st_size);
    if (size) *size = viewSize_;
    return view_;
}

void SharedFileRecord::Unmap() {
    if (!view_) return;
    munmap(view_, viewSize_);
    view_ = nullptr;
    viewSize_ = 0;
}

void SharedFileRecord::Close() {
    Unmap();
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

size_t PageSize() { return static_cast<size_t>(sysconf(_SC_PAGESIZE)); }

}  // namespace platform
