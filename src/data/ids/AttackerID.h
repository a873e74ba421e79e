#pragma once

#include "engine/core/Enum.h"

namespace ostrabay {

// A raider kind. S1 to S4 are the raiders of a stage, E elites, B bosses, SD and BD those of the dungeons.
ENUM(AttackerID, S1_MilitiaA = 1000, S1_ArcherA = 2000, S1_InfantryA = 3000, S1_InfantryB = 4000, E1_BruteA = 5000,
     S1_BruteA = 6000, S1_DualWielderA = 7000, S1_ArcherB = 8000, S1_MilitiaB = 9000, B1_DualWielderA = 10000,
     S2_InfantryA = 11000, S2_ArcherA = 12000, S2_MilitiaA = 13000, S2_InfantryB = 14000, E2_BruteArcherA = 15000,
     S2_ArcherB = 16000, S2_MilitiaB = 17000, S2_BruteArcherA = 18000, S2_InfantryC = 19000, B2_BruteArcherA = 20000,
     S3_InfantryA = 21000, S3_ArcherA = 22000, S3_BruteArcherA = 23000, S3_HuscarlA = 24000, E3_BruteA = 25000,
     S3_ArcherB = 26000, S3_InfantryB = 27000, S3_ArcherC = 28000, S3_BruteA = 29000, B3_BruteA = 30000,
     S4_AmbusherA = 31000, S4_AmbusherB = 32000, S4_AmbusherC = 33000, S4_AmbusherD = 34000, S4_AmbusherE = 35000,
     S4_BruteA = 36000, S4_CyclopRangeA = 37000, S4_CyclopMeleeA = 38000, S4_CyclopGuardianA = 39000,
     SD_InfantryA = 101000, SD_ArcherA = 102000, SD_InfantryB = 103000, SD_ArcherB = 104000, SD_ArcherC = 105000,
     SD_BruteA = 106000, SD_ArcherD = 107000, SD_BruteArcherA = 108000, BD_BruteA = 109000, BD_BruteB = 110000,
     BD_BruteC = 111000);

// The class of a raider kind.
ENUM(AttackerClassID, Militia = 1000, Infantry = 2000, Archer = 3000, Huscarl = 4000, Brute = 5000, BruteArcher = 6000,
     DualWielder = 7000, Ambusher = 8000, CyclopRange = 9000, CyclopMelee = 10000, CyclopGuardian = 11000);

} // namespace ostrabay
