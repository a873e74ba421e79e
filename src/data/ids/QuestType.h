#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// What advances a quest.
ENUM(QuestType, None = 0, OwnEquipment = 1, OwnHero = 2, Gacha = 3, Login = 4, LevelAccount = 5, CompleteChapter = 6,
     KillEnemy = 7, KillBoss = 8, SpendGems = 9, ReceiveEquipmentRarity = 10, AnyEquipmentReachesLevel = 11,
     MergeEquipment = 12, BuyIAP = 13, BuyErnegy = 14, WatchAds = 15, GachaGear = 16, GachaCommander = 17,
     LoginEventHero = 18, PlayCampaign = 19, Revive = 20, UpgradeHero = 21, HeroReachLevel = 22, UpgradeEquipment = 23,
     ClaimIdleReward = 24, QuickClaimIdleReward = 25, PlayDungeon = 26, ReachDungeonStage = 27, ReachTowerWave = 28,
     WinTower = 29, ClaimRewardDailyTower = 30);

// The list that a quest stands in.
ENUM(QuestCategoryType, Daily = 0, Weekly = 1, Achievement = 2, EventNewbie = 3, EventHero = 4, BossRaid = 5,
     Halloween = 6, EventHero2 = 7, Christmas = 8);

// Whether a quest's progress is the sum of its reports or the largest of them.
ENUM(QuestCalculatorType, Count = 0, Max = 1);

} // namespace ostrabay
