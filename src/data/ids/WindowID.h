#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// A window of the game.
ENUM(WindowID, Home = 100, OpenChest = 101, Rates = 102, EventNewbie = 103, EventHero = 104, IdleReward = 105,
     CommanderInfo = 106, UnlockCommander = 107, RatesCommander = 108, Inventory = 109, SkillTreeDetail = 110,
     ResetSkillTree = 111, Language = 112, EditName = 113, Dungeon = 114, Tower = 115, RewardInfo = 116, GiftCode = 117,
     Operator = 118, OperatorUserInfo = 119, SaleRemoveAds = 120, ChangeAvatar = 121, Shop = 122, PlayerInfo = 123,
     TowerReward = 124, LeaderBoard = 125, MapChest = 126, MapChestDetail = 127, ItemSelect = 128, Rule = 129,
     ActiveReward = 130, HeroShop = 131, BossRaid = 132, Community = 133, UserInfo = 134, Halloween = 135,
     HalloweenVipShop = 136, HalloweenBoost = 137, HalloweenShowAds = 138, Rolling = 139, LoopOffer = 140,
     EventStamina = 141, Mail = 142, Rougelike = 143, RougelikeMenu = 144, RougelikeBoost = 145,
     RougelikePickTeam = 146, RougelikeFloor = 147, EventHero2 = 148, Christmas = 149, ChristmasVipShop = 150,
     ChristmasBoost = 151, ChristmasShowAds = 152, StarterPack = 200, PrivilegePack = 201, PickCommander = 601,
     CommanderDetail = 602, StatsDetail = 603, MergeGear = 700, GearDetail = 701, DowngradeGear = 702,
     UserJourneyPack = 703, DailyLogin = 800, BuyEnergyWindow = 900, CampaignWindow = 901, BattlePassWindow = 902,
     SettingsWindow = 903, UseExpCommanderWindow = 904, RateStore = 905, UnlockedFeature = 906, NewVersion = 907,
     NoticeYes = 908, Input = 1100, Battle = 1300, Win = 1400, Lose = 1500, Pause = 1600, Revive = 1700,
     Roguelike = 1800, Reward = 2100, BuyItem = 2200, Noti = 2300, Tutorial = 2400, Load = 2500, Debug = 2600);

} // namespace ostrabay
