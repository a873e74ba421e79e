/*
 * Empties the shop and gacha settings before each test, so that a test adds its packages to the
 * catalogue, calls Rebuild and then works on the hub this makes. Purchases go through the store's
 * yes/no prompt: Buy requests the product, steps so the prompt can show, clicks an answer and
 * steps again. Fetch the hub and the shop anew after Rebuild instead of keeping references from
 * before it.
 */
#include "shop/ShopGameTest.h"

#include "data/config/GameConfig.h"
#include "data/gacha/GachaConfig.h"
#include "data/shop/ShopConfig.h"
#include "engine/core/Application.h"
#include "engine/scene/Node.h"
#include "home/noti/NotiPanels.h"
#include "home/noti/NotiWindow.h"
#include "shop/controller/ShopController.h"
#include "shop/purchase/PurchaseService.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

#include <memory>

namespace ostrabay {

void ShopGameTest::SetUp() {
    HomeGameTest::SetUp();
    ShopConfig& shop = Catalogue();
    shop = {};
    shop.vipCoinPerIAP = 10;
    GachaConfig& gacha = Gacha();
    // The random asset is kept aside because the reset to an empty config would drop the pointer
    // to it.
    RandomConfigAsset* random = gacha.random;
    gacha = {};
    gacha.random = random;
}

ShopConfig& ShopGameTest::Catalogue() {
    return Progress::config()->Shop();
}

GachaConfig& ShopGameTest::Gacha() {
    return Progress::config()->Gacha();
}

void ShopGameTest::Rebuild() {
    // The catalogue is indexed before the reload, so the new hub starts on the finished index.
    Catalogue().Init();
    game->Reload(std::make_shared<ProgressData>(*Progress::data()));
    Step();
    log.TakeErrors();
}

GameController& ShopGameTest::Hub() {
    return *Shortcut::Controller();
}

ShopController& ShopGameTest::Shop() {
    return Hub().Shop();
}

bool ShopGameTest::IsAsking() {
    const Node* prompt = Shortcut::Noti()->node().FindDescendant("notiYesNo");
    return prompt && prompt->activeInHierarchy();
}

bool ShopGameTest::IsBusy() {
    const Node* busy = Shortcut::Noti()->node().FindDescendant("notiBusy");
    return busy && busy->activeInHierarchy();
}

void ShopGameTest::Buy(IAPPackageID id, bool yes) {
    Shortcut::Purchase()->RequestBuyProduct(id);
    Step();
    // A failed assertion leaves only Buy, not the test that called it.
    ASSERT_TRUE(IsAsking()) << "the store asks about " << EnumName(id);
    auto& prompt = Shortcut::Noti()->node().FindDescendant("notiYesNo")->RequireComponent<UINotiYesNo>();
    yes ? prompt.OnClickYes() : prompt.OnClickNo();
    Step();
}

int ShopGameTest::Count(RewardID type, int id) {
    return Progress::data()->inventory().GetQuantity(type, id);
}

void ShopGameTest::Give(const BaseItem& item) {
    GameUtils::EarnData(item, "test", false);
}

int64_t ShopGameTest::Now() {
    return Progress::NowInSeconds();
}

void ShopGameTest::PassDays(int days) {
    Application::SkipTime(days * 86400.0);
    Hub().Refresh();
    Step();
}

} // namespace ostrabay
