#include "battle/field/Battlefield.h"
#include "battle/island/Island.h"
#include "battle/rating/StarRating.h"
#include "battle/sides/AttackSide.h"
#include "battle/sides/DefenseSide.h"
#include "data/ids/AttackerID.h"
#include "drive/Driver.h"
#include "engine/core/Content.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "state/flow/GameManager.h"
#include "state/shortcut/Shortcut.h"
#include "support/LogCapture.h"
#include "troops/brains/raider/AttackerBrain.h"
#include "troops/status/TroopIntrinsic.h"
#include "troops/troop/Attacker.h"
#include "troops/visual/TroopAnimator.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace ostrabay {
namespace {

// What one raider kind was seen to do in the battle.
struct Seen {
    bool landed = false;
    bool fought = false;   // ran at or struck a defender (a cyclops: its house), struck a house, or cast its skill
    bool hitEnemy = false; // its blow landed on a defender
    bool died = false;
};

// The first campaign level on Easy, its waves replaced by one boat of each raider kind, two boats to a wave (at the
// docks in turn), played by the driver's autoplayer to its end.
class RaiderKindsBattleTest : public testing::Test {
protected:
    static constexpr int Docks = 4;           // Of the first island.
    static constexpr int PerWave = 2;         // Kinds, the second boat a little later.
    static constexpr float LongestFight = 10; // Seconds of game time from when a raider first fought.
    static constexpr int WatchedFrames = 30;  // Between two looks of the autoplayer.
    static constexpr int MostLooks = 4000;    // About an hour of game time.
    static constexpr float GuardSpell = 1;    // Seconds of the dodge that keeps a raider that has not fought yet.
    static constexpr float GuardMargin = 0.1f;

    RaiderKindsBattleTest() { Content::Put("tables/levels/chapter_1.csv", Plan()); }

    // The chapter's table with level 1 on Easy made of every kind in turn.
    static std::string Plan() {
        std::istringstream original(Content::Read("tables/levels/chapter_1.csv"));
        std::string plan, line;
        std::getline(original, line);
        plan = line + "\n";
        const std::vector<AttackerID>& kinds = EnumValues<AttackerID>();
        for (size_t i = 0; i < kinds.size(); ++i)
            plan += Format("1,Easy,3000,{0},{1},0.0,{2},12,{3},1,1\n", i / PerWave + 1, i % PerWave ? 3 : 0.5,
                           i % Docks, EnumName(kinds[i]));
        while (std::getline(original, line))
            if (!line.starts_with("1,Easy,"))
                plan += line + "\n";
        return plan;
    }

    Json Run(std::string_view line) {
        const std::optional<Json> answer = driver.Run(line);
        return answer ? *answer : Json();
    }

    // Listens to every raider life not heard yet, makes every blow miss a raider that has not fought yet, and orders
    // one that has fought for a while to die, as the raiders' side does at a revive: defenders would cut some kinds
    // down on their way (cyclopes walking to a house), a boss would outlast the battle, and ranged raiders below a
    // cliff and melee defenders on it can watch each other for ever.
    void Watch() {
        const Battlefield* field = Shortcut::Battlefield();
        const AttackSide* raiders = field ? field->attackSide() : nullptr;
        if (!raiders)
            return;
        for (Troop* troop : raiders->Troops()) {
            auto* raider = dynamic_cast<Attacker*>(troop);
            if (!raider || !raider->IsAlive())
                continue;
            Seen& seen = kinds[raider->attackerID()];
            seen.landed |= !raider->IsOnBoat();
            Life& life = lives[raider];
            // A raider runs at its target: a defender, or the house for a cyclops, which strikes only houses. Teams
            // that stand in a cyclops's way hold it, and their skills cut it down past its guard, before it gets to
            // strike; that it strikes a house itself is the kinds' own test.
            const int runsAt =
                StrikesOnlyHouses(raider->attackerID()) ? AttackerBrain::RunHouse : AttackerBrain::RunEnemy;
            if (life.key == raider->SelfKey() && (raider->brain().InState({EState::Attack, EState::Skill}) ||
                                                  raider->brain().InState(EState::Run, runsAt)))
                life.Fought(seen);
            if (life.key == raider->SelfKey()) {
                if (life.foughtAt < 0 && Time::time() + GuardMargin >= life.guardedUntil) {
                    raider->Intrinsic().Dodge().AddDodge(1, GuardSpell);
                    life.guardedUntil = Time::time() + GuardSpell;
                }
                if (life.foughtAt >= 0 && Time::time() - life.foughtAt > LongestFight && !life.ordered) {
                    life.ordered = true;
                    static_cast<AttackerBrain&>(raider->brain()).CommandSuicide();
                }
                continue;
            }
            life = {raider->SelfKey(), -1};
            const auto fought = [&seen, &life, raider, key = life.key] {
                if (raider->SelfKey() != key)
                    return false;
                life.Fought(seen);
                return true;
            };
            raider->Event().onDie.Add(&owner,
                                      [&seen, raider, key = life.key] { seen.died |= raider->SelfKey() == key; });
            raider->Event().onSkillCasted.Add(&owner, fought);
            raider->Event().onAttackEnemy.Add(&owner, [&seen, fought](Troop*, float) { seen.hitEnemy |= fought(); });
            if (TroopAnimator* animator = raider->Animator())
                animator->events.attackMid.Add(&owner, [fought, raider] {
                    if (raider->brain().InState(EState::Attack))
                        fought();
                });
        }
    }

    static bool StrikesOnlyHouses(AttackerID kind) {
        return kind == AttackerID::S4_CyclopRangeA || kind == AttackerID::S4_CyclopMeleeA;
    }

    // Heals every defender to full at each look: the blows still land, but no wave of burning bombs or blast wipes
    // the teams out before the later kinds have come.
    static void TopUpDefenders() {
        const Battlefield* field = Shortcut::Battlefield();
        if (const DefenseSide* defense = field ? field->defenseSide() : nullptr)
            for (Troop* defender : defense->Troops())
                if (defender && defender->IsAlive())
                    defender->BonusHealth(defender->health().TotalHealth() - defender->health().RemainHealth());
    }

    struct Life {
        Key key;
        float foughtAt = -1;     // Game time when it first fought.
        float guardedUntil = -1; // Until it has fought, every blow misses it.
        bool ordered = false;    // to die, as the raiders' side orders them at a revive

        void Fought(Seen& seen) {
            seen.fought = true;
            if (foughtAt < 0)
                foughtAt = Time::time();
        }
    };

    Driver driver{{}};
    LogCapture log; // An error logged in the battle fails the test.
    Object owner;
    std::map<AttackerID, Seen> kinds;
    std::map<Troop*, Life> lives;
};

TEST_F(RaiderKindsBattleTest, EveryRaiderKindLandsFightsAndDiesInABattle) {
    // Four seasoned teams that fight hand to hand, which stand up to the bosses of the last chapters, healed at every
    // look: bows would shoot many raiders down on their way. Whether a raider gets to fight does not hang on the
    // teams' strength, since until it has fought every blow misses it.
    ASSERT_EQ(Run("until Home 60").Dump(), R"({"ok":true})");
    ASSERT_NE(Run("lineup SwordA:10 ShieldD:10 SpearA:10 ShieldA:10").Find("lineup"), nullptr);
    ASSERT_EQ(Run("battle 1 1 Easy").Dump(), R"({"ok":true})");
    for (int look = 0; look < MostLooks; ++look) {
        const GameManager* game = GameManager::Ins();
        if (!game || !game->IsBattling())
            break;
        // The autoplayer moves the teams, and the fight is watched frame by frame in between.
        TopUpDefenders();
        Run("autoplay 0.001");
        for (int frame = 0; frame < WatchedFrames; ++frame) {
            Watch();
            driver.StepFrames(1);
        }
    }
    const StarRating* stars = Shortcut::Battlefield() ? Shortcut::Battlefield()->starRating() : nullptr;
    EXPECT_TRUE(stars && stars->IsEndGame() && stars->IsWin()) << Run("field").Dump();
    for (AttackerID kind : EnumValues<AttackerID>()) {
        const Seen& seen = kinds[kind];
        const bool cyclops = StrikesOnlyHouses(kind);
        EXPECT_TRUE(seen.landed) << EnumName(kind);
        EXPECT_TRUE(seen.fought) << EnumName(kind);
        EXPECT_TRUE(seen.died) << EnumName(kind);
        if (cyclops)
            EXPECT_FALSE(seen.hitEnemy) << EnumName(kind) << " strikes only houses";
    }
}

} // namespace
} // namespace ostrabay
