/*
 * Checks how troop stats, skills and hit effects are looked up after their text tables have been
 * parsed. The fixture puts small tables into Content, hands them to a TroopsConfig and calls
 * RuntimeInit; its tests then query the parsed tables and drain the captured error log. The tests
 * outside the fixture build their objects by hand and cover the rules for knocks, classification,
 * per-team setup and model lookup.
 */
#include "data/troops/TroopsConfig.h"
#include "data/battle/CommonConfig.h"
#include "data/troops/TroopsAssetConfig.h"
#include "engine/core/Content.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

using testing::ElementsAre;

// The stored key has a "tables/" prefix and a ".csv" ending that the returned asset name leaves
// out, so the two strings must keep the same middle part.
TextAsset Table(const std::string& name, std::string text) {
    Content::Put("tables/test/troops/" + name + ".csv", std::move(text));
    return TextAsset("test/troops/" + name);
}

// Leaves _sideID at its default, so the tests rely on a fresh Classify belonging to the defenders.
Classify Defender(CommanderID commander, bool isCommander) {
    Classify classify;
    classify._commanderID = commander;
    classify._isCommander = isCommander;
    return classify;
}

Classify Raider(AttackerID kind) {
    Classify classify;
    classify._sideID = SideID::Attack;
    classify._attackerID = kind;
    return classify;
}

class TroopsConfigTest : public testing::Test {
protected:
    TroopsConfigTest() {
        troops._commanderStatTA = Table("commanders", "Name,ATK,ATK House,HP,Range\nSwordA,12,3,100,9\n");
        troops._troopStatTA = Table("soldiers", "Name,ATK,HP\nSwordA,4,30\n");
        // Columns are split by tabs here and by commas in the other tables.
        troops._attackerStatTA = Table("raiders", "Name\tATK\tHP\nS1_MilitiaA\t5\t20\n");
        // The two rows differ in type and index: "duration" is an active skill at index 0,
        // "bonus_rate" a passive one at index 2. A passive lookup has to name that index.
        troops._commanderSkillTA = Table("skills", "Commander ID,Skill Type,Skill Index (ThSkill),Key,Is Percent,"
                                                   "Level 1,Level 2,Level 3\n"
                                                   "SwordA,Active,0,duration,false,1,2,3\n"
                                                   "SwordA,Passive,2,bonus_rate,true,0.1,0.2,0\n");
        troops._bossSkillTA =
            Table("boss_skills", "Attacker ID,Skill Type,Key,Level 1\nE1_BruteA,Active,stun_rate,4\n");
        troops._battlePassiveSkillTreeTA = Table("tree", "Defender Class ID,Key,Value,Is Percent\n"
                                                         "Sword,sword_combo_rate_base,0.3,true\n");
        // A row fills just the two ID columns of its own direction and leaves the other two empty.
        // The first three numbers serve normal hits, the last three critical and last hits.
        const std::string effectHeader = "From Defender ID,To Attacker ID,From Attacker ID,To Defender ID,"
                                         "Normal: Force,Normal: Stun Duration,Normal: Fly Alpha,"
                                         "Crit & Last Hit: Force,Crit & Last Hit: Stun Duration,"
                                         "Crit & Last Hit: Fly Alpha\n";
        // The normal columns are all zero while the critical ones carry force, stun and fly angle
        // together, which lets one row test both "no knock" and the choice between stun and throw.
        troops._commander2AttackerNAE_TA = Table("c2a", effectHeader + "SwordA,S1_MilitiaA,,,0,0,0,5,0.5,30\n");
        troops._defender2AttackerNAE_TA = Table("d2a", effectHeader + "SwordA,S1_MilitiaA,,,2,0,15,0,0,0\n");
        troops._attacker2CommanderNAE_TA = Table("a2c", effectHeader + ",,S1_MilitiaA,SwordA,7,0,0,0,0,0\n");
        // A header without rows makes every soldier lookup in this direction miss.
        troops._attacker2DefenderNAE_TA = Table("a2d", effectHeader);
        troops.rarityConfig._skillLevelTextAsset = Table("rarity", "Skill Type,Commander Level,Skill Level\n");
        // Comes after all the assignments, because the getters used below answer from what was
        // parsed here.
        troops.RuntimeInit();
    }

    // Declared before the config, so it is constructed first and destroyed last.
    LogCapture log;
    TroopsConfig troops;
};

TEST_F(TroopsConfigTest, StatRowsAreFoundByTheKindsExactName) {
    const TroopStatRowCSV* commander = troops.CommanderStatCSV().GetStat(CommanderID::SwordA);
    ASSERT_NE(commander, nullptr);
    EXPECT_FLOAT_EQ(commander->Attack, 12);
    EXPECT_FLOAT_EQ(commander->AttackHouse, 3);
    EXPECT_FLOAT_EQ(commander->Range, 9);
    EXPECT_FLOAT_EQ(troops.SoldierStatCSV().GetStat(CommanderID::SwordA)->Health, 30);
    EXPECT_FLOAT_EQ(troops.AttackerStatCSV().GetStat(AttackerID::S1_MilitiaA)->Attack, 5);
    EXPECT_EQ(troops.CommanderStatCSV().GetStat(CommanderID::SwordB), nullptr);
}

TEST_F(TroopsConfigTest, HitsChooseTheirTableBySideAndCommander) {
    const Classify commander = Defender(CommanderID::SwordA, true);
    const Classify soldier = Defender(CommanderID::SwordA, false);
    const Classify militia = Raider(AttackerID::S1_MilitiaA);

    // The last argument picks the columns: true reads the normal ones (0, 0, 0), false the
    // critical ones (5, 0.5, 30).
    EXPECT_EQ(troops.GetNormalAttackEffect(commander, militia, true), nullptr) << "no force and no stun: no knock";
    const AttackEffectUnit* crit = troops.GetNormalAttackEffect(commander, militia, false);
    ASSERT_NE(crit, nullptr);
    EXPECT_EQ(crit->type(), AttackEffectType::PushBackStun) << "a stun wins over a throw";
    // Compares addresses, not contents: the second call must return the very same unit.
    EXPECT_EQ(troops.GetNormalAttackEffect(commander, militia, false), crit) << "answered from the cache";

    const AttackEffectUnit* push = troops.GetNormalAttackEffect(soldier, militia, true);
    ASSERT_NE(push, nullptr);
    // Force 2, no stun and fly 15 give a throw; the raider's row below, with force 7 and neither
    // stun nor fly, gives a plain push.
    EXPECT_EQ(push->type(), AttackEffectType::FlyBack);
    EXPECT_FLOAT_EQ(push->force(), 2);

    const AttackEffectUnit* back = troops.GetNormalAttackEffect(militia, commander, true);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->type(), AttackEffectType::PushBack);

    // Asked twice on purpose: a missing row is reported on each call, so the log must hold the
    // same line two times.
    EXPECT_EQ(troops.GetNormalAttackEffect(militia, soldier, true), nullptr);
    EXPECT_EQ(troops.GetNormalAttackEffect(militia, soldier, true), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Not found TroopAttackEffectCSV for S1_MilitiaA to PSwordA",
                                              "Not found TroopAttackEffectCSV for S1_MilitiaA to PSwordA"));
}

TEST_F(TroopsConfigTest, SkillParametersByLevelAndKey) {
    TroopSkillCSV& skills = troops.CommanderSkillCSV();
    EXPECT_EQ(skills.GetActiveStats(CommanderID::SwordA, 2, "duration"), (SkillStat{2, false}));
    EXPECT_EQ(skills.GetPassiveStats(CommanderID::SwordA, 2, 1, "bonus_rate"), (SkillStat{0.1f, true}));
    // A level beyond the columns gives 0 without an error; the log checked below has no line for
    // it.
    EXPECT_FLOAT_EQ(skills.GetActiveStat(CommanderID::SwordA, 6, "duration"), 0);
    EXPECT_FLOAT_EQ(troops.BossSkillCSV().GetActiveStat(AttackerID::E1_BruteA, 1, "stun_rate"), 4);
    EXPECT_EQ(skills.GetListTroopSkillRowCSV(CommanderID::SwordA).size(), 2u);

    // Index 1 has no row, as the passive sits at index 2. The message names commander, level and
    // key but not the index.
    EXPECT_EQ(skills.GetPassiveStats(CommanderID::SwordA, 1, 1, "bonus_rate"), SkillStat{});
    // Keys are case-sensitive, so "Duration" does not find "duration".
    EXPECT_EQ(skills.GetActiveStats(CommanderID::SwordA, 1, "Duration"), SkillStat{});
    EXPECT_EQ(skills.GetActiveStats(CommanderID::SwordA, 1, "Duration"), SkillStat{});
    EXPECT_THAT(log.TakeErrors(), ElementsAre("GetPassiveStats commanderID SwordA level 1 key bonus_rate fail!",
                                              "GetActiveStat commanderID SwordA level 1 key Duration fail!",
                                              "GetActiveStat commanderID SwordA level 1 key Duration fail!"));

    EXPECT_FLOAT_EQ(troops.PassiveSkillTreeCSV().GetValue(DefenderClassID::Sword, "sword_combo_rate_base"), 0.3f);
    // The key exists, but for Sword. Class and key must both match, otherwise an empty stat comes
    // back with an error.
    EXPECT_EQ(troops.PassiveSkillTreeCSV().GetValuePecent(DefenderClassID::Bow, "sword_combo_rate_base"), SkillStat{});
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("BattlePassiveSkillTreeCSV | GetValuePecent classID Bow key sword_combo_rate_base fail!"));
}

TEST(TroopSkillRow, LevelsOutsideOneToFiveAreZero) {
    TroopSkillRowCSV row;
    row.Level1 = 1;
    row.Level3 = 3;
    EXPECT_FLOAT_EQ(row.GetValueAtLevel(0), 0);
    EXPECT_FLOAT_EQ(row.GetValueAtLevel(6), 0);
    // Level2 is still 0, so a gap does not end the search: the highest level with a value counts.
    // A row with no values at all still reports 1.
    EXPECT_EQ(row.GetMaxLevel(), 3);
    EXPECT_EQ(TroopSkillRowCSV().GetMaxLevel(), 1);
}

TEST(AttackEffectUnit, BossesAndCommandersTakeAWeakerKnock) {
    const CommonConfig common;
    // With the default CommonConfig, force 10 drops to 2, stun 2 to 0.5, and the fly angle goes to
    // zero, so the throw turns into a push with stun. Without any stun it becomes a plain push.
    const AttackEffectUnit knock =
        AttackEffectUnit(AttackEffectType::FlyBack, 10, 2, 40).CloneNerfForCommanderBoss(common);
    EXPECT_EQ(knock.type(), AttackEffectType::PushBackStun);
    EXPECT_FLOAT_EQ(knock.force(), 2);
    EXPECT_FLOAT_EQ(knock.stunDuration(), 0.5f);
    EXPECT_FLOAT_EQ(knock.flyAlpha(), 0);
    EXPECT_EQ(AttackEffectUnit(AttackEffectType::FlyBack, 10, 0, 40).CloneNerfForCommanderBoss(common).type(),
              AttackEffectType::PushBack);

    AttackEffectUnit buffed(AttackEffectType::PushBackStun, 1, 2, 0);
    // The argument is a share to add: 2 * (1 + 0.5) = 3.
    buffed.BuffDuration(0.5f);
    EXPECT_FLOAT_EQ(buffed.stunDuration(), 3);
}

TEST(Classify, BossesAndElites) {
    struct Case {
        AttackerID kind;
        bool boss, elite;
    };
    // An elite is also a boss here, but B1 and BD kinds are bosses without being elites.
    const Case cases[] = {{AttackerID::E1_BruteA, true, true},
                          {AttackerID::B1_DualWielderA, true, false},
                          {AttackerID::S1_BruteA, false, false},
                          {AttackerID::BD_BruteC, true, false},
                          {AttackerID::SD_BruteA, false, false}};
    for (const Case& each : cases) {
        EXPECT_EQ(Classify::NVIsBoss(each.kind), each.boss) << EnumName(each.kind);
        EXPECT_EQ(Classify::NVIsElite(each.kind), each.elite) << EnumName(each.kind);
    }
    EXPECT_FALSE(Classify::NVIsBoss(static_cast<AttackerID>(4999)));
    EXPECT_FALSE(Defender(CommanderID::SwordA, false).IsBoss());
    Classify brute = Raider(AttackerID::E1_BruteA);
    // The flag alone is not enough: IsCommander also looks at the side, while IsBoss still goes by
    // the raider's kind.
    brute._isCommander = true;
    EXPECT_FALSE(brute.IsCommander()) << "only defenders lead teams";
    EXPECT_TRUE(brute.IsBoss());
}

TEST(TroopStatConfig, EachTeamsCopyIsSetUpOnItsOwn) {
    TroopStatConfig asset;
    asset.attackNormalHitVFX._template = "effects/hit_commander";
    asset.troopAttackNormalHitVFX._template = "effects/hit_soldier";
    TroopStatConfig commander = asset;
    TroopStatConfig soldiers = asset;
    // The flag decides which of the two hit effects AttackNormalHitVFX returns, and it is passed
    // on to the classification inside ExtraAI. Setup changes the copy it is called on and must
    // leave the shared asset as it was.
    commander.RuntimeSetup(true);
    soldiers.RuntimeSetup(false);
    EXPECT_TRUE(commander.ExtraAI().classify()._isCommander);
    EXPECT_FALSE(soldiers.ExtraAI().classify()._isCommander);
    EXPECT_FALSE(asset.classify()._isCommander);
    EXPECT_EQ(commander.AttackNormalHitVFX()._template.key, "effects/hit_commander");
    EXPECT_EQ(soldiers.AttackNormalHitVFX()._template.key, "effects/hit_soldier");

    EXPECT_FLOAT_EQ(soldiers.ExtraAI().backwardSpeed(), 5);
    EXPECT_FLOAT_EQ(soldiers.ExtraAI().backwardHunterRange(), 7);
}

TEST(TroopsAssetConfig, ModelsStandAtTheKindsPlaceInTheDeclaration) {
    TroopsAssetConfig assets;
    // Two models cover the first two declared kinds. A kind declared further on has no entry and
    // gets an empty key instead of a read past the end.
    assets._attackersAR = {"models/militia", "models/archer"};
    EXPECT_EQ(assets.GetAttackerAR(AttackerID::S1_ArcherA), "models/archer");
    EXPECT_EQ(assets.GetAttackerAR(AttackerID::S1_InfantryA), "");
}

TEST(TroopsConfig, AKindWithoutAConfigIsAContentError) {
    TroopsConfig troops;
    // The subscript creates the entry, so this kind is found without any tables; SwordA was never
    // added and throws.
    troops.attackers[AttackerID::S1_MilitiaA].stat.attackNormalAoeRange = 2;
    EXPECT_FLOAT_EQ(troops.GetTroop(AttackerID::S1_MilitiaA).Stat().AttackNormalAoeRange(), 2);
    EXPECT_THROW(troops.GetTroop(CommanderID::SwordA), ContentError);
}

} // namespace
} // namespace ostrabay
