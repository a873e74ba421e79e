// The battle passes, the IAP passes and the weekly loop offer. Resets never save by themselves.
#pragma once

#include "data/ids/BattlePassType.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"
#include "state/progress/UserData.h"

#include <cstdint>
#include <deque>

namespace ostrabay {

// Keeps what the player has reached, bought and claimed in each pass, and the buying streak of the
// loop offer. A pass record holds its season, its exp and a record per level with the claim flags.
// Battle passes and their levels sit in deques searched by a field, IAP pass levels in a map keyed
// by level. Resetting a pass empties its levels, so the claims end with the season.
struct BattlePassLevelUserData {
    int level = 0;
    bool isClaimedFree = false;
    bool isClaimedPremium1 = false;
    bool isClaimedPremium2 = false;

    BattlePassLevelUserData() = default;
    explicit BattlePassLevelUserData(int level) : level(level) {}

    FIELDS(BattlePassLevelUserData, WITHIN(level, 0, NoLimit), isClaimedFree, isClaimedPremium1, isClaimedPremium2)
};

struct BattlePassUserData {
    BattlePassType battlePassType{};
    int seasonId = 0;
    int level = 0;
    int exp = 0;
    bool isActivePremium1 = false;
    bool isActivePremium2 = false;
    std::deque<BattlePassLevelUserData> levels;

    BattlePassUserData() = default;
    explicit BattlePassUserData(BattlePassType type) : battlePassType(type) {}

    // The reference points into `levels`, so it must not be kept across `Reset`, which clears
    // them.
    BattlePassLevelUserData& GetLevel(int passLevel) {
        return UserDataLookup::Get(levels, &BattlePassLevelUserData::level, passLevel);
    }
    // Leaves `battlePassType` alone, so `GetBattlePass` still finds the record afterwards.
    void Reset(int newSeasonId);

    FIELDS(BattlePassUserData, battlePassType, WITHIN(seasonId, 0, NoLimit), WITHIN(level, 0, NoLimit),
           WITHIN(exp, 0, NoLimit), isActivePremium1, isActivePremium2, levels)
};

struct BattlePassProgress {
    std::deque<BattlePassUserData> battlePass;

    BattlePassUserData& GetBattlePass(BattlePassType type) {
        return UserDataLookup::Get(battlePass, &BattlePassUserData::battlePassType, type);
    }

    FIELDS(BattlePassProgress, battlePass)
};

struct IAPPassLevelUserData {
    int level = 0;
    bool isClaimedFree = false;
    bool isClaimedPremium1 = false;
    // Premium is held per level here, while a battle pass has its premium flags once for the whole
    // pass.
    bool isActivePremium1 = false;

    IAPPassLevelUserData() = default;
    explicit IAPPassLevelUserData(int level) : level(level) {}

    FIELDS(IAPPassLevelUserData, WITHIN(level, 0, NoLimit), isClaimedFree, isClaimedPremium1, isActivePremium1)
};

using IAPPassLevelUserDataDic = OrderedMap<int, IAPPassLevelUserData>;

struct IAPPassUserData {
    IAPPassType iapPassType{}; // The dictionary's key is what identifies the record.
    int seasonId = 0;
    int exp = 0;
    IAPPassLevelUserDataDic levels;

    IAPPassLevelUserData& GetLevel(int passLevel) { return UserDataLookup::Get(levels, passLevel); }
    // Premium goes too, since its flags sit in the cleared levels.
    void Reset(int newSeasonId);

    FIELDS(IAPPassUserData, iapPassType, WITHIN(seasonId, 0, NoLimit), WITHIN(exp, 0, NoLimit), levels)
};

using IAPPassUserDataDic = OrderedMap<IAPPassType, IAPPassUserData>;

struct LoopOfferProgress {
    // `weekBuy` stops here: a fifth bought week in a row still reads 4.
    static constexpr int maxWeekBuy = 4;

    int seasonId = 0;
    int weekBuy = 0; // Weeks in a row in which bundle 1 was bought.
    // Decides at the next `Reset` whether the streak goes on; bundle 2 has no say in it.
    bool hasBuyBundle1 = false;
    bool hasBuyBundle2 = false;
    std::int64_t timeBuyBundle1 = 0; // Seconds.

    // Meant to run once per week: a second call finds bundle 1 unbought and drops the streak to 0.
    void Reset(int configServerIndexSeason);

    FIELDS(LoopOfferProgress, seasonId, weekBuy, hasBuyBundle1, hasBuyBundle2, timeBuyBundle1)
};

} // namespace ostrabay
