/*
 * Checks buying energy with ads and with gems against a fresh save. Each test reads the energy
 * before it buys, so the results do not depend on the starting amount. Both ways have a daily
 * limit, shown as what is left out of the total.
 */
#include "state/energy/BuyEnergyController.h"

#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ShopProgress.h"
#include "state/wallet/Wallet.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

class BuyEnergyControllerTest : public EngineTest {
protected:
    BuyEnergyControllerTest() {
        // The controller is initialised last, when the save exists and its ads are already
        // removed.
        Progress::Setup({});
        log.TakeErrors();
        // A player without ads is granted at once, as after a video watched to the end.
        Progress::data()->shop().isAdsRemoved = true;
        controller.Init();
    }
    ~BuyEnergyControllerTest() override { Progress::Clear(); }

    Inventory& inventory() { return Progress::data()->inventory(); }
    BuyEnergyController controller;
};

TEST_F(BuyEnergyControllerTest, FiveAdPurchasesADayThenNoneUntilTheNextDay) {
    const int before = inventory().Energy();
    int refreshes = 0;
    controller.OnRefresh.Add(&controller, [&] { ++refreshes; });
    // Six tries meet a limit of five: each granted one adds 5 points, 25 in all, and the sixth
    // neither adds energy nor raises a refresh.
    for (int i = 0; i < 6; ++i)
        controller.BuyEnergyByAds();
    EXPECT_EQ(inventory().Energy(), before + 25);
    EXPECT_EQ(controller.GetLimitAds(), "0/5");
    EXPECT_FALSE(controller.CanBuyEnergyByAds());
    EXPECT_EQ(refreshes, 5);

    controller.NewDay();
    EXPECT_TRUE(controller.CanBuyEnergyByAds());
    EXPECT_EQ(controller.GetLimitAds(), "5/5");
}

TEST_F(BuyEnergyControllerTest, GemsPayForTwentyPointsAndMayPassTheCap) {
    const int before = inventory().Energy();
    controller.BuyEnergyByGem();
    EXPECT_EQ(inventory().Energy(), before) << "no gems";
    EXPECT_EQ(controller.GetLimitGem(), "20/20");

    // 250 gems cover two purchases at 100 each. The third is refused, leaving 50 gems, 40 more
    // energy and 18 of 20 purchases.
    GameUtils::EarnData(BaseItem(RewardID::Gem, 250), "test", false);
    controller.BuyEnergyByGem();
    controller.BuyEnergyByGem();
    controller.BuyEnergyByGem();
    EXPECT_EQ(inventory().Energy(), before + 40);
    EXPECT_EQ(inventory().GetQuantity(RewardID::Gem, 0), 50);
    EXPECT_EQ(controller.GetLimitGem(), "18/20");
}

} // namespace
} // namespace ostrabay
