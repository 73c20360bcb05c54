/*
 * Keeps a fixed table of loaded sounds, each a device buffer made from a wave read from the data
 * pack or, failing that, from a WAVE or RCDATA resource. wzSoundInit opens the one device and
 * clears the table. wzSoundLoadObject fills the lowest free entry and returns its index. Play,
 * stop and frequency calls reach an entry's buffer through BufferOf, which gives null while sound
 * is off or the index is out of range. wzSoundRelease stops and frees every buffer before the
 * device they came from.
 */
#include "runtime/sound_table.h"

#include <cstring>
#include <span>
#include <vector>

#include "platform/resources.h"
#include "runtime/display.h"
#include "runtime/pack_reader.h"
#include "runtime/wave_reader.h"

// Load, play, stop and frequency calls do nothing while this is 0. It is set only by a successful
// wzSoundInit and cleared by wzSoundRelease.
int32_t wzSoundEnabled = 0;
WzSoundEntry wzSoundTable[kWzSoundCount];
int32_t wzKeepAliveSound = 0;

namespace {

constexpr const char* kLoadFunction = "wzSoundLoadObject";

// Canonical 44-byte header of a wave resource.
constexpr std::size_t kResourceFormatAt = 20;
constexpr std::size_t kResourceLengthAt = 40;
constexpr std::size_t kResourceSamplesAt = 44;

// Owns the device; the table's buffers come from it, so wzSoundRelease frees them before resetting
// this.
std::unique_ptr<platform::SoundDevice> wzSoundDevice;

struct LoadedWave {
    std::vector<uint8_t> format;
    std::vector<uint8_t> samples;
    uint32_t size = 0;
};

// The name is copied to a local buffer, which the caller's length check keeps in bounds. The
// extracted file is deleted only after a successful read, and false sends the caller on to the
// resources.
bool LoadFromPack(const char* name, LoadedWave* wave) {
    char local[kWzSoundNameSize];
    std::strcpy(local, name);
    const char* path = wzExtractPackFile(local);
    if (!path) return false;
    if (wzReadWaveFile(path, &wave->size, &wave->format, &wave->samples) != 0) return false;
    wzDeletePackFile();
    return true;
}

// The record at byte 20, the length at byte 40, the samples from byte 44;
// a length past the resource's end is cut to what it holds. False when the
// resource cannot hold the header.
bool LoadFromResource(std::span<const uint8_t> res, LoadedWave* wave) {
    if (res.size() < kResourceSamplesAt) return false;
    wave->format.assign(res.begin() + kResourceFormatAt, res.begin() + kResourceFormatAt + 16);
    wave->format.insert(wave->format.end(), {0, 0});
    uint32_t length = 0;
    // Builds the little-endian length from bytes 43 down to 40. A 100-byte resource holds 56
    // sample bytes, so a claimed length of 80 is cut to 56.
    for (int i = 3; i >= 0; --i) length = length << 8 | res[kResourceLengthAt + i];
    const std::size_t held = res.size() - kResourceSamplesAt;
    if (length > held) length = static_cast<uint32_t>(held);
    wave->samples.assign(res.begin() + kResourceSamplesAt, res.begin() + kResourceSamplesAt + length);
    wave->size = length;
    return true;
}

// Also gives null for an entry never loaded, whose buffer is empty, so callers may pass any index.
platform::SoundBuffer* BufferOf(int sound) {
    if (!wzSoundEnabled || sound < 0 || sound >= kWzSoundCount) return nullptr;
    return wzSoundTable[sound].buffer.get();
}

}  // namespace

int wzSoundInit() {
    // A second start must not leave buffers behind their device.
    wzSoundRelease();
    wzSoundDevice = platform::OpenSoundDevice();
    if (!wzSoundDevice) {
        wzSoundEnabled = 0;
        return 0;
    }
    wzSoundEnabled = 1;
    // Also clears names and inUse, which wzSoundRelease leaves set, so a restarted table fills
    // from index 0 again.
    for (WzSoundEntry& entry : wzSoundTable) entry = WzSoundEntry{};
    return 1;
}

int wzSoundRelease() {
    if (wzSoundEnabled) {
        for (WzSoundEntry& entry : wzSoundTable) {
            if (!entry.buffer) continue;
            entry.buffer->Stop();
            entry.buffer.reset();
        }
        wzSoundDevice.reset();
        wzSoundEnabled = 0;
        wzKeepAliveSound = 0;
    }
    return 1;
}

int wzSoundLoadObject(const char* name) {
    if (!wzSoundEnabled) return 0;
    if (!name) name = "";
    // This check comes first so that the local copy in LoadFromPack and entry.name, each
    // kWzSoundNameSize bytes including the terminator, can both hold the name.
    if (std::strlen(name) >= kWzSoundNameSize)
        return wzFatalError(kLoadFunction, "filename or resource name buffer over flow");
    int index = 0;
    while (index < kWzSoundCount && wzSoundTable[index].inUse) ++index;
    if (index == kWzSoundCount) return wzFatalError(kLoadFunction, "Object over flow");

    LoadedWave wave;
    if (!LoadFromPack(name, &wave)) {
        auto res = platform::FindResource("WAVE", name);
        if (!res) res = platform::FindResource("RCDATA", name);
        if (!res) return wzFatalError(kLoadFunction, "not found wave resource");
        if (!LoadFromResource(*res, &wave)) return wzFatalError(kLoadFunction, "can't create sound buffer");
    }

    std::unique_ptr<platform::SoundBuffer> buffer =
        wzSoundDevice->CreateBuffer(wave.format, std::span(wave.samples.data(), wave.size));
    if (!buffer) return wzFatalError(kLoadFunction, "can't create sound buffer");

    // The entry is filled only once the buffer exists, so every failure above leaves the slot
    // free.
    WzSoundEntry& entry = wzSoundTable[index];
    entry.frequency = buffer->Frequency();
    entry.currentFrequency = entry.frequency;
    entry.volume = 0;
    entry.pan = 0;
    entry.inUse = 1;
    std::strcpy(entry.name, name);
    entry.buffer = std::move(buffer);
    return index;
}

void wzSoundPlay(int sound, int loop) {
    platform::SoundBuffer* buffer = BufferOf(sound);
    if (!buffer) return;
    // Stopping and rewinding first makes a second play restart the sound rather than continue it.
    buffer->Stop();
    buffer->SetCurrentPosition(0);
    buffer->Play(loop != 0);
}

void wzSoundStop(int sound) {
    platform::SoundBuffer* buffer = BufferOf(sound);
    if (!buffer) return;
    buffer->Stop();
    buffer->SetCurrentPosition(0);
}

void wzSoundKeepAlive() { wzSoundPlay(wzKeepAliveSound, 1); }

void wzSoundSetFrequency(int sound, uint32_t hz) {
    platform::SoundBuffer* buffer = BufferOf(sound);
    if (!buffer) return;
    buffer->SetFrequency(hz);
    // frequency keeps the rate read at load; only this field follows later changes.
    wzSoundTable[sound].currentFrequency = hz;
}
