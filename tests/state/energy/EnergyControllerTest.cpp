#include "state/energy/EnergyController.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

constexpr int64_t Period = 360;

// Energy on a clock that the test sets.
class TestEnergy : public EnergyController {
public:
    int64_t now = 1'000'000;

protected:
    int64_t Now() const override { return now; }
};

class EnergyControllerTest : public EngineTest {
protected:
    TestEnergy& energy = Scene::Create("energy").AddComponent<TestEnergy>();
};

TEST_F(EnergyControllerTest, AFreshSaveStartsFullOnTheFirstTickAfterTheCall) {
    energy.SetData(Period, 30);
    EXPECT_EQ(energy.Energy(), 0) << "the first beat belongs to the next frame";
    Step();
    EXPECT_EQ(energy.Energy(), 30);
    EXPECT_EQ(energy.TimeCooldown(), energy.now);
    EXPECT_FALSE(energy.isTicking());
}

TEST_F(EnergyControllerTest, WholePeriodsSinceTheAnchorAddPointsAndTheCountdownFollowsTheAnchor) {
    energy.SetEnergy(20);
    energy.SetTimeCooldown(energy.now - 1000);
    energy.SetData(Period, 30);
    Step();
    // 1000 s hold two whole periods; the 280 s left over count toward the next point.
    EXPECT_EQ(energy.Energy(), 22);
    EXPECT_EQ(energy.TimeCooldown(), energy.now - 280);
    EXPECT_FLOAT_EQ(energy.time(), 80);

    // The countdown reaches its end exactly when the point is due, and that point is added.
    for (int second = 0; second < 80; ++second) {
        ++energy.now;
        RunFor(1);
    }
    EXPECT_EQ(energy.Energy(), 23);
    EXPECT_FLOAT_EQ(energy.time(), Period);
    ++energy.now;
    RunFor(1);
    EXPECT_FLOAT_EQ(energy.time(), Period - 1);
    EXPECT_EQ(energy.Energy(), 23);
}

TEST_F(EnergyControllerTest, AtTheCapTheTickStopsAndTheAnchorWaits) {
    energy.SetEnergy(35); // bought above the cap
    energy.SetTimeCooldown(energy.now);
    energy.SetData(Period, 30);
    Step();
    EXPECT_FALSE(energy.isTicking());
    EXPECT_EQ(energy.Energy(), 35);

    // Time spent full still counts once energy drops below the cap.
    energy.now += 3 * Period;
    energy.SetEnergy(25);
    energy.UpdateUIStamina();
    Step();
    EXPECT_EQ(energy.Energy(), 28);
    EXPECT_TRUE(energy.isTicking());
}

} // namespace
} // namespace ostrabay
