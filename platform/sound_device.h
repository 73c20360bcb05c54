// The sound output device and its buffers (stands in for DirectSound).
// Each buffer holds one whole sound; its play position is kept while it is
// stopped, so a restart is Stop, SetCurrentPosition(0), Play.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform {

inline constexpr std::uint16_t kWaveFormatPcm = 1;  // WAVE_FORMAT_PCM
inline constexpr std::uint32_t kSoundFrequencyMin = 100;     // DSBFREQUENCY_MIN
inline constexpr std::uint32_t kSoundFrequencyMax = 200000;  // DSBFREQUENCY_MAX
inline constexpr std::uint32_t kSoundBufferSizeMin = 4;            // DSBSIZE_MIN
inline constexpr std::uint32_t kSoundBufferSizeMax = 0x0FFFFFFF;  // DSBSIZE_MAX

// The fields of a WAVEFORMATEX block; extra holds the bytes behind its
// 16-bit extra size.
struct WaveFormat {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSec = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::vector<std::uint8_t> extra;
};

// Reads a little-endian WAVEFORMATEX block: 16 bytes of PCM record, then
// for other tags the extra size and that many bytes. nullopt when the block
// is shorter than what it announces.
std::optional<WaveFormat> DecodeWaveFormat(std::span<const std::uint8_t> block);

class SoundBuffer {
public:
    virtual ~SoundBuffer() = default;
    // Plays from the current position; a buffer already playing only takes
    // the new loop flag and carries on.
    virtual void Play(bool looping) = 0;
    // Stops and keeps the position.
    virtual void Stop() = 0;
    // Byte offset into the samples; a playing buffer jumps there at once.
    virtual void SetCurrentPosition(std::uint32_t byteOffset) = 0;
    virtual std::uint32_t CurrentPosition() = 0;
    virtual bool IsPlaying() = 0;
    // The playback rate in Hz; the sound's own rate until one is set.
    virtual std::uint32_t Frequency() = 0;
    // Changes the rate at once, also while playing; 0 restores the sound's
    // own rate. A rate outside kSoundFrequencyMin..Max is refused (false).
    virtual bool SetFrequency(std::uint32_t hz) = 0;
};

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // A buffer of samples.size() bytes filled with the samples, in the
    // format of the WAVEFORMATEX block; null when the device refuses the
    // format or the size. Buffers must be destroyed before their device.
    virtual std::unique_ptr<SoundBuffer> CreateBuffer(std::span<const std::uint8_t> formatBlock,
                                                      std::span<const std::uint8_t> samples) = 0;
};

// The default output device; null when the machine has none (no backend,
// no device, or only OpenAL Soft's silent "No Output" device).
std::unique_ptr<SoundDevice> OpenSoundDevice();

// The OpenAL Soft device that OpenSoundDevice uses unless replaced.
std::unique_ptr<SoundDevice> OpenOpenALSoundDevice();

// Replaces how OpenSoundDevice opens the device (tests); an empty function
// restores OpenAL Soft.
using SoundDeviceOpener = std::function<std::unique_ptr<SoundDevice>()>;
void SetSoundDeviceOpener(SoundDeviceOpener opener);

}  // namespace platform
