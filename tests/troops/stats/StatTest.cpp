/*
 * Checks how a single stat is calculated and how a troop's set of stats is buffed, floored and
 * copied. A Stat starts from a table value, takes lasting affects through ApplyAffect and runtime
 * buffs on top, and gives the result as Final. TroopStat groups such stats by StatID and keeps a
 * list of its clones, which follow it when it is recalculated. Timed buffs need simulated time and
 * a call of OnFrequencyUpdate to lapse.
 */
#include "troops/stats/Stat.h"

#include "data/stats/AffectUnit.h"
#include "data/troops/TroopStatCSV.h"
#include "data/troops/TroopStatConfig.h"
#include "support/EngineTest.h"
#include "troops/stats/TroopStat.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

class StatTest : public EngineTest {};

TEST_F(StatTest, ModifiersAndBuffsMakeTheFinalValue) {
    struct Case {
        const char* name;
        std::vector<AffectUnit> affects;
        float expected;
    };
    // The second row adds both percents to the table value, 100 + 10 + 10 = 120, where compounding
    // would give 121. The third row works in stages: (100 + 100) x 1.5 + 7 = 307, so the indirect
    // percent covers the direct amount but not the indirect one.
    const Case cases[] = {
        {"none", {}, 100},
        {"direct percents add on the table value",
         {{StatID::Attack, AddType::DirectPercent, 0.1f}, {StatID::Attack, AddType::DirectPercent, 0.1f}},
         120},
        {"indirect percent scales the base, flat is added after",
         {{StatID::Attack, AddType::DirectAdd, 100},
          {StatID::Attack, AddType::IndirectPercent, 0.5f},
          {StatID::Attack, AddType::IndirectAdd, 7}},
         307},
    };
    for (const Case& c : cases) {
        Stat stat(100);
        for (const AffectUnit& affect : c.affects)
            stat.ApplyAffect(affect);
        EXPECT_FLOAT_EQ(stat.Final(), c.expected) << c.name;
        EXPECT_FLOAT_EQ(stat.Original(), 100) << c.name;
    }
}

TEST_F(StatTest, PercentBuffsAreTakenFromTheUnbuffedValueAndOnlyOpenEndedOnesAreRemoved) {
    Stat stat(100);
    int changes = 0;
    stat.onRuntimeChanged.Add(Callback<>::Unowned([&] { ++changes; }));
    stat.ApplyRuntimeBuff(10, true, Stat::Indefinitely);
    const Stat::RuntimeBuff percent = stat.ApplyRuntimeBuff(0.2f, false, Stat::Indefinitely);
    stat.ApplyRuntimeBuff(0.2f, false, Stat::Indefinitely);
    EXPECT_FLOAT_EQ(stat.Final(), 150); // 100 + 10 + 20 + 20: percents never compound.
    stat.RemoveRuntimeBuff(percent);
    EXPECT_FLOAT_EQ(stat.Final(), 130);
    // Three buffs and one removal make four notices.
    EXPECT_EQ(changes, 4);

    // Both removals below are refused with an error: the first buff has an end time, and the
    // second was already removed. Neither changes the value or sends a notice, so the count rises
    // by one, for the new buff.
    const Stat::RuntimeBuff timed = stat.ApplyRuntimeBuff(5, true, 1);
    stat.RemoveRuntimeBuff(timed);
    stat.RemoveRuntimeBuff(percent);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Not Indefinitely type"),
                                                       testing::HasSubstr("Not have in list")));
    EXPECT_FLOAT_EQ(stat.Final(), 135);
    EXPECT_EQ(changes, 5);
}

TEST_F(StatTest, TimedBuffsLapseOneACheckAndOpenEndedOnesStay) {
    Stat stat(10);
    stat.ApplyRuntimeBuff(1, true, 0.5f);
    stat.ApplyRuntimeBuff(2, true, 0.5f);
    stat.ApplyRuntimeBuff(4, true, Stat::Indefinitely);
    stat.OnFrequencyUpdate();
    EXPECT_FLOAT_EQ(stat.Final(), 17);
    RunFor(1);
    // After 1 s both timed buffs are overdue, yet one check drops just the first, 17 - 1 = 16. The
    // next check drops the second, and the one after finds nothing to drop, leaving 10 + 4.
    stat.OnFrequencyUpdate();
    EXPECT_FLOAT_EQ(stat.Final(), 16);
    stat.OnFrequencyUpdate();
    stat.OnFrequencyUpdate();
    EXPECT_FLOAT_EQ(stat.Final(), 14);
}

TroopStat MadeStat() {
    TroopStatRowCSV row;
    row.Factor = 0.5f;
    row.Attack = 20;
    row.Defense = 10;
    row.MoveSpeed = 4;
    row.AttackSpeed = 1;
    // The row's range differs from the config's on purpose, so that a test can tell which of the
    // two was used.
    row.Range = 99;
    TroopStatConfig config;
    config._range._attack = 6;
    TroopStat stat;
    stat.Setup(row, config);
    return stat;
}

TEST_F(StatTest, RangeComesFromTheUnitConfigAndStackedDebuffsAreFlooredWhereUsed) {
    TroopStat stat = MadeStat();
    EXPECT_FLOAT_EQ(stat[StatID::Range], 6);
    // Three cuts of 50 %, each from the unbuffed value, take Attack from 20 to -10. The index
    // operator gives this raw value, while Used applies the floors: 0 for Attack and Defense, and
    // for the speeds 0.4 and 0.1, a tenth of their values of 4 and 1.
    for (StatID id : {StatID::Attack, StatID::Defense, StatID::MoveSpeed, StatID::AttackSpeed})
        for (int i = 0; i < 3; ++i)
            stat.ApplyRuntimeBuffPercent(id, -0.5f, Stat::Indefinitely);
    EXPECT_LT(stat[StatID::Attack], 0);
    EXPECT_FLOAT_EQ(stat.Used(StatID::Attack), 0);
    EXPECT_FLOAT_EQ(stat.Used(StatID::Defense), 0);
    EXPECT_FLOAT_EQ(stat.Used(StatID::MoveSpeed), 0.4f);
    EXPECT_FLOAT_EQ(stat.Used(StatID::AttackSpeed), 0.1f);
}

TEST_F(StatTest, CopiesFollowARecalculationWithTheirOwnBuffsAndLeaveWhenGone) {
    TroopStat original = MadeStat();
    auto copy = TroopStat::CloneOf(original);
    {
        // A clone enters itself in the original's list and leaves it on destruction, so the list
        // has two entries inside this block and one after it.
        auto gone = TroopStat::CloneOf(original);
        EXPECT_EQ(original.Clones().size(), 2u);
    }
    ASSERT_EQ(original.Clones().size(), 1u);
    copy->ApplyRuntimeBuffFlat(StatID::Attack, 5, 30);

    original.GetStat(StatID::Attack).ApplyAffect({StatID::Attack, AddType::IndirectAdd, 100});
    // Changing the original's stat is not enough; this call passes the new value on to the clones.
    // The clone keeps its own buff, 20 + 100 + 5 = 125, and the original does not receive it.
    original.OnOriginalInstanceRecalculated();
    EXPECT_FLOAT_EQ((*copy)[StatID::Attack], 125);
    EXPECT_FLOAT_EQ(original[StatID::Attack], 120);

    TroopStat next = MadeStat();
    copy->SetAsCloneInstance(next);
    EXPECT_TRUE(original.Clones().empty());
    EXPECT_EQ(next.Clones().size(), 1u);
}

} // namespace
} // namespace ostrabay
