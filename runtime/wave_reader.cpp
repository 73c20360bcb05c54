/*
 * Reads RIFF WAVE data through ByteSource, whose memory and file forms check every read against
 * the source's size. ParseWave checks the RIFF header and the WAVE form type, then finds the "fmt
 * " and "data" chunks among the RIFF's children. It builds a format block of 18 bytes plus any
 * extra bytes and reads the samples, writing the outputs only when all of this succeeds. Finish
 * turns the result into 0 or 1 and empties the outputs on failure. The public entry points also
 * call it first, so an early return leaves the outputs empty.
 */
#include "runtime/wave_reader.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/temp_dir.h"

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint32_t kHeaderBytes = 8;
constexpr uint32_t kPcmRecordBytes = 16;

// Packs the characters low byte first, matching ReadU32's little-endian read of the same four
// bytes in a file.
constexpr uint32_t FourCC(const char (&id)[5]) {
    return static_cast<uint32_t>(static_cast<uint8_t>(id[0])) |
           static_cast<uint32_t>(static_cast<uint8_t>(id[1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(id[2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(id[3])) << 24;
}

// Random access to the bytes of one file; every read is checked against
// its size, so a chunk that claims more than the file holds fails.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual uint64_t Size() const = 0;
    // Copies n bytes at offset; false when they are not all there.
    virtual bool Read(uint64_t offset, void* out, uint64_t n) = 0;

    bool ReadU16(uint64_t offset, uint16_t* v) {
        uint8_t b[2];
        if (!Read(offset, b, 2)) return false;
        *v = static_cast<uint16_t>(b[0] | b[1] << 8);
        return true;
    }
    bool ReadU32(uint64_t offset, uint32_t* v) {
        uint8_t b[4];
        if (!Read(offset, b, 4)) return false;
        *v = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
             static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
        return true;
    }
};

class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    uint64_t Size() const override { return bytes_.size(); }
    bool Read(uint64_t offset, void* out, uint64_t n) override {
        // Compares n with the room left instead of adding, so offset plus n cannot wrap. With size
        // 10, offset 8 and n 4, the read fails because 4 > 2.
        if (offset > bytes_.size() || n > bytes_.size() - offset) return false;
        if (n) std::memcpy(out, bytes_.data() + offset, n);
        return true;
    }

private:
    std::span<const uint8_t> bytes_;
};

class FileSource final : public ByteSource {
public:
    FileSource(std::FILE* file, uint64_t size) : file_(file), size_(size) {}
    uint64_t Size() const override { return size_; }
    bool Read(uint64_t offset, void* out, uint64_t n) override {
        if (offset > size_ || n > size_ - offset) return false;
        if (n == 0) return true;
        // Seeks before every read, so reads may come in any order.
        if (fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0) return false;
        return std::fread(out, 1, n, file_) == n;
    }

private:
    std::FILE* file_;
    uint64_t size_;
};

struct Chunk {
    uint32_t id = 0;
    uint32_t size = 0;
    uint64_t dataOffset = 0;
};

bool ReadChunkHeader(ByteSource& src, uint64_t at, Chunk* chunk) {
    if (!src.ReadU32(at, &chunk->id) || !src.ReadU32(at + 4, &chunk->size)) return false;
    chunk->dataOffset = at + kHeaderBytes;
    return true;
}

// Walks the chunks from `from` up to `end` (the parent's end) for one with
// the id; chunks are padded to an even size.
bool FindChunk(ByteSource& src, uint64_t from, uint64_t end, uint32_t id, Chunk* found) {
    uint64_t at = from;
    while (at + kHeaderBytes <= end) {
        if (!ReadChunkHeader(src, at, found)) return false;
        if (found->id == id) return true;
        // Skips the payload and its pad byte: a chunk at 12 of size 17 has its data at 20 and the
        // next header at 38.
        at = found->dataOffset + found->size + (found->size & 1u);
    }
    return false;
}

bool ParseWave(ByteSource& src, uint32_t* dataSize, std::vector<uint8_t>* format,
               std::vector<uint8_t>* samples) {
    Chunk riff;
    uint32_t formType = 0;
    if (!ReadChunkHeader(src, 0, &riff) || riff.id != FourCC("RIFF")) return false;
    if (!src.ReadU32(riff.dataOffset, &formType) || formType != FourCC("WAVE")) return false;
    const uint64_t riffEnd = riff.dataOffset + riff.size;
    // Children start after the 4-byte form type, at byte 12. Both searches start here, so the two
    // chunks may appear in either order.
    const uint64_t firstChild = riff.dataOffset + 4;

    Chunk fmt;
    if (!FindChunk(src, firstChild, riffEnd, FourCC("fmt "), &fmt)) return false;
    if (fmt.size < kPcmRecordBytes) return false;
    uint8_t record[kPcmRecordBytes];
    if (!src.Read(fmt.dataOffset, record, sizeof record)) return false;
    const uint16_t tag = static_cast<uint16_t>(record[0] | record[1] << 8);
    // The extra size and bytes are read from inside "fmt " only; a bare
    // 16-byte record of another tag has no extra bytes.
    uint16_t extraSize = 0;
    // Example: a "fmt " chunk of 20 bytes allows an extra size of at most 2.
    if (tag != kFormatPcm && fmt.size >= kPcmRecordBytes + 2) {
        if (!src.ReadU16(fmt.dataOffset + kPcmRecordBytes, &extraSize)) return false;
        if (extraSize > fmt.size - (kPcmRecordBytes + 2)) return false;
    }
    // For PCM the block is 18 bytes and its last two are 0.
    std::vector<uint8_t> block(kPcmRecordBytes + 2 + extraSize);
    std::memcpy(block.data(), record, sizeof record);
    block[16] = static_cast<uint8_t>(extraSize);
    block[17] = static_cast<uint8_t>(extraSize >> 8);
    if (extraSize && !src.Read(fmt.dataOffset + kPcmRecordBytes + 2, block.data() + 18, extraSize))
        return false;

    Chunk data;
    if (!FindChunk(src, firstChild, riffEnd, FourCC("data"), &data)) return false;
    // The size is checked against the file before anything is allocated.
    if (data.size > src.Size() || data.dataOffset > src.Size() - data.size) return false;
    std::vector<uint8_t> bytes(data.size);
    if (!src.Read(data.dataOffset, bytes.data(), data.size)) return false;

    *format = std::move(block);
    *samples = std::move(bytes);
    *dataSize = data.size;
    return true;
}

int Finish(bool ok, uint32_t* dataSize, std::vector<uint8_t>* format, std::vector<uint8_t>* samples) {
    // On success the outputs stay as ParseWave wrote them.
    if (ok) return 0;
    format->clear();
    samples->clear();
    *dataSize = 0;
    return 1;
}

}  // namespace

int wzParseWave(std::span<const uint8_t> file, uint32_t* dataSize, std::vector<uint8_t>* format,
                std::vector<uint8_t>* samples) {
    Finish(false, dataSize, format, samples);
    MemorySource src(file);
    return Finish(ParseWave(src, dataSize, format, samples), dataSize, format, samples);
}

int wzReadWaveFile(const char* path, uint32_t* dataSize, std::vector<uint8_t>* format,
                   std::vector<uint8_t>* samples) {
    // Clears the outputs first, since the early returns below skip the Finish at the end.
    Finish(false, dataSize, format, samples);
    if (!path) return 1;
    // The file is closed through fclose on every return.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(platform::OpenRegularFileForRead(path),
                                                         std::fclose);
    // The size comes from seeking to the end, and each FileSource read seeks back to its own
    // offset.
    if (!file || fseeko(file.get(), 0, SEEK_END) != 0) return 1;
    const off_t size = ftello(file.get());
    if (size < 0) return 1;
    FileSource src(file.get(), static_cast<uint64_t>(size));
    return Finish(ParseWave(src, dataSize, format, samples), dataSize, format, samples);
}
