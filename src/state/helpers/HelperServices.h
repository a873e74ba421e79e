// What the shared helpers ask of the services that live elsewhere: the network, sign-in, the clock's sync, ads,
// notices and windows. Each service fills its own entries at start-up; an empty entry counts as absent. The run's
// table is `Shared<HelperServices>()`.
#pragma once

#include "data/ids/AdsType.h"
#include "data/ids/WindowID.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ostrabay {

struct HelperServices {
    struct SignedInUser {
        std::string id;
        std::string name;
    };

    std::function<bool()> hasNetwork;
    // Each starts work without waiting for it.
    std::function<void()> startClockSync;
    std::function<void()> startOnlineServices;
    std::function<void()> syncRemoteConfig;
    std::function<std::optional<SignedInUser>()> signedInUser;

    // A rewarded video: whether one is ready, and showing one, which reports whether it was watched to the end.
    std::function<bool()> isRewardedAvailable;
    std::function<void(AdsType, std::function<void(bool isSuccess, AdsType)>)> requestRewardedVideo;
    // The shop's offer that follows an ad.
    std::function<void()> triggerAdsSale;

    // A short notice with a text already translated.
    std::function<void(const std::string&)> showNotification;
    std::function<std::string(std::string_view termKey)> translate;
    std::function<void(WindowID)> hideWindow;
};

} // namespace ostrabay
