// The game started on content with one mistake in it, of each kind a designer may make: it stops in order and shows
// what broke, where, instead of crashing or waiting on a dark screen.
#include "app/Game.h"
#include "engine/core/Application.h"
#include "engine/core/Content.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"
#include "ui/fault/FaultScreen.h"

namespace ostrabay {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct Mistake {
    std::string file;
    std::string written; // What the shipped file says; the first time it stands there is changed.
    std::string mistaken;
    std::string message; // How the stop begins.
};

struct BrokenContentTest : EngineTest {
    void Plant(const Mistake& mistake) {
        std::string text = Content::Read(mistake.file);
        const size_t at = text.find(mistake.written);
        ASSERT_NE(at, std::string::npos) << mistake.file << " no longer says " << mistake.written;
        Content::Put(mistake.file, text.replace(at, mistake.written.size(), mistake.mistaken));
    }

    // Every text on screen once the game has had its time to start.
    static std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (Node* scene : Scene::all())
            for (const Label* label : scene->GetComponentsInChildren<Label>())
                texts.push_back(label->text());
        return texts;
    }
};

TEST_F(BrokenContentTest, EachMistakeStopsTheGameWithItsPlaceOnScreen) {
    const Mistake mistakes[] = {
        {"config/Common.json", "\"BowC\",", "\"BowC\"", "config/Common.json:5: "},
        {"config/CampaignConfig.json", "\"difficulty\": \"Easy\"", "\"difficulty\": \"Eazy\"",
         "config/CampaignConfig.json:8: chapters[0].easyLevel[0].difficulty: \"Eazy\" is not a valid"},
        {"ui/windows/BuyEnergy.xml", "<text style=\"body\"", "<txet style=\"body\"",
         "ui/windows/BuyEnergy.xml:4: unknown element <txet>"},
        {"ui/windows/BuyEnergy.xml", "<text style=\"body\"", "<text stlye=\"body\"",
         "ui/windows/BuyEnergy.xml:4: <text> has no attribute stlye"},
        {"ui/windows/BuyEnergy.xml", "kit/panel_inset", "kit/panel_insert",
         "ui/windows/BuyEnergy.xml:7: sprite=\"kit/panel_insert\" is not a valid Sprite"},
        {"ui/windows/BuyEnergy.xml", "<row gap=\"32\" controlWidth=\"false\">",
         "<row gap=\"32\" controlWidth=\"false\"><rect>", "ui/windows/BuyEnergy.xml:5: <rect> is never closed"},
        {"ui/windows/BuyEnergy.xml", "<button id=\"buttonBuyAds\"", "<buton id=\"buttonBuyAds\"",
         "ui/windows/BuyEnergy.xml:17: unknown element <buton>"},
        {"ui/windows/BuyEnergy.xml", "<popup title", "<popover title",
         "ui/windows/BuyEnergy.xml:36: </popup> does not close <popover> of line 3"},
        {"ui/Text.kit.xml", "lineSpacing=\"1.1\"/>", "lineSpacing=\"1.1\">",
         "ui/Text.kit.xml:6: <style> is never closed"},
        {"ui/UISetting.json", "\"ui/windows/BuyEnergy\"", "\"ui/windows/BuyEnergyy\"", "ui/UISetting.json:"},
        {"ui/Splash.xml", "<image anchor=\"fill\"", "<imag anchor=\"fill\"", "ui/Splash.xml:3: unknown element <imag>"},
        {"ui/Game.xml", "PoolManager", "PoolMaster", "ui/Game.xml:5: unknown component PoolMaster"},
        {"tables/troops/soldier_stat.csv", "SwordB,0.3,36.8,", "SwordB,0.3,36.8x,",
         "tables/troops/soldier_stat.csv:3: column \"ATK\": \"36.8x\" is not a number"},
        {"tables/troops/soldier_stat.csv", "SwordB,0.3,36.8,0,357,", "SwordB,0.3,36.8,0357,",
         "tables/troops/soldier_stat.csv:3: column \"RagePoint\": the row ends before this column"},
    };
    for (const Mistake& mistake : mistakes) {
        SCOPED_TRACE(mistake.message);
        RestartEngine();
        Plant(mistake);
        Game::Start();
        RunFor(8);
        const ContentError* stop = Application::stoppedBy();
        ASSERT_NE(stop, nullptr);
        EXPECT_THAT(stop->what(), StartsWith(mistake.message));
        // The game is gone; the one screen left says which file broke, where and how.
        ASSERT_EQ(Scene::all().size(), 1u);
        ASSERT_EQ(Scene::persistent().childCount(), 1);
        EXPECT_NE(Scene::persistent().child(0).GetComponent<FaultScreen>(), nullptr);
        EXPECT_THAT(Shown(), testing::IsSupersetOf({FaultScreen::Place(*stop), stop->problem}));
        EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("the game stops: " + mistake.message)));
    }
}

} // namespace
} // namespace ostrabay
