// The tuning values that are fixed in code.
#pragma once

#include "data/ids/AttackerID.h"
#include "data/ids/CommanderID.h"
#include "data/ids/StatID.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>

namespace ostrabay {

// The tuning values that are fixed in code rather than authored in content/config. Times are in seconds.
namespace Constant {

inline constexpr int TimeOfDay = 86400;
inline constexpr int TimeOfWeek = 604800;
inline constexpr int TimeSaveToCloud = 300; // The least time between two cloud saves.

// A gather area is a square of 3 x 3 cells, in metres.
inline constexpr float areaSizeXZ = 5;
inline constexpr float cellSizeXZ = areaSizeXZ / 3;
inline constexpr float areaHalfSizeXZ = areaSizeXZ * 0.5f;
inline constexpr float cellHalfSizeXZ = areaSizeXZ / 3 * 0.5f;
inline const Vec3 areaSize{areaSizeXZ, 0, areaSizeXZ};
inline const Vec3 areaHalfSize{areaHalfSizeXZ, 0, areaHalfSizeXZ};

// Scales, not directions: an icon the right way up, and the same icon flipped.
inline const Vec3 Up{1, 1, 1};
inline const Vec3 Down{1, -1, 1};

inline constexpr int maxTeamTroop = 18;
inline constexpr int defenseTeamSlotInBattle = 5;
inline constexpr int maxSlotInCommander = 4;

// A class's position here is its index in every array that is indexed by class.
inline constexpr std::array DefenderClassIDs{DefenderClassID::Sword, DefenderClassID::Shield, DefenderClassID::Spear,
                                             DefenderClassID::Bow, DefenderClassID::Mage};

// Every commander, in the order of the collection and avatar screens.
inline constexpr std::array CommanderUnlock{
    CommanderID::SwordA,  CommanderID::SwordB,   CommanderID::SwordC,  CommanderID::SwordD, CommanderID::ShieldA,
    CommanderID::ShieldB, CommanderID::ShieldC,  CommanderID::ShieldD, CommanderID::SpearA, CommanderID::SpearB,
    CommanderID::SpearC,  CommanderID::SpearD,   CommanderID::BowA,    CommanderID::BowB,   CommanderID::BowC,
    CommanderID::BowD,    CommanderID::MageA,    CommanderID::MageB,   CommanderID::MageC,  CommanderID::MageD,
    CommanderID::SwordSA, CommanderID::ShieldSA, CommanderID::MageSA};

// The pools of the hero draws, by rarity.
inline constexpr std::array CommanderCommon{
    CommanderID::SwordA, CommanderID::SwordD, CommanderID::ShieldA, CommanderID::ShieldD, CommanderID::SpearA,
    CommanderID::SpearB, CommanderID::BowA,   CommanderID::BowC,    CommanderID::MageC,   CommanderID::MageD};
inline constexpr std::array CommanderEpic{CommanderID::SwordC, CommanderID::ShieldC, CommanderID::SpearC,
                                          CommanderID::BowB, CommanderID::MageB};
inline constexpr std::array CommanderLegendary{CommanderID::SwordB, CommanderID::ShieldB, CommanderID::SpearD,
                                               CommanderID::BowD, CommanderID::MageA};
inline constexpr std::array CommanderMythic{CommanderID::SwordSA, CommanderID::ShieldSA, CommanderID::MageSA};
// Only the event summon can draw these.
inline constexpr std::array CommanderEvent{CommanderID::SwordSA, CommanderID::ShieldSA};

// Gems for a commander who is already owned, when the gacha config names no other conversion.
inline constexpr int ConvertCommanderToGem = 1400;
inline constexpr char PlayerNameDefault[] = "Player";
inline constexpr int MaxFrameAvatar = 7;
inline constexpr int MaxUserLeaderBoard = 100;

inline constexpr int maxCampaign = 4; // Chapters.
inline constexpr int EnergyCampaign = 5;
inline constexpr int TimeCooldownEnergy = 360; // To regain one point.
inline constexpr int BuyEnergyAdsAmount = 5;
inline constexpr int BuyEnergyGemAmount = 20;
inline constexpr int BuyEnergyGemSpent = 100;
inline constexpr int BuyEnergyLimitByAds = 5;  // A day.
inline constexpr int BuyEnergyLimitByGem = 20; // A day.

inline constexpr int GemRevive = 100;
inline constexpr float TimeRevive = 10; // How long the offer stays open.

inline constexpr int MaxLevelGear = 100;
inline constexpr int LevelUnlockSkillPassive = 10; // Levels in every branch for each level of the class's passive.

inline constexpr std::int64_t MaxTimeIdleReward = 43200;
inline constexpr std::int64_t TimeIdleRewardQuickClaim = 25200;
inline constexpr int DungeonKeyRewardPerDay = 2;
inline constexpr int DungeonAdsRewardPerDay = 2;

inline constexpr int EventChristmasTimeAddShowAds = 1800;
inline constexpr int EventChristmasGachaSpent = 20;
inline constexpr float EventChristmasBoostAds = 1.2f;
inline constexpr int EventHalloweenTimeAddShowAds = 1800;
inline constexpr int EventHalloweenGachaSpent = 20;
inline constexpr float EventHalloweenBoostAds = 1.2f;
inline constexpr int EventStaminaMaxCountLoop = 10; // Spins in one multi-spin.
inline constexpr int EventStaminaGemToTicket = 200;
inline constexpr int RougelikeTimeAddShowAds = 1200;

// Marks a field of an enumeration type as unset.
inline constexpr int enumNone = -1;
// The gear data stamp: a save with another one has its gear's sub stats set up again.
inline constexpr int ResetData = 2;
// The source tag of grants from the developer panel.
inline constexpr char Cheat[] = "cheat";

// A roguelike floor may send any raider but these.
inline constexpr std::array NotReadyAttackers{AttackerID::S4_CyclopRangeA, AttackerID::S4_CyclopMeleeA,
                                              AttackerID::S4_CyclopGuardianA};

// Factors on the game clock.
namespace Timescale {
inline constexpr float normal = 1;
inline constexpr float select = 0.1f;
inline constexpr float pause = 0;
inline constexpr float battleX2 = 1.5f;
} // namespace Timescale

namespace Gear {
inline constexpr char gearMaterialID[] = "gear_material_id";
} // namespace Gear

namespace SkillTree {
// In branch order, which puts crit damage before crit rate.
inline constexpr std::array BranchStats{StatID::Attack,     StatID::Health,   StatID::Defense,
                                        StatID::CritDamage, StatID::CritRate, StatID::DamageResistance};
} // namespace SkillTree

namespace Roguelike {
inline constexpr int CommanderMaxRank = 8;
inline constexpr int SubwaveMinBoat = 3;
inline constexpr int SubwaveMaxBoat = 5; // Exclusive.
// An expedition's boats cross their 45 m of sea in about 4 s and set out close behind each other: a floor of 20
// waves cannot spend what a campaign battle spends at sea.
inline constexpr float BoatSpeedMin = 10;
inline constexpr float BoatSpeedMax = 12;
inline constexpr float BoatDelayMin = 0;
inline constexpr float BoatDelayMax = 0.5;
inline constexpr float HouseSkipWaveHPPercent = 0.34f;
inline constexpr int StartWaveNumberBoonGenerate = 3;
inline constexpr int FirstWaveCanChooseBoon = 2;
} // namespace Roguelike

} // namespace Constant

// The value of an enumeration field that has not been set.
template <class Enum>
inline constexpr Enum UnsetEnum = static_cast<Enum>(Constant::enumNone);

} // namespace ostrabay
