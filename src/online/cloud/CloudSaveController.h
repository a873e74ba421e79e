// The rules of the settings' cloud buttons: who may save a copy and when, who may bring one back, and the load that
// swaps the running progress for the copy behind the clouds. The settings window only forwards the taps.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <string>

namespace ostrabay {

class CloudSaveController : public Object {
public:
    static constexpr int UnlockLevel = 5;
    static constexpr int DaysBeforeSave = 2;

    // Each tells the player why not, or asks before it acts.
    void OnClickSave();
    void OnClickLoad();

    // The copy brought back and adopted; false when there was none (the running save is untouched).
    Task<bool> LoadFlow();

private:
    static std::string RefreshIn(std::int64_t seconds);
};

} // namespace ostrabay
