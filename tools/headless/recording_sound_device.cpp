/*
 * Implements the device and its buffers without any audio: a buffer only tracks position, play
 * state and frequency, and reports plays, stops and frequency changes through callbacks. Device
 * and buffers share one SoundEvents through a shared_ptr, so the callbacks stay alive as long as
 * any buffer does.
 */
#include "tools/headless/recording_sound_device.h"

#include <memory>

namespace headless {
namespace {

class RecordingBuffer final : public platform::SoundBuffer {
public:
    RecordingBuffer(std::shared_ptr<SoundEvents> events, uint32_t rate, uint32_t bytes)
        : events_(std::move(events)), rate_(rate), bytes_(bytes) {}

    void Play(bool looping) override {
        // Every Play is reported, even on a buffer that is already playing.
        if (events_->onPlay) events_->onPlay(this, looping);
        playing_ = true;
    }
    void Stop() override {
        // A stop is reported only for a playing buffer.
        if (playing_ && events_->onStop) events_->onStop(this);
        playing_ = false;
    }
    void SetCurrentPosition(uint32_t byteOffset) override {
        // An offset past the end resets the position to 0.
        position_ = byteOffset < bytes_ ? byteOffset : 0;
    }
    uint32_t CurrentPosition() override { return position_; }
    bool IsPlaying() override { return playing_; }
    // Frequency 0 means the native rate from the format block.
    uint32_t Frequency() override { return frequency_ ? frequency_ : rate_; }
    bool SetFrequency(uint32_t hz) override {
        // 0 is accepted and restores the native rate. The reported value is the effective one, so
        // with rate 22050, SetFrequency(0) reports 22050.
        if (hz != 0 && (hz < platform::kSoundFrequencyMin || hz > platform::kSoundFrequencyMax))
            return false;
        frequency_ = hz;
        if (events_->onFrequency) events_->onFrequency(this, Frequency());
        return true;
    }

private:
    std::shared_ptr<SoundEvents> events_;
    uint32_t rate_;
    uint32_t bytes_;
    uint32_t position_ = 0;
    uint32_t frequency_ = 0;
    bool playing_ = false;
};

class RecordingDevice final : public platform::SoundDevice {
public:
    explicit RecordingDevice(SoundEvents events)
        : events_(std::make_shared<SoundEvents>(std::move(events))) {}

    std::unique_ptr<platform::SoundBuffer> CreateBuffer(
        std::span<const std::uint8_t> formatBlock, std::span<const std::uint8_t> samples) override {
        const auto format = platform::DecodeWaveFormat(formatBlock);
        // An undecodable format or a sample size outside the platform limits yields no buffer. The
        // samples themselves are not kept, only their size.
        if (!format || samples.size() < platform::kSoundBufferSizeMin ||
            samples.size() > platform::kSoundBufferSizeMax)
            return nullptr;
        return std::make_unique<RecordingBuffer>(events_, format->samplesPerSec,
                                                 static_cast<uint32_t>(samples.size()));
    }

private:
    std::shared_ptr<SoundEvents> events_;
};

}  // namespace

std::unique_ptr<platform::SoundDevice> MakeRecordingSoundDevice(SoundEvents events) {
    return std::make_unique<RecordingDevice>(std::move(events));
}

}  // namespace headless
