// The checks that features make before an online action or a reward for an ad, each able to tell the player why not.
#pragma once

#include "data/ids/AdsType.h"
#include "data/ids/WindowID.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace ostrabay {

class Component;

namespace GameUtils {

// Calls `onShowAdsComplete` after a video watched to the end, or at once for a player without ads. `onAdsOver` runs
// once the offer is over in any way: after the reward, after a video cut short, or at once when none can be shown.
void ShowAds(AdsType adsType, std::function<void()> onShowAdsComplete, std::function<void()> onAdsOver = {});
// Also starts the syncs that a connection makes possible.
bool IsConnectInternet(bool showNoti, bool checkTime = true);
// Takes the signed-in user's id and name into the account when it has none.
bool IsUserLoggedIn(bool showNoti);
// False, starting a sync where it can, until the clock has a server's time.
bool IsSyncTime(bool showNoti);
// A short notice with the term's text.
void ShowNotification(std::string_view termKey);
// Hides an event window when its event ends in `time` seconds of game time, unless that is more than a day away;
// nothing happens once `window` is disabled.
Task<> CheckAndCloseEventWindow(Ref<Component> window, WindowID windowID, std::int64_t time);

} // namespace GameUtils

} // namespace ostrabay
