#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// A purchasable package. Each group starts at its own multiple of ten, which leaves it room to grow.
ENUM(IAPPackageID, SG_01 = 0, SG_02 = 1, SG_03 = 2, SG_04 = 3, SG_05 = 4, SG_06 = 5, SDL_01 = 10, SDL_02 = 11,
     SDL_03 = 12, SDL_04 = 13, SDL_05 = 14, SDL_06 = 15, SDL_07 = 16, SW_01 = 20, SW_02 = 21, SW_03 = 22, SW_04 = 23,
     SW_05 = 24, SW_06 = 25, SM_01 = 30, SM_02 = 31, SM_03 = 32, SM_04 = 33, SM_05 = 34, SM_06 = 35, SM_07 = 36,
     CP_01 = 40, CP_02 = 41, CP_03 = 42, CP_04 = 43, BattlePassPremium1 = 60, BattlePassPremium2 = 61,
     BattlePassPremium3 = 62, EventHero_01 = 70, EventHero_02 = 71, EventHero_03 = 72, EventHero_04 = 73,
     EventHero_05 = 74, EventHero_06 = 75, EventHero_07 = 76, EventHero_08 = 77, EventHero_09 = 78,
     EventHeroPass_01 = 80, EventHeroPass_02 = 81, EventHeroPass_03 = 82, EventHeroPass_04 = 83, EventHeroPass_05 = 84,
     EventHeroPass_06 = 85, EventHeroPass_07 = 86, EventHeroPass_08 = 87, EventHeroPass_09 = 88, EventHeroPass_10 = 89,
     StarterPack_1 = 90, StarterPack_2 = 91, StarterPack_3 = 92, RemoveAds = 100, DailyGemPack = 101, MonthlyPack = 102,
     RemoveAdsSale1 = 103, RemoveAdsSale2 = 104, Journey_Pack_01 = 110, Journey_Pack_02 = 111, Journey_Pack_03 = 112,
     Journey_Pack_04 = 113, Journey_Pack_05 = 114, RevivePack = 120, BossRaid_01 = 130, BossRaid_02 = 131,
     BossRaid_03 = 132, BossRaid_04 = 133, BossRaid_05 = 134, BossRaid_06 = 135, BossRaid_07 = 136, BossRaid_08 = 137,
     Halloween_01 = 150, Halloween_02 = 151, Halloween_03 = 152, Halloween_04 = 153, Halloween_05 = 154,
     Halloween_06 = 155, Halloween_07 = 156, Halloween_08 = 157, Halloween_Boost = 160, Rolling_01 = 170,
     Rolling_02 = 171, Rolling_03 = 172, Rolling_04 = 173, Rolling_05 = 174, Rolling_06 = 175, Rolling_07 = 176,
     Rolling_08 = 177, LoopOffer_01 = 190, LoopOffer_02 = 191, LoopOffer_03 = 192, LoopOffer_04 = 193,
     LoopOffer_05 = 194, LoopOffer_06 = 195, EventStaminaPassPremium_01 = 200, RoguelikeBuffDamage = 300,
     EventHero2_01 = 310, EventHero2_02 = 311, EventHero2_03 = 312, EventHero2_04 = 313, EventHero2_05 = 314,
     EventHero2_06 = 315, EventHero2_07 = 316, EventHero2_08 = 317, EventHero2_09 = 318, EventHero2Pass_01 = 320,
     EventHero2Pass_02 = 321, EventHero2Pass_03 = 322, EventHero2Pass_04 = 323, EventHero2Pass_05 = 324,
     EventHero2Pass_06 = 325, EventHero2Pass_07 = 326, EventHero2Pass_08 = 327, EventHero2Pass_09 = 328,
     EventHero2Pass_10 = 329, Christmas_01 = 340, Christmas_02 = 341, Christmas_03 = 342, Christmas_04 = 343,
     Christmas_05 = 344, Christmas_06 = 345, Christmas_07 = 346, Christmas_08 = 347, Christmas_Boost = 350);

} // namespace ostrabay
