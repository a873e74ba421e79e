#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// Where a go-to button leads.
ENUM(GotoWindowType, None = 0, Gacha = 1, Login = 2, Campaign = 3, Shop = 4, GearEnhance = 5, GearMerge = 6,
     WatchAds = 7, ShopRaw = 8, ShopDailyShop = 9, Commander = 10, ShopCoin = 11, IdleReward = 12, Dungeon = 13,
     Tower = 14, BuyEnergy = 15, SkillTree = 16, GameMode = 17, DungeonType = 18, CampaignLevel = 19, GachaHero = 20,
     GachaGear = 21);

} // namespace ostrabay
