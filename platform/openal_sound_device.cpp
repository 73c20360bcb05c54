// Sound device over OpenAL Soft: one AL buffer and one source per sound.
// The rate is the source's pitch, set rate / the sound's own rate.
#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/diagnostics.h"
#include "platform/sound_device.h"

namespace platform {

namespace {

// OpenAL Soft's silent fallback device, which means no output at all.
constexpr const char* kSilentDeviceName = "No Output";

class OpenALSoundBuffer final : public SoundBuffer {
public:
    OpenALSoundBuffer(ALuint buffer, ALuint source, std::uint32_t ownRate, std::uint32_t bytes)
        : buffer_(buffer), source_(source), ownRate_(ownRate), rate_(ownRate), bytes_(bytes) {}

    ~OpenALSoundBuffer() override {
        alSourceStop(source_);
        alDeleteSources(1, &source_);
        alDeleteBuffers(1, &buffer_);
    }

    void Play(bool looping) override {
        alSourcei(source_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
        // alSourcePlay would restart a playing source; DirectSound does not.
        if (!IsPlaying()) alSourcePlay(source_);
    }

    void Stop() override {
        if (IsPlaying()) alSourcePause(source_);
    }

    void SetCurrentPosition(std::uint32_t byteOffset) override {
        if (byteOffset >= bytes_) return;
        if (byteOffset == 0 && !IsPlaying()) {
            alSourceRewind(source_);
            return;
        }
        alSourcei(source_, AL_BYTE_OFFSET, static_cast<ALint>(byteOffset));
    }

    std::uint32_t CurrentPosition() override {
        ALint offset = 0;
        alGetSourcei(source_, AL_BYTE_OFFSET, &offset);
        return static_cast<std::uint32_t>(std::max<ALint>(offset, 0));
    }

    bool IsPlaying() override {
        ALint state = AL_INITIAL;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    std::uint32_t Frequency() override { return rate_; }

    bool SetFrequency(std::uint32_t hz) override {
        if (hz == 0) hz = ownRate_;
        if (hz < kSoundFrequencyMin || hz > kSoundFrequencyMax) return false;
        rate_ = hz;
        alSourcef(source_, AL_PITCH, static_cast<ALfloat>(static_cast<double>(hz) / ownRate_));
        return true;
    }

private:
    ALuint buffer_;
    ALuint source_;
    std::uint32_t ownRate_;
    std::uint32_t rate_;
    std::uint32_t bytes_;
};

ALenum AlFormatOf(const WaveFormat& f) {
    if (f.formatTag != kWaveFormatPcm) return AL_NONE;
    if (f.blockAlign != f.channels * (f.bitsPerSample / 8)) return AL_NONE;
    if (f.channels == 1 && f.bitsPerSample == 8) return AL_FORMAT_MONO8;
    if (f.channels == 1 && f.bitsPerSample == 16) return AL_FORMAT_MONO16;
    if (f.channels == 2 && f.bitsPerSample == 8) return AL_FORMAT_STEREO8;
    if (f.channels == 2 && f.bitsPerSample == 16) return AL_FORMAT_STEREO16;
    return AL_NONE;
}

class OpenALSoundDevice final : public SoundDevice {
public:
    OpenALSoundDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

    ~OpenALSoundDevice() override {
        if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    std::unique_ptr<SoundBuffer> CreateBuffer(std::span<const std::uint8_t> formatBlock,
                                              std::span<const std::uint8_t> samples) override {
        const std::optional<WaveFormat> format = DecodeWaveFormat(formatBlock);
        if (!format) return nullptr;
        const ALenum alFormat = AlFormatOf(*format);
        if (alFormat == AL_NONE) return nullptr;
        if (format->samplesPerSec < kSoundFrequencyMin || format->samplesPerSec > kSoundFrequencyMax)
            return nullptr;
        if (samples.size() < kSoundBufferSizeMin || samples.size() > kSoundBufferSizeMax) return nullptr;
        // OpenAL takes whole frames only; a trailing part frame is dropped.
        const std::size_t bytes = samples.size() - samples.size() % format->blockAlign;
        if (bytes == 0) return nullptr;

        std::vector<std::uint8_t> native;
        const void* data = samples.data();
        if constexpr (std::endian::native == std::endian::big) {
            if (format->bitsPerSample == 16) {
                native.assign(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(bytes));
                for (std::size_t i = 0; i + 1 < bytes; i += 2) std::swap(native[i], native[i + 1]);
                data = native.data();
            }
        }

        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR) return nullptr;
        alBufferData(buffer, alFormat, data, static_cast<ALsizei>(bytes),
                     static_cast<ALsizei>(format->samplesPerSec));
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            return nullptr;
        }
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            return nullptr;
        }
        // A plain sound: at the listener, not placed in space.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        return std::make_unique<OpenALSoundBuffer>(buffer, source, format->samplesPerSec,
                                                   static_cast<std::uint32_t>(bytes));
    }

private:
    ALCdevice* device_;
    ALCcontext* context_;
};

// ALSA's error handler: its type as the library declares it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound device OpenAL Soft and ALSA each report it on standard
// error at every start, though the program just runs silent. Their logs
// stay off unless diagnostics are asked for; OpenAL's own level setting,
// when the user gave one, wins.
void QuietSoundLibraries() {
    if (DebugOutputRequested()) return;
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // OpenAL Soft loads ALSA itself; the handler is set on the same copy,
    // which stays loaded.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsaError);
}

}  // namespace

std::unique_ptr<SoundDevice> OpenOpenALSoundDevice() {
    QuietSoundLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    const ALCchar* name = alcGetString(device, ALC_ALL_DEVICES_SPECIFIER);
    if (name && std::strcmp(name, kSilentDeviceName) == 0) {
        alcCloseDevice(device);
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenALSoundDevice>(device, context);
}

}  // namespace platform
