// The gacha's free-draw times, counters, prepared draws and pity state.
#pragma once

#include "data/ids/GachaType.h"
#include "data/items/BaseItem.h"
#include "data/items/RewardConfig.h"
#include "engine/core/Fields.h"
#include "state/progress/UserData.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace ostrabay {

struct GachaUserData {
    GachaType gachaType{};
    std::deque<ListBaseItem> gachaItems; // Prepared draw results.
    int levelPitySystem = 0;
    int pointPitySystem = 0;

    GachaUserData() = default;
    explicit GachaUserData(GachaType type) : gachaType(type) {}

    FIELDS(GachaUserData, gachaType, gachaItems, levelPitySystem, pointPitySystem)
};

struct GachaProgress {
    // Game time in seconds from which the next free draw of each kind is allowed.
    std::int64_t timeGachaFreeSilver = 0;
    std::int64_t timeGachaFreeGold = 0;
    std::int64_t timeCommonSummonScroll = 0;
    std::int64_t timeEventSummonScroll = 0;
    int countGachaEventSummonScroll = 0;
    int countGachaHero = 0;
    std::deque<GachaUserData> gachaUserDatas;
    bool isActiveEventNewbie = false;
    int level = 0;
    int exp = 0;
    int countGachaGear = 0;

    GachaUserData& GetGachaUserData(GachaType type) {
        return UserDataLookup::Get(gachaUserDatas, &GachaUserData::gachaType, type);
    }

    FIELDS(GachaProgress, timeGachaFreeSilver, timeGachaFreeGold, timeCommonSummonScroll, timeEventSummonScroll,
           countGachaEventSummonScroll, countGachaHero, gachaUserDatas, isActiveEventNewbie, level, exp, countGachaGear)
};

} // namespace ostrabay
