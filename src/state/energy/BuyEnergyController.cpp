/*
 * Sells energy for a watched video or for gems, holding each way to its own daily count in the
 * inventory. `Init` has to run before a purchase, as it fills in the price and the rewards. A
 * purchase checks the limit, raises the count, moves the items through `GameUtils` and ends in
 * `CountPurchase`, which feeds the quest and fires `OnRefresh`. For a video, everything after the
 * check waits for the ad's callback.
 */
#include "state/energy/BuyEnergyController.h"
#include "engine/core/Shared.h"

#include "data/Constant.h"
#include "data/ids/QuestType.h"
#include "engine/core/Format.h"
#include "state/helpers/OnlineChecks.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "state/wallet/WalletServices.h"
#include "ui/manager/UIManager.h"
#include "ui/window/Group.h"
#include "ui/window/Window.h"

namespace ostrabay {
namespace {

void ShowNoticeLimit() {
    if (UIManager* ui = Shortcut::UI())
        ui->ShowNoticeLimit();
}

} // namespace

Inventory* BuyEnergyController::UserData() const {
    ProgressData* data = Progress::data();
    return data ? &data->inventory() : nullptr;
}

void BuyEnergyController::Init() {
    _spentGem = BaseItem(RewardID::Gem, Constant::BuyEnergyGemSpent);
    _rewardEnergyByGem = BaseItem(RewardID::Energy, Constant::BuyEnergyGemAmount);
    _rewardEnergyByAds = BaseItem(RewardID::Energy, Constant::BuyEnergyAdsAmount);
}

void BuyEnergyController::NewDay() {
    if (Inventory* inventory = UserData()) {
        inventory->SetLimitBuyEnergyByAds(0);
        inventory->SetLimitBuyEnergyByGem(0);
    }
    // Fired last, so that listeners read the counts already at zero.
    OnRefresh();
}

bool BuyEnergyController::CanBuyEnergyByAds() const {
    const Inventory* inventory = UserData();
    return inventory && inventory->LimitBuyEnergyByAds() < Constant::BuyEnergyLimitByAds;
}

bool BuyEnergyController::CanBuyEnergyByGem() const {
    const Inventory* inventory = UserData();
    return inventory && inventory->LimitBuyEnergyByGem() < Constant::BuyEnergyLimitByGem;
}

void BuyEnergyController::BuyEnergyByAds() {
    // Also false with no save loaded, so the limit notice appears then too.
    if (!CanBuyEnergyByAds()) {
        ShowNoticeLimit();
        return;
    }
    // The controller may be gone by the time the ad ends, so the callback carries its id and
    // touches `this` only if that id is still found.
    GameUtils::ShowAds(AdsType::BuyEnergy, [this, id = objectId()] {
        if (Object::Find(id))
            OnShowAdsComplete();
    });
}

void BuyEnergyController::OnShowAdsComplete() {
    Inventory* inventory = UserData();
    if (!inventory)
        return;
    inventory->SetLimitBuyEnergyByAds(inventory->LimitBuyEnergyByAds() + 1);
    GameUtils::EarnData(_rewardEnergyByAds, "buy_energy_buy_ads");
    CountPurchase();
}

void BuyEnergyController::BuyEnergyByGem() {
    Inventory* inventory = UserData();
    // The wallet is asked before the limit, so a player short of gems is refused here even when
    // the day's purchases are used up.
    if (!inventory || !GameUtils::CanSpentCurrency(_spentGem, true, false))
        return;
    if (!CanBuyEnergyByGem()) {
        ShowNoticeLimit();
        return;
    }
    inventory->SetLimitBuyEnergyByGem(inventory->LimitBuyEnergyByGem() + 1);
    GameUtils::SpentData(_spentGem, "buy_energy_buy_gem");
    GameUtils::EarnData(_rewardEnergyByGem, "buy_energy_buy_gem");
    CountPurchase();
}

void BuyEnergyController::CountPurchase() {
    // One purchase counts as 1 for the quest, however much energy it gave; an unset trigger is
    // skipped.
    if (const auto& trigger = Shared<WalletServices>().questTrigger)
        trigger(QuestType::BuyErnegy, 1, 0);
    OnRefresh();
}

std::string BuyEnergyController::GetLimitAds() const {
    const Inventory* inventory = UserData();
    // With a limit of 3 and 1 used the text would be 2/3; no save counts as none used.
    const int64_t used = inventory ? inventory->LimitBuyEnergyByAds() : 0;
    return Format("{0}/{1}", Constant::BuyEnergyLimitByAds - used, Constant::BuyEnergyLimitByAds);
}

std::string BuyEnergyController::GetLimitGem() const {
    const Inventory* inventory = UserData();
    const int64_t used = inventory ? inventory->LimitBuyEnergyByGem() : 0;
    return Format("{0}/{1}", Constant::BuyEnergyLimitByGem - used, Constant::BuyEnergyLimitByGem);
}

} // namespace ostrabay
