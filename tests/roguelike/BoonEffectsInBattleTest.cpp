/*
 * Fights a real campaign battle and checks what passive boons do to living troops: extra health
 * once per life, again for revived troops, and attack and range bonuses worked out per attacker.
 * The fixture starts the game, enters the battle and hands the calculator two callbacks into the
 * defense side, so it reads the troops and teams as they stand at each call. The tests pick troops
 * by class, apply boons or start waves, and compare health or bonuses before and after.
 */
#include "roguelike/effects/BoonEffectCalculator.h"

#include "app/Game.h"
#include "battle/field/BattleInfo.h"
#include "battle/field/Battlefield.h"
#include "battle/hud/BattleHudLink.h"
#include "battle/island/Island.h"
#include "battle/sides/DefenseSide.h"
#include "battle/sides/DefenseTeam.h"
#include "data/config/GameConfig.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "roguelike/config/RoguelikeConfig.h"
#include "state/flow/GameManager.h"
#include "state/shortcut/Shortcut.h"
#include "support/EngineTest.h"
#include "troops/damage/AttackHelper.h"
#include "troops/troop/Defender.h"

#include <gmock/gmock.h>

namespace ostrabay::Roguelike {
namespace {

using ID = BoonPassiveSkillID;

// The passive boons on the troops of a real battle: the first campaign level's sword, bow and shield teams.
class BoonEffectsInBattleTest : public EngineTest {
protected:
    // The battle info has to be set at home, before the load that uses it, and the RunFor calls
    // give each scene change time to finish. A failed ASSERT here also keeps the test body from
    // running, so the tests can use the pointers unchecked.
    void SetUp() override {
        Game::Start();
        RunFor(4);
        game = GameManager::Ins();
        ASSERT_TRUE(game && game->IsInHome());
        Shortcut::Battlefield()->SetBattleInfo(BattleInfo(game->Config()->Levels(), 1, 1, LevelDifficulty::Easy));
        game->LoadBattleFromHome();
        RunFor(6);
        ASSERT_TRUE(game->IsBattling());
        side = Shortcut::Battlefield()->defenseSide();
        // Both lambdas look up `side` when they are called, not now, so troops that arrive later,
        // such as a revived team, are found too.
        effects.OnEnterBattle(game->Config()->Roguelike().SkillStatCSV(),
                              {.defenders = [this] { return side->Troops(); },
                               .livingTeams = [this] { return static_cast<int>(side->Teams().size()); }});
        // Empties the log of errors from starting and loading, so they don't mix with those of the
        // test.
        log.TakeErrors();
    }

    // Keeps the side's own order. The cast gives null for a troop that is no Defender, and such a
    // troop is skipped.
    std::vector<Defender*> OfClass(DefenderClassID classID) const {
        std::vector<Defender*> troops;
        for (Troop* troop : side->Troops())
            if (auto* defender = dynamic_cast<Defender*>(troop); defender && defender->classID() == classID)
                troops.push_back(defender);
        return troops;
    }

    // Entry i belongs to troop i of the list passed in, so two snapshots of the same list can be
    // compared index by index.
    static std::vector<float> Health(const std::vector<Defender*>& troops) {
        std::vector<float> health;
        for (const Defender* troop : troops)
            health.push_back(troop->StatV2()[StatID::Health]);
        return health;
    }

    // Both stay null until SetUp fills them, and the fixture never deletes them.
    GameManager* game = nullptr;
    DefenseSide* side = nullptr;
    BoonEffectCalculator effects;
};

TEST_F(BoonEffectsInBattleTest, ABoonOfALifeIsPlacedOnceWhateverIsTakenAfter) {
    const std::vector<Defender*> swords = OfClass(DefenderClassID::Sword);
    ASSERT_FALSE(swords.empty());
    const std::vector<float> before = Health(swords);
    effects.ApplyBoon(Boon(BoonRarity::Normal, DefenderClassID::Sword, ID::Add_Max_HP));
    const std::vector<float> once = Health(swords);
    const float share = effects.GetStat(ID::Add_Max_HP, 0);
    // With a share of 0.1, a troop of 200 health should now have 220, give or take 0.2.
    for (size_t i = 0; i < swords.size(); ++i)
        EXPECT_NEAR(once[i], before[i] * (1 + share), before[i] * 0.001f) << i;
    effects.ApplyBoon(Boon(BoonRarity::Normal, DefenderClassID::Bow, ID::Add_Atk));
    effects.ApplyBoon(Boon(BoonRarity::Great, DefenderClassID::Sword, ID::Add_Max_HP));
    effects.OnStartWave(1);
    // The comparison is exact because nothing may touch the health in between; even a tiny second
    // bonus would fail it.
    EXPECT_EQ(Health(swords), once) << "later boons and wave starts place it no second time";
    EXPECT_EQ(effects.PassiveSkillBoons().size(), 3u);
}

// Troops come from a pool, so a team brought back may stand in the very objects of its fallen troops: each is a new
// life, which the boon reaches once at the next wave start, and not a life that has it already.
TEST_F(BoonEffectsInBattleTest, ATeamBroughtBackInPooledTroopsTakesItsBoonOnceAgain) {
    const std::vector<Defender*> swords = OfClass(DefenderClassID::Sword);
    ASSERT_FALSE(swords.empty());
    std::vector<float> fresh = Health(swords);
    // Sorted because revived troops may stand in another order than the ones they replace.
    std::ranges::sort(fresh);
    effects.ApplyBoon(Boon(BoonRarity::Normal, DefenderClassID::Sword, ID::Add_Max_HP));
    std::vector<float> boosted = Health(swords);
    std::ranges::sort(boosted);

    DefenseTeam* team = nullptr;
    // Finds the team whose commander is among the sword troops, by comparing pointers.
    for (DefenseTeam* each : side->DefenseTeams())
        if (std::ranges::count(swords, each->Commander()))
            team = each;
    ASSERT_NE(team, nullptr);
    // Only the commander is struck; the assertion after the wait shows that the whole team falls
    // with him.
    team->Commander()->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
    RunFor(1);
    ASSERT_FALSE(team->IsAlive());
    Shared<BattleHudLink>().reviveTeam(*team);
    RunFor(5);
    ASSERT_TRUE(team->IsAlive());
    std::vector<float> revived = Health(OfClass(DefenderClassID::Sword));
    std::ranges::sort(revived);
    // This covers all sword troops on the field, so it relies on the level having one sword team:
    // a second team still in its first life would keep the boosted health.
    EXPECT_EQ(revived, fresh) << "a new life starts without the boon";

    // The first start must place the boon and the second must add nothing. At a share of 0.1,
    // placing it twice would give 1.21 times the fresh health instead of 1.1, far outside the
    // tolerance.
    effects.OnStartWave(1);
    effects.OnStartWave(2);
    revived = Health(OfClass(DefenderClassID::Sword));
    std::ranges::sort(revived);
    // Equal sizes are required first because the loop indexes both lists.
    ASSERT_EQ(revived.size(), boosted.size());
    for (size_t i = 0; i < revived.size(); ++i)
        EXPECT_NEAR(revived[i], boosted[i], boosted[i] * 0.001f) << i;
}

TEST_F(BoonEffectsInBattleTest, TheFullHealthBoonAsksForAVictimAtFullHealthAndTheRangeBoonWidensSkills) {
    const std::vector<Defender*> swords = OfClass(DefenderClassID::Sword);
    const std::vector<Defender*> bows = OfClass(DefenderClassID::Bow);
    ASSERT_FALSE(swords.empty());
    ASSERT_FALSE(bows.empty());
    effects.ApplyBoon(Boon(BoonRarity::Normal, DefenderClassID::Sword, ID::Add_Atk_When_Enemy_Full_HP));
    effects.ApplyBoon(Boon(BoonRarity::Normal, DefenderClassID::Sword, ID::Add_Skill_Range));
    // The victim is a bow of the same side, unhurt so far, so no raider has to land for this test.
    Defender& victim = *bows.front();
    const float bonus = effects.GetStat(ID::Add_Atk_When_Enemy_Full_HP, 0);
    EXPECT_FLOAT_EQ(effects.GetBonusActiveAttackDamage(*swords.front(), victim, true), bonus);
    EXPECT_FLOAT_EQ(effects.GetBonusActiveAttackDamage(*bows.front(), victim, true), 0) << "bows hold no boon";
    // Takes nine tenths of the total, so 100 health would leave 10.
    victim.health().ReduceHealth(victim.SelfKey(), victim.health().TotalHealth() * 0.9f, false);
    EXPECT_FLOAT_EQ(effects.GetBonusActiveAttackDamage(*swords.front(), victim, true), 0)
        << "a victim at a tenth of its health is not at full health";
    EXPECT_FLOAT_EQ(effects.GetSkillRangeBonus(*swords.front()), effects.GetStat(ID::Add_Skill_Range, 0));
    // Needed besides the equality above, which would also hold if both sides were 0.
    EXPECT_GT(effects.GetSkillRangeBonus(*swords.front()), 0);
    EXPECT_EQ(effects.GetSkillRangeBonus(*bows.front()), 0);
}

} // namespace
} // namespace ostrabay::Roguelike
