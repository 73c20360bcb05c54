#include "platform/temp_dir.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

std::mutex g_mutex;
bool g_testSet = false;
std::string g_testBase;
std::string g_testRuntime;
// The unique folder this process made, when there is no runtime directory,
// and the process that made it (a forked child must not remove it).
std::string g_made;
pid_t g_maker = 0;

std::string BaseDir() {
    if (g_testSet) return g_testBase;
    const char* tmp = std::getenv("TMPDIR");
    if (tmp && *tmp == '/') return tmp;
    return "/tmp";
}

std::string RuntimeDirSetting() {
    if (g_testSet) return g_testRuntime;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime == '/' ? runtime : "";
}

// The directory is ours only when it is a real directory of this user that
// nobody else can enter.
bool IsPrivateDir(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

// Empties and removes the folder made for this process; only plain files
// of ours are ever put there.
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

}  // namespace

std::string PrivateRuntimeDir() {
    std::lock_guard lock(g_mutex);
    std::string runtime = RuntimeDirSetting();
    while (runtime.size() > 1 && runtime.back() == '/') runtime.pop_back();
    return !runtime.empty() && IsPrivateDir(runtime) ? runtime : std::string();
}

std::string PrivateTempDir() {
    if (const std::string runtime = PrivateRuntimeDir(); !runtime.empty()) {
        const std::string dir = runtime + "/penmo";
        if ((mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST) && IsPrivateDir(dir)) return dir + "/";
    }
    std::lock_guard lock(g_mutex);
    if (g_made.empty()) {
        // A fixed name in a folder every user can write could be taken by
        // another user first; a fresh unique one cannot.
        std::string base = BaseDir();
        while (base.size() > 1 && base.back() == '/') base.pop_back();
        std::string pattern = base + "/penmo-XXXXXX";
        if (!mkdtemp(pattern.data())) return {};
        g_made = pattern;
        g_maker = getpid();
        static const bool registered = std::atexit(RemoveMadeDirAtExit) == 0;
        (void)registered;
    }
    return IsPrivateDir(g_made) ? g_made + "/" : std::string();
}

void SetTempBaseForTest(const std::string& base, const std::string& runtimeDir) {
    std::lock_guard lock(g_mutex);
    RemoveMadeDir(g_made);
    g_made.clear();
    g_testSet = !base.empty();
    g_testBase = base;
    g_testRuntime = runtimeDir;
}

std::FILE* OpenPrivateFileForWrite(const std::string& path) {
    // Without O_NONBLOCK the open of a planted FIFO would wait for a reader
    // before the check below could refuse it.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid() ||
        ftruncate(fd, 0) != 0 || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(fd);
        return nullptr;
    }
    std::FILE* f = fdopen(fd, "wb");
    if (!f) close(fd);
    return f;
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
