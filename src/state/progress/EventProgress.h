// The records of the limited-time events. Each event's controller resets its record when a new season begins; the
// resets never save by themselves.
#pragma once

#include "engine/core/Fields.h"
#include "state/progress/UserData.h"

#include <cstdint>
#include <deque>

namespace ostrabay {

// Holds a value per login reward id beside the day counter. Unlike the records below, it has no
// seasonId and no Reset of its own.
struct EventNewbieProgress {
    std::int64_t timeStart = 0; // Seconds.
    std::deque<ValueUserData> loginRewards;
    std::int64_t timeNewDay = 0;
    int dayCanClaim = 0;

    // Returns a reference into the deque, so a caller's edit lands in the record itself. Appending
    // to a deque keeps such references valid; erasing from its middle does not.
    ValueUserData& GetLoginReward(int id) { return UserDataLookup::Get(loginRewards, &ValueUserData::id, id); }

    FIELDS(EventNewbieProgress, WITHIN(timeStart, 0, NoLimit), loginRewards, WITHIN(timeNewDay, 0, NoLimit),
           WITHIN(dayCanClaim, 0, NoLimit))
};

struct EventHeroProgress {
    std::int64_t timeNewDay = 0;
    std::deque<ValueUserData> bundles; // The number bought, by bundle id.
    int dailyLogin = 0;
    int seasonId = 0;

    // Found by the entries' id member, not by position, so the order of the deque carries no
    // meaning here.
    ValueUserData& GetBundle(int bundleId) { return UserDataLookup::Get(bundles, &ValueUserData::id, bundleId); }
    void Reset(int indexSeason);

    FIELDS(EventHeroProgress, WITHIN(timeNewDay, 0, NoLimit), bundles, WITHIN(dailyLogin, 0, NoLimit),
           WITHIN(seasonId, 0, NoLimit))
};

struct BossRaidProgress {
    int countSpinWheel = 0;
    int spinPoint = 0;
    bool isSpinFree = false;
    ValueUserDataDic bundles;
    std::int64_t timeNewDay = 0;
    int seasonId = 0;

    // Bundles sit in a keyed table here, so the lookup takes the id directly, without naming a
    // member as the deque-based records do.
    ValueUserData& GetBundle(int bundleId) { return UserDataLookup::Get(bundles, bundleId); }
    // Keeps the day's end.
    void Reset(int sId);

    FIELDS(BossRaidProgress, WITHIN(countSpinWheel, 0, NoLimit), WITHIN(spinPoint, 0, NoLimit), isSpinFree, bundles,
           WITHIN(timeNewDay, 0, NoLimit), WITHIN(seasonId, 0, NoLimit))
};

// The wheel, bundles, exchange shop and boost of a seasonal festival.
struct FestivalProgress {
    int countSpinWheel = 0;
    bool isSpinFree = false;
    ValueUserDataDic bundles;
    DailyShopProgressDic exchangeShop;
    std::int64_t timeNewDay = 0;
    int seasonId = 0;
    ValueUserDataDic spinRewardItem;
    // Kept apart from timeBoostAds: this boost is a plain flag, the other a time.
    bool isActiveBoostIAP = false;
    std::int64_t timeBoostAds = 0; // Seconds.
    int countShowAds = 0;

    ValueUserData& GetBundle(int bundleId) { return UserDataLookup::Get(bundles, bundleId); }
    // Exchange shop entries have their own table, so an id used here may equal a bundle id without
    // a clash.
    DailyShopProgress& GetExchangeShop(int id) { return UserDataLookup::Get(exchangeShop, id); }
    ValueUserData& GetSpinRewardItem(int bundleId) { return UserDataLookup::Get(spinRewardItem, bundleId); }
    // A boost bought with an ad runs on into the new season.
    void Reset(int sId);

    // Halloween and Christmas progress are aliases of this one type, so a member added to or
    // dropped from this list changes both.
    FIELDS(FestivalProgress, WITHIN(countSpinWheel, 0, NoLimit), isSpinFree, bundles, exchangeShop,
           WITHIN(timeNewDay, 0, NoLimit), WITHIN(seasonId, 0, NoLimit), spinRewardItem, isActiveBoostIAP,
           WITHIN(timeBoostAds, 0, NoLimit), WITHIN(countShowAds, 0, NoLimit))
};

using HalloweenProgress = FestivalProgress;
using ChristmasProgress = FestivalProgress;

struct RollingProgress {
    int indexClaimed = 0;
    int seasonId = 0;
    int level = 0;

    // Also takes the rolling tokens away.
    void Reset(int configServerIndexSeason);

    FIELDS(RollingProgress, WITHIN(indexClaimed, 0, NoLimit), WITHIN(seasonId, 0, NoLimit), WITHIN(level, 0, NoLimit))
};

struct EventStaminaProgress {
    int seasonId = 0;
    ValueUserDataDic dailyLogin;
    ValueUserDataDic dailyLoginAds;
    bool canGachaWheelFree = false;

    // Login and ad claims lie in two tables under the same kind of index, so marking index 2 in
    // one leaves index 2 in the other as it was.
    ValueUserData& GetDailyLogin(int index) { return UserDataLookup::Get(dailyLogin, index); }
    ValueUserData& GetDailyLoginAds(int index) { return UserDataLookup::Get(dailyLoginAds, index); }
    void Reset(int configServerIndexSeason);

    FIELDS(EventStaminaProgress, seasonId, dailyLogin, dailyLoginAds, canGachaWheelFree)
};

} // namespace ostrabay
