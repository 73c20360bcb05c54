#include "runtime/pack_reader.h"

#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/resources.h"
#include "platform/temp_dir.h"
#include "runtime/debug_print.h"
#include "runtime/pack_format.h"

char wzPackName[260];
char wzPackTempPath[260];

namespace {

constexpr char kTempFileName[] = "zqvx0000.dat";
constexpr char kTempLockName[] = "zqvx0000.lock";
// A sibling's extraction takes milliseconds.
constexpr uint32_t kLockWaitMs = 3000;

// The programs of the series share the extraction file: each holds this
// lock from an extraction until the file is deleted again.
platform::BlockingFileLock& ExtractionLock() {
    static platform::BlockingFileLock lock;
    return lock;
}

struct Directory {
    int count = 0;
    uint32_t sizes[wzpack::kMaxEntries];
    char names[wzpack::kMaxEntries][wzpack::kNameBytes];
    size_t dataStart = 0;
};

uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Parses the whole directory. A pack beyond the reader's limits (too many
// entries, an unterminated name, a directory running past the end) is read
// as an empty pack, so every request fails like a missing entry.
void ParseDirectory(const uint8_t* pack, size_t size, Directory& dir) {
    dir.count = 0;
    if (size < wzpack::kHeaderSize) return;
    const int32_t count = static_cast<int32_t>(ReadU32(pack + 4));
    if (count <= 0 || count > wzpack::kMaxEntries) return;
    size_t pos = wzpack::kHeaderSize;
    for (int i = 0; i < count; ++i) {
        if (size - pos < 4) return;
        dir.sizes[i] = ReadU32(pack + pos);
        pos += 4;
        int n = 0;
        bool terminated = false;
        while (n < wzpack::kNameBytes && pos < size) {
            const char c = static_cast<char>(wzpack::Unscramble(pack[pos++], wzpack::kNameKey));
            dir.names[i][n++] = c;
            if (c == 0) {
                terminated = true;
                break;
            }
        }
        if (!terminated) return;
        wzLowerCase(dir.names[i]);
    }
    dir.count = count;
    dir.dataStart = pos;
}

}  // namespace

int wzSetPackName(const char* name) {
    std::strncpy(wzPackName, name, sizeof wzPackName - 1);
    wzPackName[sizeof wzPackName - 1] = 0;
    return 1;
}

void wzLowerCase(char* text) {
    for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p; ++p) {
        if (*p >= 0x41 && *p <= 0x5A) *p = static_cast<unsigned char>(*p + 32);
    }
}

char* wzExtractPackFile(char* name) {
    const auto resource = platform::FindResource("ZQV", wzPackName);
    if (!resource) {
        wzDebugPrint("not found resource %s\n", wzPackName);
        return nullptr;
    }
    const uint8_t* pack = resource->data();
    const size_t packSize = resource->size();

    static Directory directory;
    ParseDirectory(pack, packSize, directory);

    wzLowerCase(name);
    int found = -1;
    for (int i = 0; i < directory.count; ++i) {
        if (std::strcmp(directory.names[i], name) == 0) {
            found = i;
            break;
        }
    }
    if (found < 0) {
        wzDebugPrint("not found file %s in packfile\n", name);
        return nullptr;
    }

    uint64_t offset = directory.dataStart;
    for (int i = 0; i < found; ++i) offset += directory.sizes[i];
    const uint64_t length = directory.sizes[found];
    if (offset > packSize || length > packSize - offset) {
        wzDebugPrint("not found file %s in packfile\n", name);
        return nullptr;
    }
    std::string bytes(length, '\0');
    for (uint64_t i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(wzpack::Unscramble(pack[offset + i], wzpack::kDataKey));

    // A folder without room for the entry gives way to the next one.
    for (std::string left;;) {
        const std::string dir = platform::PrivateTempDir();
        if (dir.empty() || dir == left) return nullptr;
        // The directory already ends in a separator; the doubled one is harmless.
        const std::string path = dir + "/" + kTempFileName;
        if (path.size() >= sizeof wzPackTempPath) return nullptr;

        // Without the lock another program could rewrite the file under
        // this load; a lock that cannot be had at all leaves the old
        // behaviour. A sibling that holds it too long (stopped
        // mid-extraction) fails this extraction rather than hanging the
        // program.
        if (ExtractionLock().Lock(dir + "/" + kTempLockName, kLockWaitMs) ==
            platform::BlockingFileLock::Result::TimedOut)
            return nullptr;
        const platform::WriteResult written = platform::WritePrivateFile(path, bytes);
        if (written == platform::WriteResult::Written) {
            std::memcpy(wzPackTempPath, path.c_str(), path.size() + 1);
            return wzPackTempPath;
        }
        ExtractionLock().Unlock();
        if (written == platform::WriteResult::Failed) return nullptr;
        platform::LeavePrivateTempDir(dir);
        left = dir;
    }
}

int wzDeletePackFile() {
    if (wzPackTempPath[0]) platform::RemoveFile(wzPackTempPath);
    ExtractionLock().Unlock();
    return 1;
}
