/*
 * Fills sound tables by hand or from JSON and asks them for keys. A Classify picks the table and
 * then the entry. Anything not found comes back as an empty key with a logged error, so the tests
 * check both the returned text and the captured log.
 */
#include "data/audio/AudioConfig.h"
#include "engine/core/Serialize.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

using testing::ElementsAre;

TEST(TroopsSoundConfig, TheSideAndTheCommanderFlagChooseTheSounds) {
    LogCapture log;
    TroopsSoundConfig sounds;
    sounds._attackers[AttackerID::E1_BruteA]._dead = "audio/troop/die_boss";
    sounds._commanders[CommanderID::SwordA]._dead = "audio/troop/die_commander";
    sounds._defenders[CommanderID::SwordA]._dead = "audio/troop/die_1";

    // The commander ID and flag are set as well, to show that the attacking side is decided first
    // and the flag is then ignored.
    Classify brute;
    brute._sideID = SideID::Attack;
    brute._attackerID = AttackerID::E1_BruteA;
    brute._commanderID = CommanderID::SwordA;
    brute._isCommander = true;
    EXPECT_EQ(sounds.GetTroop(brute).Dead(), "audio/troop/die_boss");

    Classify commander;
    commander._commanderID = CommanderID::SwordA;
    commander._isCommander = true;
    EXPECT_EQ(sounds.GetTroop(commander).Dead(), "audio/troop/die_commander");
    commander._isCommander = false;
    EXPECT_EQ(sounds.GetTroop(commander).Dead(), "audio/troop/die_1");

    // The flag is still false here, so MageA is looked up among the defenders, where only SwordA
    // has an entry. This miss and the tutorial one below make the two expected errors.
    commander._commanderID = CommanderID::MageA;
    EXPECT_EQ(sounds.GetTroop(commander).Dead(), "") << "a kind without sounds is silent";
    EXPECT_EQ(sounds.GetTutorialChar(TutorialCharID::Mimir), "");
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST(TroopSoundConfig, AttackIsSilentForAnEmptyListAndOneOfTheEntriesOtherwise) {
    LogCapture log;
    TroopSoundConfig sounds;
    EXPECT_EQ(sounds.Attack(), "");
    sounds._attack.clear();
    EXPECT_EQ(sounds.Attack(), "");
    sounds._attack = {"audio/troop/sword_1", "audio/troop/sword_2"};
    // Either entry is accepted, so the test doesn't depend on which one is picked.
    EXPECT_THAT(sounds.Attack(), testing::AnyOf("audio/troop/sword_1", "audio/troop/sword_2"));
}

TEST(BattleSoundConfig, AKindWithoutAHornPlaysSilenceAndSaysSo) {
    LogCapture log;
    // Keys and values are parallel arrays: key 1000 is read as S1_MilitiaA and pairs with the
    // first horn.
    const auto battle = FromJson<BattleSoundConfig>(
        R"({"_startWaves": {"m_keys": [1000], "m_values": ["audio/battle/horn"]}, "_lastHits": []})");
    EXPECT_EQ(battle.StartWaves(AttackerID::S1_MilitiaA), "audio/battle/horn");
    EXPECT_EQ(battle.StartWaves(AttackerID::B3_BruteA), "");
    EXPECT_EQ(battle.LastHit(), "");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("BattleSoundConfig | StartWaves has no horn for B3_BruteA",
                                              "NVRandomElement fail because the list is empty!"));
}

} // namespace
} // namespace ostrabay
