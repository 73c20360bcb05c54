#include "shell/single_instance.h"

#include "platform/temp_dir.h"
#include "shell/private_profile.h"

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

}  // namespace

std::string MgInstanceDirectory() {
    if (!DirectoryOverride().empty()) return DirectoryOverride();
    if (std::string runtime = platform::PrivateRuntimeDir(); !runtime.empty()) return runtime;
    // The temporary folder is this process's own when there is no runtime
    // directory; the user's settings folder is what all instances share.
    if (const std::string shared = MgSharedProfileDirectory(); !shared.empty() && MgEnsureDirectory(shared))
        return shared;
    return platform::PrivateTempDir();
}

void MgSetInstanceDirectoryForTest(const std::string& directory) { DirectoryOverride() = directory; }

CMgSharedMemory::~CMgSharedMemory() {
    UnmapView();
    Close();
}

int CMgSharedMemory::Create(const std::string& recordName, int pages) {
    Close();
    const std::string directory = MgInstanceDirectory();
    if (pages <= 0 || directory.empty()) return 0;
    const auto made = mapping_.Create(PathOf(recordName), static_cast<size_t>(pages) * platform::PageSize());
    if (made == platform::SharedFileRecord::Result::Failed) return 0;
    mode = made == platform::SharedFileRecord::Result::Created ? 1 : 2;
    name = recordName;
    return 1;
}

int CMgSharedMemory::Open(const std::string& recordName) {
    Close();
    if (MgInstanceDirectory().empty() || !mapping_.Open(PathOf(recordName))) return 0;
    mode = 2;
    name = recordName;
    return 1;
}

int CMgSharedMemory::Close() {
    if (mode == 0) return 0;
    mapping_.Close();
    view = nullptr;
    viewSize_ = 0;
    // Like a page-file mapping, the record lives as long as its maker.
    if (mode == 1) platform::RemoveFile(PathOf(name));
    mode = 0;
    return 1;
}

void* CMgSharedMemory::MapView() {
    if (view) return view;
    view = mapping_.Map(&viewSize_);
    if (!view) viewSize_ = 0;
    return view;
}

void CMgSharedMemory::UnmapView() {
    if (!view) return;
    mapping_.Unmap();
    view = nullptr;
    viewSize_ = 0;
}

CMgSingleInstance::~CMgSingleInstance() = default;

int CMgSingleInstance::AcquireSingleInstance(const char* gameId, MgInstanceWindow& window,
                                             int activate) {
    const std::string id(gameId ? gameId : "");
    if (id.empty() || id.find('/') != std::string::npos) return 0;
    // Without a private folder there is nowhere safe for the lock and the
    // record: run as the only instance rather than write into the current
    // folder.
    if (MgInstanceDirectory().empty()) {
        owner = 1;
        return 1;
    }
    switch (mutex.Acquire(PathOf(id + "Mutex"))) {
        case platform::ExclusiveFileLock::Result::Acquired:
            break;
        case platform::ExclusiveFileLock::Result::HeldElsewhere:
            if (activate == 1 && sharedMemory.Open(id)) {
                if (auto* words = static_cast<const uint32_t*>(sharedMemory.MapView());
                    words && sharedMemory.ViewSize() >= 2 * sizeof(uint32_t)) {
                    const uint32_t firstWindow = words[0];
                    sharedMemory.UnmapView();
                    if (firstWindow != 0) window.BringForward(firstWindow);
                }
                sharedMemory.UnmapView();
            }
            return 0;
        case platform::ExclusiveFileLock::Result::Failed:
            // The lock cannot be had at all: this instance does not run.
            return 0;
    }
    // We hold the lock, so a record still there was left by an instance
    // that ended without closing it.
    platform::RemoveFile(PathOf(id));
    // When the record cannot be made (a full folder) the program still runs
    // as the only instance, just without bringing-forward for later starts.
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
