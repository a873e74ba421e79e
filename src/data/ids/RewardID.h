#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// The kind of thing that a reward or a cost is. Like every id here, its numbers are stored in saves: never change one.
ENUM(RewardID, Item = 1, Commander = 2, DungeonKey = 3, RemoveAds = 4, Sigil = 5, CommanderCard = 6, Gear = 7,
     Blueprints = 8, GachaKey = 9, GearMaterial = 10, ProcessPoint = 11, Exp = 12, Energy = 13, Gem = 14, Coin = 15,
     Token = 16, BattlePassPoint = 17, ExpCommander = 18, RandomEquipment = 19, Random = 20, RandomCommanderCard = 21,
     TowerCoin = 22, VipCoin = 23, ItemSelect = 24, Revive = 25, IAP = 26, HeroClassShard = 27, HeroShard = 28,
     HeroExchangeShard = 29, FrameAvatar = 30, WheelTicket = 31, Bat = 32, Pumpkin = 33, Rolling = 34,
     StaminaTicket = 35, ResetTimeSaveLoad = 36, RougelikeCoin = 37, ChristmasCandy = 38, ChristmasBells = 39);

// A chest that opens with a key.
ENUM(ChestID, Coin = 1000);

namespace RewardIDExtension {

// Whether the kind stands for something that is only drawn when the item is granted.
constexpr bool IsItemRandom(RewardID type) {
    return type == RewardID::RandomEquipment || type == RewardID::Random || type == RewardID::RandomCommanderCard;
}

} // namespace RewardIDExtension

} // namespace ostrabay
