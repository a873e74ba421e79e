// The chain of timed gifts: each step opens a set time after the previous claim and is claimed in order, and every
// claimed step can be claimed once more for a video. It reads the live save and config at every call.
#pragma once

#include "data/home/ActiveRewardConfigAsset.h"

#include <cstdint>
#include <functional>

namespace ostrabay::ActiveRewardController {

// Starts the clock of the first step once the clock is synced, and saves.
void RefreshTime();
int StepCount();
// The step to claim next, or the last once all are claimed; null without steps.
const ActiveRewardConfig* GetCurrentReward();
const ActiveRewardConfig* GetReward(int index);
// Seconds until the current step opens; -1 while the clock is not synced.
std::int64_t GetTimeRemain();
bool CanClaim(int index);
int Level();
// The index of the next step to claim; the step count once all are.
int NextStep();
void Claim(const std::function<void()>& onRefresh = {});
bool IsAdsOpen(int index);
bool CanClaimAds();
// Grants a claimed step's video bonus, once.
void ShowAdsComplete(int index);
bool CanShowNoti();
bool CanShowButtonMainMenu();

} // namespace ostrabay::ActiveRewardController
