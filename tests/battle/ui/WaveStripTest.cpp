/*
 * Checks the battle wave strip and the wave list by building canvases, feeding the widgets a
 * made-up wave plan and reading back what the nodes show. The strip tests call OnShow with a plan,
 * step it on with OnNextWave, then run the canvas for a second before comparing positions. Wave
 * arguments are zero-based, while marker numbers and the "3/8" style texts are one-based. The last
 * test fills a whole gallery page on several screen sizes, checks that it is readable and captures
 * it.
 */
#include "battle/ui/cards/UIBattleCommander.h"
#include "battle/ui/waves/BattleWaveUI.h"
#include "battle/ui/waves/BattleWavesUI.h"
#include "battle/ui/waves/UIBaseWave.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/ScreenCheck.h"

#include <fmt/format.h>

#include <map>
#include <vector>

namespace ostrabay {
namespace {

constexpr AttackerID Raider = AttackerID::S1_MilitiaA;
constexpr AttackerID Boss = AttackerID::B1_DualWielderA;

// A plan of waves of one boat each; the waves named in `bosses` bring a boss.
WavesConfigV2 Plan(int count, std::vector<int> bosses = {}) {
    // A single default lane is shared by the boats of the plan, since these tests look at the
    // markers and not at the boats' routes.
    const std::vector<BoatPathConfig> lanes{BoatPathConfig{}};
    std::vector<WaveConfigV2> waves;
    for (int i = 0; i < count; ++i) {
        // Entries in `bosses` are zero-based indexes: {2, 5} puts bosses in the third and sixth
        // waves. An index at or beyond `count` matches no wave and is ignored.
        const bool boss = std::ranges::find(bosses, i) != bosses.end();
        waves.emplace_back(std::vector<WaveBoatConfigV2>{
            WaveBoatConfigV2(Raider, 3, 0, 1, 0, lanes),
            WaveBoatConfigV2(boss ? Boss : Raider, 1, 2, 1, 0, lanes),
        });
    }
    return WavesConfigV2(std::move(waves));
}

class WaveStripTest : public CanvasFixture {
protected:
    WaveStripTest()
        : root(BuildCanvas("<waveStrip id='strip'/>")), strip(*root.GetComponentInChildren<BattleWavesUI>()) {
        Step();
    }

    // A snapshot of one marker's node, copied out as plain values, so it does not follow later
    // movement. Call Markers() again after running more frames.
    struct Marker {
        bool shown;
        float x, scale, alpha;
        std::string number;
        std::string icon;
    };
    // The markers in view, by wave number.
    std::map<int, Marker> Markers() {
        // The key is the story index plus one, so index 0 is found under 1. Hidden markers are
        // entered too, with `shown` false. If two items had the same index, the later one would
        // replace the earlier. Reading a number that has no marker through [] adds a zeroed entry.
        std::map<int, Marker> shown;
        for (BattleWaveUI* item : root.GetComponentsInChildren<BattleWaveUI>(true)) {
            const Node& node = item->node();
            const Node& icon = *node.FindDescendant("markerIcon");
            shown[item->StoryWaveIndex() + 1] = {
                node.activeSelf(),
                node.RequireComponent<RectTransform>().anchoredPosition().x,
                node.localScale().x,
                node.RequireComponent<CanvasGroup>().alpha(),
                node.FindDescendant("markerNumber")->RequireComponent<Label>().text(),
                icon.RequireComponent<Image>().sprite().key(),
            };
        }
        return shown;
    }
    bool BossShown() const { return root.FindDescendant("nextBoss")->activeSelf(); }
    std::string BossText() const { return root.FindDescendant("nextBossText")->RequireComponent<Label>().text(); }

    // The order of these two references matters: members are initialised as declared, and `strip`
    // is looked up inside `root`.
    Node& root;
    BattleWavesUI& strip;
};

TEST_F(WaveStripTest, TheFirstWaveComesToTheCentreAndTheNextWaitsDimmedAtItsRight) {
    strip.OnShow(Plan(2));
    strip.OnNextWave(0);
    // The float comparisons below want the end position, so the slide has to be over before the
    // markers are read.
    RunFor(1);
    std::map<int, Marker> markers = Markers();
    // Anchors run from left to right along the row: slot 1 is left of the centre, slot 2 is the
    // centre and slot 3 is right of it.
    const Vec2 centre = strip.WaveUIAnchors()[2];
    const Vec2 right = strip.WaveUIAnchors()[3];
    EXPECT_TRUE(markers[1].shown);
    EXPECT_FLOAT_EQ(markers[1].x, centre.x);
    EXPECT_FLOAT_EQ(markers[1].scale, 1);
    EXPECT_FLOAT_EQ(markers[1].alpha, 1);
    EXPECT_EQ(markers[1].number, "1");
    EXPECT_TRUE(markers[2].shown);
    EXPECT_FLOAT_EQ(markers[2].x, right.x);
    EXPECT_FLOAT_EQ(markers[2].scale, 0.75f);
    EXPECT_FLOAT_EQ(markers[2].alpha, 0.75f);
    // Waves beyond the plan have no marker.
    for (const auto& [number, marker] : markers)
        if (number > 2)
            EXPECT_FALSE(marker.shown) << number;
    // The last wave has no arrow on to a next one.
    for (BattleWaveUI* item : root.GetComponentsInChildren<BattleWaveUI>(true))
        if (item->node().activeSelf())
            EXPECT_EQ(item->node().FindDescendant("markerArrow")->activeSelf(), item->StoryWaveIndex() == 0);
}

TEST_F(WaveStripTest, EachWaveSlidesTheRowOnAndPassedWavesShowAFlag) {
    strip.OnShow(Plan(12));
    // Eight calls follow one another with no frame between them, so a new move is asked for before
    // the last one has run. The row must still settle as if it had gone step by step, with index
    // 7, which is marker 8, in the centre.
    for (int wave = 0; wave <= 7; ++wave)
        strip.OnNextWave(wave);
    RunFor(1);
    std::map<int, Marker> markers = Markers();
    const std::vector<Vec2>& slots = strip.WaveUIAnchors();
    // Wave 8 in the centre, its neighbours beside it, the markers beyond them faded out.
    EXPECT_FLOAT_EQ(markers[8].x, slots[2].x);
    EXPECT_FLOAT_EQ(markers[7].x, slots[1].x);
    EXPECT_FLOAT_EQ(markers[9].x, slots[3].x);
    EXPECT_FLOAT_EQ(markers[7].alpha, 0.75f);
    EXPECT_FLOAT_EQ(markers[9].alpha, 0.75f);
    EXPECT_FLOAT_EQ(markers[6].alpha, 0);
    EXPECT_FLOAT_EQ(markers[10].alpha, 0);
    EXPECT_EQ(markers[7].icon, "icons/flag");
    EXPECT_EQ(markers[8].icon, "icons/swords");
    EXPECT_EQ(markers[9].icon, "icons/swords");

    // The same wave again changes nothing.
    strip.OnNextWave(7);
    // Running on after the repeated call would expose a second slide, which the position alone
    // would not show straight away.
    RunFor(1);
    EXPECT_FLOAT_EQ(Markers()[8].x, slots[2].x);
    EXPECT_EQ(strip.CurrentWaveIndex(), 7);
}

TEST_F(WaveStripTest, AMarkerMovesInRealTimeAndStaysPutWhileThePauseHoldsTheGame) {
    strip.OnShow(Plan(4));
    strip.OnNextWave(0);
    RunFor(1);
    // With the time scale at 0, scaled time stands still, so marker 2 can reach the centre only if
    // its slide runs on unscaled time.
    Time::SetTimeScale(0);
    strip.OnNextWave(1);
    RunFor(1);
    // The scale is set through a static call and not on this canvas, so it is put back once the
    // slide has run.
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(Markers()[2].x, strip.WaveUIAnchors()[2].x);
}

TEST_F(WaveStripTest, TheBossNoticeNamesTheFirstBossAtLeastTwoWavesAhead) {
    strip.OnShow(Plan(8, {2, 5}));
    // The notice is already up after OnShow, before the first OnNextWave. The boss at index 2 of
    // eight waves reads as 3/8.
    EXPECT_TRUE(BossShown());
    EXPECT_EQ(BossText(), "3/8");
    // Announced two waves ahead; once it is the next wave its marker is in view.
    const std::vector<std::string> notices{"3/8", "6/8", "6/8", "6/8", ""};
    // Traced with bosses at 2 and 5: wave 0 shows index 2, exactly two ahead. At wave 1 that boss
    // is only one ahead, so the notice moves on to index 5 and keeps it through wave 3. At wave 4
    // index 5 comes next and no later boss is left, so the notice hides.
    for (int wave = 0; wave < static_cast<int>(notices.size()); ++wave) {
        strip.OnNextWave(wave);
        EXPECT_EQ(BossShown(), !notices[wave].empty()) << wave;
        if (BossShown())
            EXPECT_EQ(BossText(), notices[wave]) << wave;
    }
    // The boss's own marker shows its portrait.
    RunFor(1);
    // The loop ended on wave 4, so marker 6 is the next wave. The notice is hidden by now, yet its
    // icon still holds the portrait of the last boss it announced.
    EXPECT_EQ(Markers()[6].icon, "AtlasCommander/B1_DualWielderA");
    EXPECT_EQ(root.FindDescendant("nextBossIcon")->RequireComponent<Image>().sprite().key(),
              "AtlasCommander/B1_DualWielderA");
}

// Adds no set-up of its own, because each test here builds a different canvas.
class WaveListTest : public CanvasFixture {};

TEST_F(WaveListTest, MarkersShowTheirWaveAgainstTheCurrentOne) {
    Node& root = BuildCanvas("<waveListMarker id='plain'/><waveListBoss id='boss'/>");
    Step();
    auto& plain = *root.FindDescendant("plain")->GetComponent<UIWaveItem>();
    auto& boss = *root.FindDescendant("boss")->GetComponent<UIWaveBoss>();
    // These helpers search from the root, which works with both widgets on one canvas because the
    // plain marker's ids and the boss marker's ids differ. An id must exist, since the result is
    // dereferenced at once.
    const auto text = [&](const char* id) { return root.FindDescendant(id)->RequireComponent<Label>().text(); };
    const auto shown = [&](const char* id) { return root.FindDescendant(id)->activeSelf(); };
    const auto size = [&](const char* id) {
        return root.FindDescendant(id)->RequireComponent<RectTransform>().sizeDelta().x;
    };
    const std::vector<int> waves{0, 3, 4, 9};

    // The arguments are a position in `waves`, the list, the current wave and the total. Position
    // 1 holds wave 3, which is behind current wave 4: it reads "4", carries the flag and has the
    // smaller badge. Position 2 is the current wave itself, with swords and the larger badge.
    plain.SetData(1, waves, 4, 10);
    EXPECT_EQ(text("waveListNumber"), "4");
    EXPECT_EQ(root.FindDescendant("waveListIcon")->RequireComponent<Image>().sprite().key(), "icons/flag");
    EXPECT_TRUE(shown("waveListLink"));
    EXPECT_FLOAT_EQ(size("waveListBadge"), 110);
    plain.SetData(2, waves, 4, 10);
    EXPECT_EQ(root.FindDescendant("waveListIcon")->RequireComponent<Image>().sprite().key(), "icons/swords");
    EXPECT_FLOAT_EQ(size("waveListBadge"), 150);
    plain.SetData(0, waves, 4, 10);
    EXPECT_FALSE(shown("waveListLink"));

    // Right after the boss's last two waves it shows the link; further off, the gap.
    boss.SetData(3, waves, 4, 10);
    EXPECT_EQ(text("waveBossCount"), "5/10");
    EXPECT_FALSE(shown("waveBossLink"));
    EXPECT_TRUE(shown("waveBossGap"));
    // Here the wave before the boss is 8 and the boss is 9, so they touch. In the case above, 4
    // and 9 leave waves between them.
    boss.SetData(2, {0, 8, 9}, 9, 10);
    EXPECT_TRUE(shown("waveBossLink"));
    EXPECT_FALSE(shown("waveBossGap"));

    // The first index has no wave before it.
    boss.SetData(0, waves, 4, 10);
    // A bad position must be reported as exactly one logged error, and the call must still return.
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

// The widgets filled by their own code, on the screens that the game must hold. With OSTRABAY_GALLERY_DIR set, the
// frames are kept there.
TEST_F(WaveListTest, TheBattleWidgetsDrawReadablyOnEveryScreen) {
    for (const ScreenSize screen : SupportedScreens) {
        Shared<Screen>().FitWindow(screen.width, screen.height);
        Node& canvas = BuildCanvas("");
        Node& page = Instantiate("ui/gallery/BattleWidgets", &canvas);
        Step();
        page.GetComponentInChildren<BattleWavesUI>()->OnShow(Plan(10, {4, 9}));
        page.GetComponentInChildren<BattleWavesUI>()->OnNextWave(0);
        page.GetComponentInChildren<BattleWavesUI>()->OnNextWave(1);
        const std::vector<int> waves{1, 2, 3, 9};
        const auto markers = page.GetComponentsInChildren<UIWaveItem>();
        // The number of markers comes from the page and `i` indexes `waves`, so the list needs an
        // entry for each plain marker. With current wave 2 the entries 1, 2 and 3 give a passed, a
        // current and a coming wave.
        for (size_t i = 0; i < markers.size(); ++i)
            markers[i]->SetData(static_cast<int>(i), waves, 2, 10);
        page.GetComponentInChildren<UIWaveBoss>()->SetData(3, waves, 2, 10);
        // The page must hold at least three cards. They are given contrasting states: selected
        // with full rage, down to 40 of 100 health with partial rage, and at zero health. The
        // ratio is passed beside the raw values and has to agree with them, as 0.4 does with 40 of
        // 100.
        const auto cards = page.GetComponentsInChildren<UIBattleCommander>();
        cards[0]->Select(true);
        cards[0]->OnRagePointChanged(100, 100, 1);
        cards[1]->OnHealthChanged(100, 40, 0.4f, -10, false, false);
        cards[1]->OnRagePointChanged(100, 30, 0.3f);
        cards[2]->OnHealthChanged(100, 0, 0, -10, false, false);
        RunFor(1);

        // The size is part of the name, so captures from different screens do not overwrite one
        // another.
        const std::string name = fmt::format("BattleWidgets_{}x{}", screen.width, screen.height);
        ExpectReadable(canvas, name);
        CaptureScreen(name);
        // The page is removed and a frame stepped before the next size, so that one screen's
        // widgets do not appear in the next capture.
        canvas.Destroy();
        Step();
    }
}

} // namespace
} // namespace ostrabay
