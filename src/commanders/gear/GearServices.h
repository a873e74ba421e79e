// What the gear and commander models ask of windows that live elsewhere: the message box, the toast and the
// stat-change toast. Each is filled by its owner at start-up; an empty entry is skipped. The run's table is
// `Shared<GearServices>()`.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ostrabay {

struct GearServices {
    std::function<void(const std::string& text)> showMessage;
    std::function<void(const std::string& text)> showNotification;
    std::function<void(float powerBefore, float powerChange, const std::vector<float>& statsBefore,
                       const std::vector<float>& statsAfter)>
        showNotificationChangeStat;
};

} // namespace ostrabay
