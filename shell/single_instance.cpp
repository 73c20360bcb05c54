#include "shell/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/temp_dir.h"

namespace {

std::string& DirectoryOverride() {
    static std::string directory;
    return directory;
}

std::string PathOf(const std::string& fileName) {
    std::string directory = MgInstanceDirectory();
    if (!directory.empty() && directory.back() != '/') directory += '/';
    return directory + fileName;
}

bool IsUsableDirectory(const char* path) {
    struct stat info;
    return path && *path && stat(path, &info) == 0 && S_ISDIR(info.st_mode) &&
           access(path, W_OK | X_OK) == 0;
}

constexpr int kOpenFlags = O_RDWR | O_NOFOLLOW | O_CLOEXEC;

}  // namespace

std::string MgInstanceDirectory() {
    if (!DirectoryOverride().empty()) return DirectoryOverride();
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); IsUsableDirectory(runtime))
        return runtime;
    return platform::PrivateTempDir();
}

void MgSetInstanceDirectoryForTest(const std::string& directory) { DirectoryOverride() = directory; }

CMgSharedMemory::~CMgSharedMemory() {
    UnmapView();
    Close();
}

int CMgSharedMemory::Create(const std::string& recordName, int pages) {
    Close();
    if (pages <= 0) return 0;
    const std::string path = PathOf(recordName);
    int fd = open(path.c_str(), kOpenFlags | O_CREAT | O_EXCL, 0600);
    int32_t newMode = 1;
    if (fd < 0 && errno == EEXIST) {
        fd = open(path.c_str(), kOpenFlags);
        newMode = 2;
    }
    if (fd < 0) return 0;
    if (newMode == 1 && ftruncate(fd, static_cast<off_t>(pages) * sysconf(_SC_PAGESIZE)) != 0) {
        close(fd);
        unlink(path.c_str());
        return 0;
    }
    mapping = fd;
    mode = newMode;
    name = recordName;
    return 1;
}

int CMgSharedMemory::Open(const std::string& recordName) {
    Close();
    const int fd = open(PathOf(recordName).c_str(), kOpenFlags);
    if (fd < 0) return 0;
    mapping = fd;
    mode = 2;
    name = recordName;
    return 1;
}

int CMgSharedMemory::Close() {
    if (mode == 0) return 0;
    close(mapping);
    // Like a page-file mapping, the record lives as long as its maker.
    if (mode == 1) unlink(PathOf(name).c_str());
    mapping = -1;
    mode = 0;
    return 1;
}

void* CMgSharedMemory::MapView() {
    if (view || mapping < 0) return view;
    struct stat info;
    // Only what the file holds is mapped: touching pages past its end
    // would fault when another process has cut the file short.
    if (fstat(mapping, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) return nullptr;
    void* mapped = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ | PROT_WRITE,
                        MAP_SHARED, mapping, 0);
    if (mapped == MAP_FAILED) return nullptr;
    view = mapped;
    viewSize_ = static_cast<size_t>(info.st_size);
    return view;
}

void CMgSharedMemory::UnmapView() {
    if (!view) return;
    munmap(view, viewSize_);
    view = nullptr;
    viewSize_ = 0;
}

CMgSingleInstance::~CMgSingleInstance() {
    if (mutex >= 0) {
        if (owner) flock(mutex, LOCK_UN);
        close(mutex);
    }
}

int CMgSingleInstance::AcquireSingleInstance(const char* gameId, MgInstanceWindow& window,
                                             int activate) {
    const std::string id(gameId ? gameId : "");
    if (id.empty() || id.find('/') != std::string::npos) return 0;
    mutex = open(PathOf(id + "Mutex").c_str(), kOpenFlags | O_CREAT, 0600);
    if (mutex < 0) return 0;
    if (flock(mutex, LOCK_EX | LOCK_NB) != 0) {
        // Held by another process (or the lock cannot be had at all):
        // this instance does not run.
        if (errno == EWOULDBLOCK && activate == 1 && sharedMemory.Open(id)) {
            if (auto* words = static_cast<const uint32_t*>(sharedMemory.MapView());
                words && sharedMemory.ViewSize() >= 2 * sizeof(uint32_t)) {
                const uint32_t firstWindow = words[0];
                sharedMemory.UnmapView();
                if (firstWindow != 0) window.BringForward(firstWindow);
            }
            sharedMemory.UnmapView();
        }
        return 0;
    }
    // We hold the lock, so a record still there was left by an instance
    // that ended without closing it.
    unlink(PathOf(id).c_str());
    if (sharedMemory.Create(id, 1) && sharedMemory.mode == 1) {
        if (auto* words = static_cast<uint32_t*>(sharedMemory.MapView());
            words && sharedMemory.ViewSize() >= 2 * sizeof(uint32_t)) {
            words[0] = window.NativeWindowId();
            words[1] = 0;
        }
        sharedMemory.UnmapView();
    }
    owner = 1;
    return 1;
}
