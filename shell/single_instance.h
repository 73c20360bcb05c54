// One instance per game: a lock held for the process's life decides which
// process runs, and a small shared record carries the first instance's
// window so that a second start can bring it forward.
#pragma once
#include <cstdint>
#include <string>

#include "platform/files.h"

// The directory of the locks and records: the per-user runtime directory,
// else the settings folder the programs share, else the private temporary
// directory.
std::string MgInstanceDirectory();
// Points MgInstanceDirectory at another directory (tests); empty resets.
void MgSetInstanceDirectoryForTest(const std::string& directory);

// What the guard needs of the window system: this instance's window as
// other processes name it, and bringing another process's window forward
// (restored when minimised, else raised and focused).
class MgInstanceWindow {
public:
    virtual uint32_t NativeWindowId() = 0;
    virtual void BringForward(uint32_t windowId) = 0;

protected:
    ~MgInstanceWindow() = default;
};

// A named record shared between processes: a file of whole pages in the
// instance directory, mapped into memory. The file goes when the process
// that created it closes it.
class CMgSharedMemory {
public:
    CMgSharedMemory() = default;
    virtual ~CMgSharedMemory();
    CMgSharedMemory(const CMgSharedMemory&) = delete;
    CMgSharedMemory& operator=(const CMgSharedMemory&) = delete;

    // 1 when made (mode 1) or found already there (mode 2), else 0.
    int Create(const std::string& recordName, int pages);
    // 1 when an existing record could be opened (mode 2), else 0.
    int Open(const std::string& recordName);
    // 0 when nothing was open, else 1; the view is not touched.
    int Close();
    // The whole record, mapped once; null when it cannot be mapped.
    void* MapView();
    void UnmapView();
    // Bytes of the mapped view (0 when none).
    size_t ViewSize() const { return viewSize_; }

    int32_t mode = 0;  // 0 none, 1 created by this process, 2 existed or opened
    void* view = nullptr;
    std::string name;

private:
    platform::SharedFileRecord mapping_;
    size_t viewSize_ = 0;
};

class CMgSingleInstance {
public:
    CMgSingleInstance() = default;
    virtual ~CMgSingleInstance();
    CMgSingleInstance(const CMgSingleInstance&) = delete;
    CMgSingleInstance& operator=(const CMgSingleInstance&) = delete;

    // 1 when this is the only instance of gameId (the lock is now held), 0
    // when the program must not run; with activate 1 a second instance
    // brings the first one's window forward.
    int AcquireSingleInstance(const char* gameId, MgInstanceWindow& window, int activate);

    platform::ExclusiveFileLock mutex;
    int32_t owner = 0;
    CMgSharedMemory sharedMemory;
};
