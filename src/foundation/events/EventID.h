// What changed, as posted on the event bus. The numbers are stored and must never change.
#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// EventDispatcher keys its map by these values, so each needs a number of its own: two names with
// one number would share their listeners. Spelling out every number lets a name be added anywhere
// without shifting the others. None is the value that the dispatcher reports as an error.
ENUM(EventID, None = 0, CurrencyChange = 1, ShowEffectClaim = 2, SkillTreeChange = 3, NameUserChange = 4,
     TeamStatChange = 5, GearChange = 6, RefreshNoti = 7, LevelAccountChange = 8, ChangePower = 9, RefreshMainMenu = 10,
     RefreshIdleReward = 11, ChangeAvatar = 12, SyncTimeSuccess = 13, FireBaseRemoteComplete = 14, ShowAdsComplete = 15,
     CommanderStarUp = 16, RollingOnClaimBonus = 17, QuestComplete = 18, LoadDataUser = 19, NextWave = 40,
     ReviveCommander = 41, IAPInitDone = 50, IAPPurchaseDone = 51, BuyIAP = 52, RefreshCommanderWindow = 60,
     BuyLevelBattlePass = 61, ChangeTeamCommander = 62, RefreshDungeon = 63, RefreshGacha = 64, RefreshHalloween = 65,
     RefreshMail = 66, RefreshChristmas = 67, NewDay = 70, NewWeek = 71, NewMonth = 72,
     RoguelikeCommanderRankChange = 100, RefreshRoguelikeWindow = 101);

} // namespace ostrabay
