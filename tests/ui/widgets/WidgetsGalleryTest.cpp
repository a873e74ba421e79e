/*
 * Draws one page of widgets on every supported screen and checks that it stays readable. The
 * constructor first replaces the services that the widgets ask for icons and quantities, so no
 * game data is needed. For each screen the page is then built, filled with sample values by Fill,
 * given time to run, checked and captured.
 */
#include "engine/host/OffscreenDisplay.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/Label.h"
#include "support/ScreenCheck.h"
#include "ui/UIServices.h"
#include "ui/badges/NotiRules.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/items/UIBaseItem.h"
#include "ui/items/UISpentItem.h"
#include "ui/toast/UINotificationChangeStat.h"
#include "ui/widgets/UIButtonClaim.h"
#include "ui/widgets/UIButtonMainMenu.h"

#include <cstdlib>
#include <map>

namespace ostrabay {
namespace {

// The widgets drawn with their own code filling them, on the screens that the game must hold. With
// OSTRABAY_GALLERY_DIR set, the frames are kept there as PNGs to be looked at.
struct WidgetsGalleryTest : CanvasFixture {
    WidgetsGalleryTest() {
        UIServices& services = Shared<UIServices>();
        // A type that the table does not list gets the gift icon, so the lookup has a sprite name
        // for every item.
        services.getIcon = [](const BaseItem& item) {
            static const std::map<RewardID, std::string> icons = {
                {RewardID::Energy, "icons/energy"}, {RewardID::Gem, "icons/gem"},
                {RewardID::Coin, "icons/coin"},     {RewardID::Gear, "icons/sword"},
                {RewardID::Item, "icons/potion"},   {RewardID::GachaKey, "icons/key"}};
            const auto found = icons.find(item.Type);
            return Sprite::Find(found == icons.end() ? "icons/gift" : found->second);
        };
        // These amounts play against the prices set in Fill: 12500 coins fall short of the price
        // of 20000, while 320 gems cover the price of 100, so the page holds one cost out of reach
        // and one within it.
        services.getQuantity = [](const BaseItem& item) -> int64_t {
            return item.Type == RewardID::Coin ? 12500 : item.Type == RewardID::Gem ? 320 : 18;
        };
        // The rule ignores its argument and holds at all times, so the Email badge has a reason to
        // show.
        NotiRules::Register(NotiType::Email, [](int) { return true; });
    }

    // Widgets are picked by their order in the page, so the template has to hold at least three
    // item slots, two costs and two claim buttons, besides one countdown and one stat notice.
    void Fill(Node& page) {
        const std::vector<BaseItem> rewards = {BaseItem(RewardID::Coin, 1250), BaseItem(RewardID::Gem, 30),
                                               BaseItem(RewardID::Gear, 1, 74103, 3), BaseItem(RewardID::Item, 3)};
        const auto slots = page.GetComponentsInChildren<UIBaseItem>();
        // The first four slots take the rewards and any further slot is given nullopt, which puts
        // empty slots on the page as well.
        for (size_t index = 0; index < slots.size(); ++index)
            slots[index]->SetData(index < rewards.size() ? std::optional(rewards[index]) : std::nullopt);
        slots[1]->SetStateReward(false, true);
        slots[2]->SetSelect(true);
        const auto costs = page.GetComponentsInChildren<UISpentItem>();
        costs[0]->SetData(BaseItem(RewardID::Coin, 20000));
        costs[1]->SetData(BaseItem(RewardID::Gem, 100));
        page.GetComponentInChildren<UITimeRemain>()->SetTimeRemain(8045, TimeRemainFormatType::SS, false);
        std::vector<float> before(14, 0), after(14, 0);
        // Only entries 1 and 2 change, by 30 and by 100; the other twelve are 0 on both sides.
        before[1] = 120, after[1] = 150, before[2] = 900, after[2] = 1000;
        page.GetComponentInChildren<UINotificationChangeStat>()->SetData(1200, 35, before, after);
        const auto tabs = page.GetComponentsInChildren<UIButtonMainMenu>();
        for (size_t index = 0; index < tabs.size(); ++index)
            tabs[index]->SetActiveButton(index == 1);
        const auto claims = page.GetComponentsInChildren<UIButtonClaim>();
        claims[0]->SetActiveButton(true);
        claims[1]->SetActiveButton(false);
    }
};

TEST_F(WidgetsGalleryTest, DrawsReadablyOnEveryScreen) {
    for (const ScreenSize screen : SupportedScreens) {
        // The window takes its size before the canvas is built, so the page is laid out for this
        // screen from its first frame.
        Shared<Screen>().FitWindow(screen.width, screen.height);
        Node& canvas = BuildCanvas("");
        Node& page = Instantiate("ui/gallery/Widgets", &canvas);
        Step();
        Fill(page);
        RunFor(0.5);

        const std::string name = fmt::format("Widgets_{}x{}", screen.width, screen.height);
        ExpectReadable(canvas, name);
        CaptureScreen(name);
        // The old canvas is destroyed and a frame is run before the next size is set, so that two
        // pages do not stand on the screen together.
        canvas.Destroy();
        Step();
    }
}

} // namespace
} // namespace ostrabay
