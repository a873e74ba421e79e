// The fixture for the shop: the whole game on the home screen, with a small catalogue and gacha of the test's own,
// whatever the packaged content holds, and the local store's question answered by the test.
#pragma once

#include "fixtures/HomeGameTest.h"

#include "data/ids/IAPPackageID.h"
#include "data/items/BaseItem.h"

#include <vector>

namespace ostrabay {

class GameController;
class ShopController;
struct GachaConfig;
struct ShopConfig;

class ShopGameTest : public HomeGameTest {
protected:
    void SetUp() override;

    ShopConfig& Catalogue();
    // A package of that section, authored by the test.
    template <class Row, class List>
    Row& Add(List& section, IAPPackageID id, float price, std::vector<BaseItem> rewards) {
        Row& row = section.emplace_back();
        row.iapPackageID = id;
        row.price = price;
        row.rewards = std::move(rewards);
        return row;
    }
    GachaConfig& Gacha();
    // After the test changed the catalogue: indexes it and makes a new hub on a copy of the save, as a cloud load does.
    void Rebuild();
    GameController& Hub();
    ShopController& Shop();

    // Asks the store for the package and answers its question.
    void Buy(IAPPackageID id, bool yes = true);
    bool IsAsking();
    bool IsBusy();
    int Count(RewardID type, int id = 0);
    void Give(const BaseItem& item);
    int64_t Now();
    // Moves the game clock on and lets the hub roll over.
    void PassDays(int days);
};

} // namespace ostrabay
