// The table of loaded sounds: waves from the data pack (or the program's
// wave resources), each held whole in one device buffer and played by index.
// Without a sound device every load gives 0 and play and stop do nothing.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/sound_device.h"

inline constexpr int kWzSoundCount = 100;
inline constexpr int kWzSoundNameSize = 260;

struct WzSoundEntry {
    int32_t inUse = 0;  // entries are taken in index order, never given back
    int32_t volume = 0;
    uint32_t frequency = 0;         // the buffer's rate after loading
    uint32_t currentFrequency = 0;  // the rate last set
    int32_t pan = 0;
    char name[kWzSoundNameSize] = {};  // the caller's spelling
    std::unique_ptr<platform::SoundBuffer> buffer;
};

extern int32_t wzSoundEnabled;
extern WzSoundEntry wzSoundTable[kWzSoundCount];

// Opens the sound device; 1 started, 0 no sound (silent, no message).
int wzSoundInit();

// Releases every buffer and the device; later loads give 0. Result 1.
int wzSoundRelease();

// Loads a wave by name into the next free entry and returns its index;
// 0 without sound or after a fatal error.
int wzSoundLoadObject(const char* name);

// Restarts the sound from its beginning, looping when loop is nonzero.
void wzSoundPlay(int sound, int loop);

// Stops the sound and rewinds it.
void wzSoundStop(int sound);

// Changes the playback rate at once, without a restart, and records it in
// currentFrequency.
void wzSoundSetFrequency(int sound, uint32_t hz);

// The keep-alive sound of a program with sound control, loaded by the game
// module's Init; 0 when there is none.
extern int32_t wzKeepAliveSound;

// Restarts the keep-alive sound from its beginning, looping.
void wzSoundKeepAlive();
