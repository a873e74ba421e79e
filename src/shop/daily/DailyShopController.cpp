/*
 * Runs the limit, payment and reward steps of one shop item. It stores neither record nor row: the
 * two functions given to Init are called at each access, so Init must come before any other
 * method.
 */
#include "shop/daily/DailyShopController.h"

#include "data/shop/ExchangeItemConfig.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "state/progress/Progress.h"
#include "state/progress/UserData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {

void DailyShopController::Init(int id, Record userData, Row config, std::string source, AdsType adsType) {
    Id = id;
    _userData = std::move(userData);
    _config = std::move(config);
    Source = std::move(source);
    Ads = adsType;
    // Must follow the assignment of _config, since Config() calls it and an empty std::function
    // throws.
    Profit = Format("{0}%", Config().profit);
}

bool DailyShopController::IsAds() const {
    const BaseItem& spent = Config().spent;
    return spent.Type == RewardID::Item && spent.Id == 0 && spent.Value == 0;
}

bool DailyShopController::CanBuy() const {
    // The record's limit counts purchases made and the row's is the maximum: with 2 of 3 used one
    // more is allowed.
    return Config().CanBeBought() && UserData().limit < Config().limit;
}

void DailyShopController::Buy() {
    UserData().BuyBundle();
    if (!IsAds())
        GameUtils::SpentData(Config().spent, Source);
    GameUtils::EarnData(Config().rewards, Source, true);
    Progress::OnDataChanged(EventID::None);
}

bool DailyShopController::TryBuy() {
    if (!CanBuy()) {
        if (UIManager* ui = Shortcut::UI())
            ui->ShowNoticeLimit();
        return false;
    }
    // An ad item returns false without a purchase: its caller plays the video and then calls Buy.
    if (IsAds() || !GameUtils::CanSpentCurrency(Config().spent, true))
        return false;
    Buy();
    return true;
}

void DailyShopController::Reset() {
    UserData().Reset();
    Progress::OnDataChanged(EventID::None);
}

std::string DailyShopController::GetLimit() const {
    return TermHelper::Limit(UserData().limit, Config().limit);
}

std::string DailyShopController::GetLimitDetail() const {
    return TermHelper::LimitDetail(Config().bundleResetType, UserData().limit, Config().limit);
}

} // namespace ostrabay
