// The kinds of things a red dot can stand for.
#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// Numbers the kinds that UINoti tests and NotiRules keeps rules for. A dot holds a list of them
// and tests it in list order, so the values set no priority. Related kinds sit in runs with gaps
// between, and some runs mirror another: the second hero event repeats the first 120 higher
// (EventHeroQuest 41, EventHeroQuest2 161), and the Christmas kinds repeat the Halloween ones 30
// higher. Values are explicit, so a kind added in a gap leaves the other numbers as they are.
ENUM(NotiType, None = -1, DailyLogin = 0, DailyQuest = 1, WeeklyQuest = 2, Achievement = 3, ShopDaily = 4,
     ShopGacha = 5, ShopDailySpecialPack = 6, ShopWeeklySpecialPack = 7, ShopMonthlySpecialPack = 8, ShopRaw = 9,
     GachaHero = 10, GachaGear = 11, HeroShop = 12, TowerShop = 13, VipShop = 14, Email = 15, TowerReward = 16,
     TowerDailyReward = 17, GearCanEquip = 20, GearCanMerge = 21, EventNewbieLoginReward = 30, EventNewbieQuest = 31,
     EventHeroGacha = 40, EventHeroQuest = 41, EventHeroBundle = 42, EventHeroBattlePass = 43, IdleReward = 50,
     PrivilegePack = 51, IdleRewardNormal = 52, StarterPack = 53, AnyCommanderCanLevelUp = 60,
     AnyCommanderCanEquipGear = 61, AnyNewCommander = 62, CommanderCanEquipGear = 63, CommanderCanUpgrade = 64,
     CommanderCanEnhanceGear = 65, BattlePassNormal = 70, SkillTreeCanUpgrade = 80, SkillTree = 81, NewAvatar = 90,
     MapChestEasy = 100, MapChestNormal = 101, MapChestHard = 102, ActiveReward = 110, RollingBundle = 120,
     RollingProcess = 121, EventStaminaLogin = 130, EventStaminaGacha = 131, EventStaminaPass = 132,
     EventStaminaVipShop = 133, EventHalloweenSpin = 140, EventHalloweenShop = 141, EventHalloweenExchangeShop = 142,
     EventHalloweenLogin = 143, EventHalloweenQuest = 144, RougelikeShop = 150, EventHeroGacha2 = 160,
     EventHeroQuest2 = 161, EventHeroBundle2 = 162, EventHeroBattlePass2 = 163, EventChristmasSpin = 170,
     EventChristmasShop = 171, EventChristmasExchangeShop = 172, EventChristmasLogin = 173, EventChristmasQuest = 174);

} // namespace ostrabay
