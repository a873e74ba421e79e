/*
 * Turns reasons for a changed game speed on and off and reads the result from the global
 * Time::timeScale. The scale is the product of the factors of the reasons that are on, so a pause,
 * with factor 0, outweighs the others.
 */
#include "battle/rating/TimescaleService.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace ostrabay {
namespace {

using Affect = TimescaleService::AffectID;

class TimescaleServiceTest : public EngineTest {
protected:
    TimescaleService service;
};

TEST_F(TimescaleServiceTest, ScaleIsTheProductOfTheActiveReasons) {
    struct Case {
        std::vector<Affect> on;
        float scale;
    };
    // DebugX2 has a factor of 1.5, not 2. Together with TroopSelect at 0.1 it gives 0.15.
    const std::vector<Case> cases = {
        {{}, 1.f},
        {{Affect::TroopSelect}, 0.1f},
        {{Affect::DebugX2}, 1.5f},
        {{Affect::DebugX2, Affect::TroopSelect}, 0.1f * 1.5f},
        {{Affect::Pause, Affect::DebugX2, Affect::TroopSelect}, 0.f},
    };
    for (const Case& c : cases) {
        service.Reset();
        for (Affect affect : c.on)
            service.TurnAffect(affect, true);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.scale) << c.on.size() << " reasons";
    }
}

TEST_F(TimescaleServiceTest, ReasonsAreFlagsAndPauseHoldsUntilItGoesOff) {
    service.TurnAffect(Affect::TroopSelect, true);
    // Turned on twice but off only once: a counter would still hold the reason, a flag does not.
    service.TurnAffect(Affect::TroopSelect, true);
    service.TurnAffect(Affect::TroopSelect, false);
    EXPECT_FALSE(service.IsAffectOn(Affect::TroopSelect));
    EXPECT_EQ(Time::timeScale(), 1.f);

    service.TurnAffect(Affect::TroopSelect, true);
    service.TurnAffect(Affect::Pause, true);
    // Under the pause this must not bring the speed back, as 1 times 0 is still 0.
    service.TurnAffect(Affect::TroopSelect, false);
    EXPECT_EQ(Time::timeScale(), 0.f);
    service.TurnAffect(Affect::Pause, false);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(TimescaleServiceTest, ResetAfterABattleRunsTheClockAtNormalSpeed) {
    service.TurnAffect(Affect::DebugX2, true);
    service.TurnAffect(Affect::Pause, true);
    service.Reset();
    EXPECT_FALSE(service.IsAffectOn(Affect::DebugX2));
    EXPECT_EQ(Time::timeScale(), 1.f);
}

} // namespace
} // namespace ostrabay
