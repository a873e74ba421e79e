// The machine's sound output, through SDL2_mixer.
#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>

namespace ostrabay {

// Gives none, with a warning in the log, when the machine has no sound device.
std::unique_ptr<AudioDevice> OpenSdlAudioDevice();

} // namespace ostrabay
