#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// A rewarded-ad placement. Its name is the placement text that the ad and analytics services receive.
ENUM(AdsType, None = 0, Win = 1, BuyEnergy = 2, IdleReward = 3, EventHero = 4, Revive = 5, ReviveHero = 6, Rolling = 7,
     DailyLogin = 8, ActiveReward = 9, EventHero2 = 10, ShopDailyShop = 20, ShopCoin = 21, ShopDailySpecialPack = 22,
     ShopWeeklySpecialPack = 23, ShopMonthlySpecialPack = 24, VipShop = 25, HeroShop = 26, DungeonAdsCoin = 30,
     DungeonAdsToken = 31, DungeonAdsSigil = 32, TowerShop = 40, BossRaidShop = 50, HalloweenExchangeShop = 60,
     HalloweenBoost = 61, HalloweenShop = 62, EventStaminaLogin = 70, RougelikeShop = 80, RoguelikeBoost = 81,
     RoguelikeReroll = 82, RoguelikeSelectAll = 83, RoguelikeKeepWinStreak = 84, ChristmasExchangeShop = 90,
     ChristmasBoost = 91, ChristmasShop = 92);

// The period after which a placement's count resets.
ENUM(TimeRemainType, None = -1, Time = 0, Day = 1, Week = 2, Month = 3);

} // namespace ostrabay
