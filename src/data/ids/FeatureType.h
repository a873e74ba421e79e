#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// A feature that unlocks with progress.
ENUM(FeatureType, DailyLogin = 0, DailyQuest = 1, WeeklyQuest = 2, Achievement = 3, BattlePass = 4, EventNewbie = 5,
     EventHero = 6, IdleReward = 7, PrivilegePack = 8, SkillTree = 9, ModeGame = 10, DungeonCoin = 11,
     DungeonBlueprints = 12, DungeonSigil = 13, Tower = 14, Shop = 15, ActiveReward = 16, FeatureLockTutorial = 17,
     HeroShop = 18, BossRaid = 19, Ranking = 20, Community = 21, Halloween = 22, Rolling = 23, EventStamina = 24,
     Rougelike = 25, Christmas = 26);

} // namespace ostrabay
