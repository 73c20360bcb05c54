// A sound device that plays nothing and reports every play, stop and rate
// change, so that a headless run can trace its sounds.
#pragma once
#include <functional>
#include <memory>

#include "platform/sound_device.h"

namespace headless {

struct SoundEvents {
    // The buffer is the one the runtime's sound table holds.
    std::function<void(const platform::SoundBuffer*, bool looping)> onPlay;
    std::function<void(const platform::SoundBuffer*)> onStop;
    std::function<void(const platform::SoundBuffer*, uint32_t hz)> onFrequency;
};

std::unique_ptr<platform::SoundDevice> MakeRecordingSoundDevice(SoundEvents events);

}  // namespace headless
