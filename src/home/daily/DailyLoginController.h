// The daily login's rules: which day may be claimed, by hand, for a video or on closing the page, and what a claim
// grants. Each claim reads the live record afresh, since a reload replaces it, and saves.
#pragma once

#include "data/items/BaseItem.h"

#include <vector>

namespace ostrabay::DailyLoginController {

// The rewards of that day of the cycle; null past the table or before the config is read.
const std::vector<BaseItem>* RewardsOfDay(int dayIndex);
// Today's reward with its popup; false, and nothing granted, for any other day or one claimed already.
bool Claim(int dayIndex);
// The video's second helping of a day reached so far, once per day and cycle.
bool ClaimAds(int dayIndex);
// What closing the login page claims: today's reward, when the feature is open and the day unclaimed.
bool ClaimOnClose();

} // namespace ostrabay::DailyLoginController
