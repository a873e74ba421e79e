/*
 * Looks up the account level's cap and adds the monthly pack's bonus while the pack runs.
 */
#include "state/energy/EnergyCap.h"

#include "data/config/GameConfig.h"
#include "data/home/AccountConfig.h"
#include "data/shop/ShopConfig.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ShopProgress.h"

namespace ostrabay {

int EnergyCap(ProgressData& data, const GameConfig& config, std::int64_t now) {
    const int cap = config.Account().GetAccountData(data.account.level).energyMax;
    // The end second is already outside: with an end at 1000, 999 gets the bonus and 1000 does
    // not.
    const bool monthlyPack = now < data.shop().monthlyPack.timeEndMonthlyPack;
    return monthlyPack ? cap + config.Shop().monthlyPack.increaseMaxEnergy : cap;
}

} // namespace ostrabay
