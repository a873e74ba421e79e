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

// The prepared draws and pity state of one gacha type. gachaType is the key that GetGachaUserData
// searches by, so changing it on a stored entry would file the entry under another type.
struct GachaUserData {
    GachaType gachaType{};
    std::deque<ListBaseItem> gachaItems; // Prepared draw results.
    int levelPitySystem = 0;
    int pointPitySystem = 0;

    GachaUserData() = default;
    explicit GachaUserData(GachaType type) : gachaType(type) {}

    FIELDS(GachaUserData, gachaType, gachaItems, WITHIN(levelPitySystem, 0, NoLimit),
           WITHIN(pointPitySystem, 0, NoLimit))
};

// The level and exp here belong to the record as a whole; the pity level and points are kept per
// gacha type in gachaUserDatas.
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

    // Hands out the stored entry itself, so draws and pity points are changed in place. The
    // reference survives entries appended to the deque.
    GachaUserData& GetGachaUserData(GachaType type) {
        return UserDataLookup::Get(gachaUserDatas, &GachaUserData::gachaType, type);
    }

    // Times and counters are declared with a lower bound of 0.
    FIELDS(GachaProgress, WITHIN(timeGachaFreeSilver, 0, NoLimit), WITHIN(timeGachaFreeGold, 0, NoLimit),
           WITHIN(timeCommonSummonScroll, 0, NoLimit), WITHIN(timeEventSummonScroll, 0, NoLimit),
           WITHIN(countGachaEventSummonScroll, 0, NoLimit), WITHIN(countGachaHero, 0, NoLimit), gachaUserDatas,
           isActiveEventNewbie, WITHIN(level, 0, NoLimit), WITHIN(exp, 0, NoLimit), WITHIN(countGachaGear, 0, NoLimit))
};

} // namespace ostrabay
