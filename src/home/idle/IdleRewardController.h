// The idle reward: while the player is away, each configured step of idle time adds its reward, and random gear is
// rolled once per 1800 s, up to 12 hours. It reads the live save and config at every call, so a reload never leaves
// it on a discarded record.
#pragma once

#include "data/items/BaseItem.h"

#include <cstdint>
#include <vector>

namespace ostrabay {

struct IdleRewardConfig;

namespace IdleRewardController {

inline constexpr std::int64_t GearRollSeconds = 1800;
inline constexpr int QuickClaimsPerDay = 3;
inline constexpr int QuickClaimEnergy = 5;
inline constexpr std::int64_t FirstVisitSeconds = 3600;

// The quick claim's price.
BaseItem ItemSpent();
// Whether the main menu shows the button; the first time it does, the period starts an hour back, and is saved.
bool CanShowButtonMainMenu();
// Null, logged, when there is no tier.
const IdleRewardConfig* GetRewardNormalConfig();
// Seconds idle, capped at 12 hours; 0 before the period has started.
std::int64_t GetTime();
std::vector<BaseItem> GetReward(std::int64_t time);
// What a claim grants now. Rolls the gear of any new 1800 s at once and saves them, so they stay as they are.
std::vector<BaseItem> GetRewardNormal();
// Random gear into single gear, each rolled for its rarity or dropped.
std::vector<BaseItem> ConvetItem(const std::vector<BaseItem>& rewards);
void OnClaim();
std::vector<BaseItem> GetRewardQuickClaim();
bool CanClaimQuickClaim();
void OnClaimQuickClaim();
void ShowAds();
void ShowAdsComplete();
bool CanShowNoti();
// 0, 1 or 2: the chest grows with the time.
int GetIndexIcon();

} // namespace IdleRewardController
} // namespace ostrabay
