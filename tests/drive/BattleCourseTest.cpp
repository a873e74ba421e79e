#include "battle/field/Battlefield.h"
#include "battle/island/Island.h"
#include "battle/sides/AttackSide.h"
#include "battle/sides/DefenseSide.h"
#include "drive/Driver.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "state/shortcut/Shortcut.h"
#include "troops/damage/Health.h"
#include "troops/troop/Troop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ostrabay {
namespace {

// Every troop left on both sides, where it stands and how hurt it is.
std::string Survivors() {
    const Battlefield* field = Shortcut::Battlefield();
    if (!field)
        return "no battle";
    std::string survivors;
    for (const Side* side :
         {static_cast<const Side*>(field->defenseSide()), static_cast<const Side*>(field->attackSide())})
        for (const Troop* troop : side->Troops()) {
            const Vec3 at = troop->Position();
            survivors += Format("{0} {1:F3} {2:F3} {3:F3} {4:F2}\n", troop->node().name(), at.x, at.y, at.z,
                                troop->health().RemainHealth());
        }
    return survivors;
}

struct Prelude {
    std::string name;
    std::vector<std::string> lines;
    std::function<void()> build;
};

// One game that does `prelude` in its menus, then plays a battle of boats and ambushers to its end
// by the autoplayer: how it ended and who was left where.
std::string Battle(const Prelude& prelude) {
    Driver driver{{}};
    driver.Run("until Home 60");
    for (const std::string& line : prelude.lines)
        driver.Run(line);
    if (prelude.build)
        prelude.build();
    driver.Run("lineup SwordA:30 BowC:30 ShieldD:30");
    driver.Run("battle 4 2 Easy");
    const std::optional<Json> answer = driver.Run("autoplay 480");
    return (answer ? answer->Dump() : "no answer") + "\n" + Survivors();
}

// The frames that the menus took, the nodes they built and the windows they opened and closed leave a battle's
// course alone: it depends on its level, lineup, seed and the player's input only.
TEST(BattleCourseTest, WhatTheMenusDidBeforeABattleLeavesItsCourseAlone) {
    const std::string plain = Battle({"a second at home", {"wait 1"}, nullptr});
    EXPECT_NE(plain.find(R"("result":"win")"), std::string::npos) << plain;
    const std::vector<Prelude> preludes = {
        {"three frames more", {"wait 1.05"}, nullptr},
        {"the shop opened and closed", {"tap Home/currencyPlus[0]", "wait 0.5", "tap Shop/buttonBack", "wait 0.5"}},
        {"half a minute more, with 30 nodes built",
         {"wait 37.3"},
         [] {
             for (int i = 0; i < 30; ++i)
                 Node::Create(Format("spare{0}", i));
         }},
    };
    for (const Prelude& prelude : preludes) {
        SCOPED_TRACE(prelude.name);
        EXPECT_EQ(Battle(prelude), plain);
    }
}

} // namespace
} // namespace ostrabay
