/*
 * Checks the box from which a player picks one of several rewards. The choice is saved as an index
 * into the configured list, and each controller of the same box id works on that saved value. The
 * tests cover finding the index for a reward and reading an index that fits no reward.
 */
#include "state/hub/ItemSelectController.h"

#include "data/config/GameConfig.h"
#include "data/items/ItemSelectConfigAsset.h"
#include "data/items/RewardConfig.h"
#include "state/progress/Progress.h"
#include "state/progress/UserData.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

class ItemSelectControllerTest : public EngineTest {
protected:
    ItemSelectControllerTest() {
        // Gems appear twice with different amounts, so the item alone cannot identify a reward.
        // 300 gems are at index 2.
        config.ItemSelect().GetItemSelect(7).rewards = {BaseItem(RewardID::Gem, 100), BaseItem(RewardID::Coin, 500),
                                                        BaseItem(RewardID::Gem, 300)};
        Progress::SetConfig(&config);
        Progress::Setup({});
        log.TakeErrors();
    }
    ~ItemSelectControllerTest() override {
        // The config is a member of this fixture, so the shared pointer to it is taken back after
        // the progress is cleared.
        Progress::Clear();
        Progress::SetConfig(nullptr);
    }

    GameConfig config;
};

TEST_F(ItemSelectControllerTest, AChoiceMatchesItemAndAmountAndTellsOnlyOfAMove) {
    ItemSelectController box(7);
    int changes = 0;
    const Callback<> onChange = Callback<>::Unowned([&] { ++changes; });

    box.OnSelect(BaseItem(RewardID::Gem, 300), onChange);
    EXPECT_EQ(box.UserData().value, 2);
    EXPECT_EQ(box.GetCurrentSelect()->Amount, 300);
    // Choosing the same reward again, or one that is not offered, leaves the index at 2 and calls
    // nothing, so the count stays at 1.
    box.OnSelect(BaseItem(RewardID::Gem, 300), onChange);
    box.OnSelect(BaseItem(RewardID::Coin, 100), onChange);
    EXPECT_EQ(box.UserData().value, 2) << "a coin reward of another amount is no match";
    EXPECT_EQ(changes, 1);

    // A second controller of the same box reads the same saved choice.
    EXPECT_EQ(ItemSelectController(7).GetCurrentSelect()->Amount, 300);
}

TEST_F(ItemSelectControllerTest, ASavedIndexOutsideTheOfferChoosesNothing) {
    ItemSelectController box(7);
    // Three rewards make 0 to 2 valid. -1 and 3 are the nearest values outside, one on each side.
    for (const int index : {-1, 3, 40}) {
        box.UserData().value = index;
        EXPECT_EQ(box.GetCurrentSelect(), nullptr) << index;
    }
}

} // namespace
} // namespace ostrabay
