/*
 * Checks the bars over troops and houses and the markers for boats out of view. Troop bars are
 * driven by health events sent by hand, so the numbers shown come from the event and not from real
 * fights; house bars follow real damage. Bars are looked up by the troop or house they belong to.
 * Bar timing runs on game time, so the tests advance frames with RunFor and work out how much game
 * time has gone by.
 */
#include "battle/hud/HealthBar.h"

#include "battle/camera/CameraManager.h"
#include "battle/hud/BattleWindow.h"
#include "battle/hud/HealthBarManager.h"
#include "battle/hud/HouseHealthBar.h"
#include "battle/hud/HudFixture.h"
#include "battle/hud/UIListBoatFollower.h"
#include "battle/island/House.h"
#include "battle/island/Island.h"
#include "battle/rating/TimescaleService.h"
#include "data/config/GameConfig.h"
#include "engine/core/Shared.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "state/flow/GameManager.h"
#include "state/progress/Progress.h"
#include "troops/troop/Defender.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {
namespace {

class HealthBarTest : public HudFixture {
protected:
    // The battle must be started before the commander is fetched, since the teams come with it.
    void SetUp() override {
        HudFixture::SetUp();
        StartBattle(BattleInfo::CreateTowerBattle(game->Config()->Levels(), *Progress::data()), 3);
        commander = defense.DefenseTeams()[0]->Commander();
    }
    // Looks through the active bars alone, so a troop whose bar went back to the pool gives null.
    HealthBar* BarOf(const Troop& troop) const {
        for (const Ref<HealthBar>& bar : hud->HealthBars().activeBars())
            if (bar->troop() == &troop)
                return bar.get();
        return nullptr;
    }
    // The search includes hidden nodes, so a bar that is switched off is still found.
    HouseHealthBar* BarOf(const House& house) const {
        for (HouseHealthBar* bar : hud->node().GetComponentsInChildren<HouseHealthBar>(true))
            if (bar->house() == &house)
                return bar;
        return nullptr;
    }
    // Reports a change without touching the commander's real health. The remaining health is fixed
    // at 50 of 100, which is the 0.5 fill that the callers see whatever the amount.
    void Change(float amount, bool critical = false) {
        commander->Event().OnHealthChanged(commander->SelfKey(), 100, 50, 0.5f, amount, critical, false);
    }

    Defender* commander = nullptr;
};

TEST_F(HealthBarTest, EveryChangePopsItsRoundedNumberInItsColour) {
    HealthBar* bar = BarOf(*commander);
    ASSERT_NE(bar, nullptr);
    struct Case {
        float change;
        bool critical;
        const char* text; // Empty: no number.
        uint32_t colour;
        float scale;
    };
    // Halves round to the even number: 12.5 gives 12 and 13.5 gives 14, where rounding halves up
    // would give 13. A change of 0.4 rounds to 0 and pops nothing. A critical hit changes the
    // colour, a critical heal the size.
    for (const Case& each : {Case{-12.5f, false, "12", 0xffffff, 1}, Case{-13.5f, false, "14", 0xffffff, 1},
                             Case{0.4f, false, "", 0, 1}, Case{-20, true, "20", 0xffd54a, 1},
                             Case{10, false, "+10", 0x8fdc5a, 1}, Case{10, true, "+10", 0x8fdc5a, 1.25f}}) {
        Change(each.change, each.critical);
        // The same label serves all the cases in turn, so a colour or size left over from one
        // would show up in the next.
        Label& number = bar->damageText();
        EXPECT_EQ(number.node().activeSelf(), *each.text != 0) << each.change;
        if (*each.text) {
            EXPECT_EQ(number.text(), each.text) << each.change;
            EXPECT_EQ(number.color(), Color::Rgb(each.colour)) << each.change;
            EXPECT_FLOAT_EQ(number.node().localScale().x, each.scale) << each.change;
        }
        EXPECT_FLOAT_EQ(bar->leadingFill().fillAmount(), 0.5f);
    }
}

TEST_F(HealthBarTest, ABarShowsForTwoSecondsOfGameTimeAfterAChangeAndGoesBackToThePoolWithItsTroop) {
    HealthBar* bar = BarOf(*commander);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->node().activeSelf()) << "hidden until the first change";
    // Double speed is a time scale of 1.5. After 1.2 s the bar has had 1.8 s of game time and
    // still shows; after 1.45 s it has had about 2.2 s and is gone.
    Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::DebugX2, true);
    Change(-5);
    RunFor(1.2);
    EXPECT_TRUE(bar->node().activeSelf());
    RunFor(0.25);
    EXPECT_FALSE(bar->node().activeSelf()) << "2 s of game time are 1.33 s at double speed";
    Shared<TimescaleService>().Reset();

    const size_t pooled = hud->HealthBars().pooledCount();
    Kill(*commander);
    EXPECT_EQ(BarOf(*commander), nullptr);
    EXPECT_EQ(hud->HealthBars().pooledCount(), pooled + 1);
}

TEST_F(HealthBarTest, OverACrowdOnlyBarsWithRoomShowAndCommandersAlwaysDo) {
    std::vector<Troop*> troops = defense.Troops();
    ASSERT_GE(troops.size(), 9u);
    // All troops report in the same frame, so their bars run out together and compete for room
    // from the start.
    for (Troop* troop : troops)
        troop->Event().OnHealthChanged(troop->SelfKey(), 100, 60, 0.6f, -4, false, false);
    RunFor(0.5);

    const HealthBar& first = *BarOf(*troops.front());
    const Vec2 room = first.node().GetComponent<RectTransform>()->sizeDelta();
    // A bar is in the way of another where it covers that bar or the number popping over it.
    const float number = first.damageText().node().GetComponent<RectTransform>()->sizeDelta().y;
    // Two boxes of equal size overlap when their positions differ by less than the width across
    // and less than the height up or down. The height is a parameter, since the number above a bar
    // counts in one check below and not in the other.
    const auto overlap = [room](const HealthBar& a, const HealthBar& b, float height) {
        const Vec2 d = a.node().GetComponent<RectTransform>()->anchoredPosition() -
                       b.node().GetComponent<RectTransform>()->anchoredPosition();
        return std::abs(d.x) < room.x && std::abs(d.y) < height;
    };
    std::vector<const HealthBar*> shown, crowded;
    for (const Troop* troop : troops) {
        const HealthBar* bar = BarOf(*troop);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->node().activeSelf());
        if (troop->IsCommander())
            EXPECT_FLOAT_EQ(bar->alpha(), 1) << "a commander's bar shows however crowded";
        (bar->crowded() ? crowded : shown).push_back(bar);
        EXPECT_FLOAT_EQ(bar->alpha(), bar->crowded() ? 0 : 1);
    }
    EXPECT_FALSE(crowded.empty()) << "the soldiers of a team stand closer than a bar's width";
    // A faded bar needs a reason: at least one bar that shows must cover it or the number over it.
    for (const HealthBar* bar : crowded)
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const HealthBar* other) {
            return overlap(*bar, *other, room.y + number);
        })) << "a bar fades only for one in its way";
    // Commanders are left out here because their bars show even where they overlap.
    for (const HealthBar* bar : shown)
        for (const HealthBar* other : shown)
            if (bar != other && !bar->troop()->IsCommander() && !other->troop()->IsCommander())
                EXPECT_FALSE(overlap(*bar, *other, room.y)) << "soldiers' bars that show never pile up";

    // 0.5 + 1.25 = 1.75 s after the change, halfway through the fade from 1.5 s to 2 s, so the
    // alpha is about one half.
    RunFor(1.25);
    for (const HealthBar* bar : shown)
        EXPECT_NEAR(bar->alpha(), 0.5f, 0.05f) << "a bar fades out over its last half second";
}

TEST_F(HealthBarTest, CommandersInOneCrowdStandTheirBarsOneAboveAnother) {
    std::vector<const HealthBar*> bars;
    for (const auto& team : defense.DefenseTeams()) {
        Troop& leader = *team->Commander();
        // Puts all the commanders on one spot, where their bars would cover each other if nothing
        // moved them apart.
        leader.unitNode().SetPosition(commander->unitNode().position());
        leader.Event().OnHealthChanged(leader.SelfKey(), 100, 60, 0.6f, -4, false, false);
        bars.push_back(BarOf(leader));
    }
    ASSERT_EQ(bars.size(), 3u);
    RunFor(0.1);
    const Vec2 room = bars.front()->node().GetComponent<RectTransform>()->sizeDelta();
    std::vector<float> heights;
    for (const HealthBar* bar : bars) {
        EXPECT_FALSE(bar->crowded());
        heights.push_back(bar->node().GetComponent<RectTransform>()->anchoredPosition().y);
    }
    const float number = bars.front()->damageText().node().RequireComponent<RectTransform>().sizeDelta().y;
    // Which team's bar ends up on top isn't fixed, so the heights are sorted and neighbours
    // compared.
    std::sort(heights.begin(), heights.end());
    for (size_t i = 1; i < heights.size(); ++i)
        EXPECT_GT(heights[i] - heights[i - 1], room.y + number / 2)
            << "each stands clear of the bar below and its number";
}

TEST_F(HealthBarTest, AHouseBarTurnsLowUnderThreePointsAndGoesSoonAfterTheHouseFalls) {
    House& house = *built.island->MainHouse();
    HouseHealthBar* bar = BarOf(house);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->node().activeSelf()) << "a house's bar shows from the start";
    // Leaves exactly 3 points, the edge case: the bar turns low under three, not at three.
    house.OnAttacked(house.MaxHealth() - 3);
    EXPECT_EQ(bar->leadingFill().sprite().key(), "kit/bar_fill_green") << "3.0 is not low";
    house.OnAttacked(0.6f);
    EXPECT_EQ(bar->leadingFill().sprite().key(), "kit/bar_fill_red") << "2.4 is";
    // More than the 2.4 points left, so the house falls. Its bar must last at least another 0.5 s
    // and be gone after 1 s.
    house.OnAttacked(10);
    RunFor(0.5);
    EXPECT_TRUE(bar->node().activeSelf());
    RunFor(0.5);
    EXPECT_FALSE(bar->node().activeSelf());
}

TEST_F(HealthBarTest, ABoatMarkerShowsOnlyForABoatOutOfViewAndNoneStaysWhenNoCrewIsLeft) {
    const Camera& camera = *cameras->MainCamera();
    const Vec2 panel(1080, 1920);
    // Screen pixels times two give panel units, so the middle of the 540 pixel screen, 270, lands
    // at 540 on the panel.
    const float toPanel = 2; // 540 pixels across
    const Vec3 middle = built.island->cameraAdjust()._center;
    const BoatFollowerData inView = UIListBoatFollower::GetBoatPosition(middle, camera, toPanel, panel);
    EXPECT_FALSE(inView.IsActive);
    EXPECT_NEAR(inView.Position.x, 540, 1);

    // A point 200 pixels left of the screen would be at -400 on the panel; the marker is held at 0
    // instead.
    const Vec3 farLeft = camera.ScreenToWorldPoint(Vec3(-200, 480, 50));
    const BoatFollowerData out = UIListBoatFollower::GetBoatPosition(farLeft, camera, toPanel, panel);
    EXPECT_TRUE(out.IsActive);
    EXPECT_FLOAT_EQ(out.Position.x, 0) << "held on the panel's edge";

    auto& markers = *hud->node().FindDescendant("boatFollowers")->GetComponent<UIListBoatFollower>();
    // The markers are first given a boat out of view by hand. Without that, the check after the
    // step could pass on markers that had never been lit.
    for (BoatFollower* marker : markers.node().GetComponentsInChildren<BoatFollower>(true))
        marker->SetData(&out, panel / 2.f);
    Step();
    for (BoatFollower* marker : markers.node().GetComponentsInChildren<BoatFollower>(true))
        EXPECT_FALSE(marker->node().FindDescendant("go")->activeSelf()) << "no raider crew is left";
}

} // namespace
} // namespace ostrabay
