// The packs over the whole game and its content: a window that sells an offer of the moment shows nothing to buy when
// nothing is on offer, and the monthly pack's standing bonuses.
#include "shop/packs/PackWindows.h"
#include "data/config/GameConfig.h"
#include "data/shop/PackConfigs.h"
#include "data/shop/ShopConfig.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "fixtures/HomeGameTest.h"
#include "home/idle/IdleRewardController.h"
#include "home/menu/ButtonMainMenu.h"
#include "services/analytics/FirebaseService.h"
#include "shop/controller/ShopController.h"
#include "state/energy/EnergyCap.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ShopProgress.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"

#include <fstream>

namespace ostrabay {
namespace {

using PackWindowsTest = HomeGameTest;

// The test puts no offer out before it asks for either window. The request must still build the
// window, since the checks read its object; it then has to close by itself within three frames and
// leave Home on top.
TEST_F(PackWindowsTest, AnOfferWindowOpenedWithNothingOnOfferClosesAtOnce) {
    UIManager* ui = Shortcut::UI();
    for (const WindowID window : {WindowID::UserJourneyPack, WindowID::SaleRemoveAds}) {
        ui->RequestOpenWindow(window);
        Step(3);
        const Window* shown = ui->GetWindow(window);
        // The assertion ends the test on a null window, because the next line reads through the
        // pointer.
        ASSERT_TRUE(shown) << EnumName(window);
        EXPECT_FALSE(shown->IsOpen()) << EnumName(window) << " stays open with nothing to sell";
        EXPECT_EQ(ui->GetTopWindowID(), WindowID::Home) << EnumName(window);
    }
}

// Each tap is judged by the last line of the report file, so a button that sends the right text
// and then another report fails.
TEST_F(PackWindowsTest, EachOffersButtonReportsItsTapByTheNameOfItsOwnReport) {
    Shortcut::Firebase()->SetIsDebug(false);
    // Each call opens the file anew and reads it to the end, so lines added since the last call
    // are seen. It returns a copy, and a file that does not exist yet gives an empty string.
    const auto lastReport = [&] {
        std::ifstream stream(dataDirectory.path() / "reports.jsonl");
        std::string line;
        for (std::string next; std::getline(stream, next);)
            line = next;
        return line;
    };
    // A case pairs a button's node id with a piece of the expected line. The product_show pieces
    // end with the closing brace of the parameters, so a parameter added after remaining_time
    // fails; the button_click pieces leave the brace out and allow more to follow.
    const std::pair<const char*, std::string> cases[] = {
        {"buttonStarterPack", R"("name":"product_show","parameters":{"product_show_type":"click_open",)"
                              R"("product_id":"starter_pack_1","remaining_time":"-1"})"},
        {"buttonPrivilegePack", R"("name":"product_show","parameters":{"product_show_type":"click_open",)"
                                R"("product_id":"privilege_pack","remaining_time":"-1"})"},
        {"buttonJourneyPack",
         R"("name":"button_click","parameters":{"category":"main_menu","name":"user_journey_pack")"},
        {"buttonSaleRemoveAds", R"("name":"button_click","parameters":{"category":"main_menu","name":"remove_ads")"},
        // The loop offer's button tells nothing.
        {"buttonLoopOffer", ""},
    };
    Node& home = Shortcut::UI()->GetWindow(WindowID::Home)->node();
    for (const auto& [id, report] : cases) {
        // Read before the tap, for the case that expects no report: there the last line must stay
        // the same.
        const std::string before = lastReport();
        home.FindDescendant(id)->RequireComponent<ButtonMainMenu>().OnClickButton();
        Step();
        if (report.empty())
            EXPECT_EQ(lastReport(), before) << id;
        else
            EXPECT_THAT(lastReport(), testing::HasSubstr(report)) << id;
        // Whatever the tap left on top is asked to hide, with three frames to do so, so that
        // windows do not pile up from case to case.
        Shortcut::UI()->RequestHideWindow(Shortcut::UI()->GetTopWindowID());
        Step(3);
    }
}

TEST_F(PackWindowsTest, ThePrivilegeWindowFollowsAClaimMadeWhileItIsOpen) {
    UIManager* ui = Shortcut::UI();
    ui->RequestOpenWindow(WindowID::PrivilegePack);
    Step();
    Node& window = ui->GetWindow(WindowID::PrivilegePack)->node();
    // The button is looked up on each call, so both checks read its present state.
    const auto claimable = [&] {
        return window.FindDescendant("privLoginClaim")->GetComponent<Button>()->interactable();
    };
    ASSERT_TRUE(claimable());
    // The claim goes through the controller and not through the window's button, so the window has
    // to notice it by itself, within the single frame that follows.
    Shortcut::Controller()->Shop().PrivilegePackLoginReward.Claim(false);
    Step();
    EXPECT_FALSE(claimable()) << "the day's reward, claimed elsewhere, is still offered";
}

TEST_F(PackWindowsTest, TheMonthlyPackRaisesTheEnergyCapAndTheIdleRewardWhileItRuns) {
    ProgressData& data = *Progress::data();
    const GameConfig& config = *Progress::config();
    const std::int64_t now = Progress::NowInSeconds();
    const int cap = EnergyCap(data, config, now);
    const std::vector<BaseItem> plain = IdleRewardController::GetReward(86400);
    // With no rewards the loop below would check nothing and still pass.
    ASSERT_FALSE(plain.empty());

    // The end time is written straight into the save, without a purchase. The end is exclusive:
    // the cap is raised at now and back to normal at now + 1000.
    data.shop().monthlyPack.timeEndMonthlyPack = now + 1000;
    const MonthlyPackConfig& monthly = config.Shop().monthlyPack;
    EXPECT_EQ(EnergyCap(data, config, now), cap + monthly.increaseMaxEnergy);
    const std::vector<BaseItem> raised = IdleRewardController::GetReward(86400);
    ASSERT_EQ(raised.size(), plain.size());
    // The bonus is applied to each item by itself and the result is cut, not rounded: a bonus of
    // 30 percent would turn 5 into 6, from 6.5.
    for (size_t index = 0; index < plain.size(); ++index)
        EXPECT_EQ(raised[index].Amount,
                  static_cast<int>((1 + monthly.increaseIdleReward / 100.0f) * static_cast<float>(plain[index].Amount)))
            << index;

    // Thirty days after the purchase the pack has run out.
    EXPECT_EQ(EnergyCap(data, config, now + 1000), cap);
}

} // namespace
} // namespace ostrabay
