/*
 * Reads the configs from GameConfig's default location and looks for gaps in sounds, level tables,
 * starting commanders and team sizes. Most checks loop over all values of an enum, so a newly
 * added kind is covered without a change here and fails until its data exists.
 */
#include "data/audio/AudioConfig.h"
#include "data/battle/CommonConfig.h"
#include "data/config/GameConfig.h"
#include "data/levels/LevelsConfig.h"
#include "engine/core/Content.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

class ShippedConfigTest : public EngineTest {};

TEST_F(ShippedConfigTest, EveryKindInPlayHasItsSounds) {
    const GameConfig config;
    const AudioConfig& audio = config.Audio();
    EXPECT_FALSE(audio.Sound().UI().CommonBtn().empty());
    EXPECT_FALSE(audio.Sound().UI().mergeAddItem.empty());
    for (AttackerID kind : EnumValues<AttackerID>()) {
        EXPECT_FALSE(audio.Sound().Battle().StartWaves(kind).empty()) << EnumName(kind);
        // A raider is found by its side and attacker kind, while the troops below set a commander
        // and keep the default side.
        Classify raider;
        raider._sideID = SideID::Attack;
        raider._attackerID = kind;
        EXPECT_FALSE(audio.Sound().Troops().GetTroop(raider).Dead().empty()) << EnumName(kind);
    }
    for (CommanderID commander : EnumValues<CommanderID>()) {
        Classify troop;
        troop._commanderID = commander;
        EXPECT_FALSE(audio.Sound().Troops().GetTroop(troop).Attack().empty()) << EnumName(commander);
        // Set only after the attack check, so that the attack sound is looked up without the flag
        // and the skill sound with it.
        troop._isCommander = true;
        EXPECT_FALSE(audio.Sound().Troops().GetTroop(troop).Skill().empty()) << EnumName(commander);
    }
    for (TutorialCharID speaker : EnumValues<TutorialCharID>())
        EXPECT_FALSE(audio.Sound().Troops().GetTutorialChar(speaker).empty()) << EnumName(speaker);
}

TEST_F(ShippedConfigTest, TheStartUpStepsRunOnTheShippedConfigs) {
    GameConfig config;
    config.RuntimeInit();
    // Every chapter's level table is read; an error logged on the way fails the test as well.
    ASSERT_GT(config.Levels().ChapterCount(), 0);
    // Chapters count from 1, so the loop includes ChapterCount itself. The assert above keeps it
    // from passing with no chapter to check.
    for (int chapter = 1; chapter <= config.Levels().ChapterCount(); ++chapter)
        EXPECT_GT(config.Levels().GetLevelsCount(chapter), 0) << chapter;
}

TEST_F(ShippedConfigTest, NewPlayersHaveCommandersAndEveryClassATeamSize) {
    const GameConfig config;
    EXPECT_FALSE(config.Common().StartCommanders().empty());
    for (DefenderClassID classID : EnumValues<DefenderClassID>())
        EXPECT_GT(config.Common().StartTroopCountInTeam(classID), 0) << EnumName(classID);
}

} // namespace
} // namespace ostrabay
