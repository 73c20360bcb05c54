#include "platform/temp_dir.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/files.h"

namespace platform {
namespace {

std::mutex g_mutex;
bool g_testSet = false;
std::string g_testBase;
std::string g_testRuntime;
std::string g_testLastResort;
// The unique folder this process made, when the runtime directory does not
// serve, the base it was made in, and the process that made it (a forked
// child must not remove it).
std::string g_made;
std::string g_madeBase;
pid_t g_maker = 0;
// The runtime directory's folder once a file could be written in it.
std::string g_runtimeWritable;
// Places given up, unwritable or full: the runtime directory's folder, bases.
std::vector<std::string> g_leftPlaces;

std::string WithoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string AbsoluteOrNone(const char* path) {
    return path && *path == '/' ? WithoutTrailingSeparators(path) : std::string();
}

std::string BaseDir() { return AbsoluteOrNone(g_testSet ? g_testBase.c_str() : std::getenv("TMPDIR")); }

std::string LastResortDir() { return AbsoluteOrNone(g_testSet ? g_testLastResort.c_str() : "/tmp"); }

std::string RuntimeDirSetting() {
    return AbsoluteOrNone(g_testSet ? g_testRuntime.c_str() : std::getenv("XDG_RUNTIME_DIR"));
}

bool WasLeft(const std::string& place) {
    return std::find(g_leftPlaces.begin(), g_leftPlaces.end(), place) != g_leftPlaces.end();
}

// The directory is ours only when it is a real directory of this user that
// nobody else can enter.
bool IsPrivateDir(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

bool IsNoRoom(int error) { return error == ENOSPC || error == EDQUOT; }

// Writes data to the open file and closes it; the file is removed unless
// all of it was written.
WriteResult WriteAndClose(int fd, const std::string& path, std::string_view data) {
    int error = 0;
    if (!WriteAllowed(path)) error = ENOSPC;
    while (error == 0 && !data.empty()) {
        const ssize_t put = write(fd, data.data(), data.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) error = put < 0 ? errno : EIO;
        else data.remove_prefix(static_cast<size_t>(put));
    }
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0) return WriteResult::Written;
    unlink(path.c_str());
    return IsNoRoom(error) ? WriteResult::NoRoom : WriteResult::Failed;
}

// A folder serves only when a file can really be written in it: the
// permission bits do not say that for root, nor anything about room.
bool CanWriteIn(const std::string& dir) {
    std::string probe = dir + "/.probe-XXXXXX";
    const int fd = mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) return false;
    if (WriteAndClose(fd, probe, "x") != WriteResult::Written) return false;
    unlink(probe.c_str());
    return true;
}

// Empties and removes a folder made for this process; only plain files of
// ours are ever put there.
void RemoveMadeDir(const std::string& dir) {
    if (dir.empty()) return;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d)) {
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                unlink((dir + "/" + e->d_name).c_str());
        }
        closedir(d);
    }
    rmdir(dir.c_str());
}

void RemoveMadeDirAtExit() {
    std::lock_guard lock(g_mutex);
    if (g_maker == getpid()) RemoveMadeDir(g_made);
    g_made.clear();
}

std::string PrivateRuntimeDirLocked() {
    const std::string runtime = RuntimeDirSetting();
    return !runtime.empty() && IsPrivateDir(runtime) ? runtime : std::string();
}

// The runtime directory's folder when it serves; asked on every call, as
// the directory may stop being private.
std::string RuntimeFolderLocked() {
    const std::string runtime = PrivateRuntimeDirLocked();
    if (runtime.empty()) return {};
    const std::string dir = runtime + "/penmo";
    if (WasLeft(dir) || (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) || !IsPrivateDir(dir)) return {};
    if (g_runtimeWritable != dir) {
        if (!CanWriteIn(dir)) {
            g_leftPlaces.push_back(dir);
            return {};
        }
        g_runtimeWritable = dir;
    }
    return dir;
}

// A fixed name in a folder every user can write could be taken by another
// user first; a fresh unique one cannot.
void MakeDirLocked() {
    for (const std::string& base : {BaseDir(), LastResortDir()}) {
        if (base.empty() || WasLeft(base)) continue;
        std::string pattern = base + "/penmo-XXXXXX";
        if (!mkdtemp(pattern.data())) continue;
        if (!CanWriteIn(pattern)) {
            RemoveMadeDir(pattern);
            continue;
        }
        g_made = pattern;
        g_madeBase = base;
        g_maker = getpid();
        static const bool registered = std::atexit(RemoveMadeDirAtExit) == 0;
        (void)registered;
        return;
    }
}

}  // namespace

std::string PrivateRuntimeDir() {
    std::lock_guard lock(g_mutex);
    return PrivateRuntimeDirLocked();
}

std::string PrivateTempDir() {
    std::lock_guard lock(g_mutex);
    if (const std::string runtime = RuntimeFolderLocked(); !runtime.empty()) return runtime + "/";
    if (g_made.empty()) MakeDirLocked();
    return !g_made.empty() && IsPrivateDir(g_made) ? g_made + "/" : std::string();
}

void LeavePrivateTempDir(const std::string& dir) {
    std::lock_guard lock(g_mutex);
    const std::string place = WithoutTrailingSeparators(dir);
    if (g_made.empty() || place != g_made) {
        g_leftPlaces.push_back(place);
        return;
    }
    if (g_maker == getpid()) RemoveMadeDir(g_made);
    g_leftPlaces.push_back(g_madeBase);
    g_made.clear();
}

void SetTempBaseForTest(const std::string& base, const std::string& runtimeDir,
                        const std::string& lastResort) {
    std::lock_guard lock(g_mutex);
    RemoveMadeDir(g_made);
    g_made.clear();
    g_runtimeWritable.clear();
    g_leftPlaces.clear();
    g_testSet = !base.empty() || !runtimeDir.empty() || !lastResort.empty();
    g_testBase = base;
    g_testRuntime = runtimeDir;
    g_testLastResort = lastResort;
}

WriteResult WritePrivateFile(const std::string& path, std::string_view data) {
    // Without O_NONBLOCK the open of a planted FIFO would wait for a reader
    // before the check below could refuse it.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) return IsNoRoom(errno) ? WriteResult::NoRoom : WriteResult::Failed;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid() || ftruncate(fd, 0) != 0) {
        close(fd);
        return WriteResult::Failed;
    }
    return WriteAndClose(fd, path, data);
}

std::FILE* OpenRegularFileForRead(const char* path) {
    if (!path) return nullptr;
    const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(fd);
        return nullptr;
    }
    std::FILE* f = fdopen(fd, "rb");
    if (!f) close(fd);
    return f;
}

}  // namespace platform
