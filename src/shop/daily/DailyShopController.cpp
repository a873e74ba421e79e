#include "shop/daily/DailyShopController.h"

#include "data/shop/ExchangeItemConfig.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "state/progress/Progress.h"
#include "state/progress/UserData.h"
#include "state/wallet/Wallet.h"

namespace ostrabay {

void DailyShopController::Init(int id, DailyShopProgress& userData, const DailyShopItemConfig& config,
                               std::string source, AdsType adsType) {
    Id = id;
    UserData = &userData;
    Config = &config;
    Source = std::move(source);
    Ads = adsType;
    IsAds = config.spent.Type == RewardID::Item && config.spent.Id == 0 && config.spent.Value == 0;
    Profit = Format("{0}%", config.profit);
}

bool DailyShopController::CanBuy() const {
    return Config->CanBeBought() && UserData->limit < Config->limit;
}

void DailyShopController::Buy() {
    UserData->BuyBundle();
    if (!IsAds)
        GameUtils::SpentData(Config->spent, Source);
    GameUtils::EarnData(Config->rewards, Source, true);
    Progress::OnDataChanged(EventID::None);
}

void DailyShopController::Reset() {
    UserData->Reset();
    Progress::OnDataChanged(EventID::None);
}

std::string DailyShopController::GetLimit() const {
    return TermHelper::Limit(UserData->limit, Config->limit);
}

std::string DailyShopController::GetLimitDetail() const {
    return TermHelper::LimitDetail(Config->bundleResetType, UserData->limit, Config->limit);
}

} // namespace ostrabay
