/*
 * Works out which bundle of the loop offer is current and how long it lasts, from one saved record
 * and the season the calendar hook reports. CheckAndReset ties the record to the season's index,
 * so it has to run before the purchase flags are read. Those flags then choose the package and the
 * start of its time, and BuyIAPComplete moves them on. Without a synced calendar the season is
 * empty, and the offer counts as closed.
 */
#include "shop/loop/LoopOfferController.h"

#include "data/config/GameConfig.h"
#include "data/shop/ShopConfig.h"
#include "engine/core/Shared.h"
#include "state/progress/PassProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

#include <algorithm>

namespace ostrabay {

void LoopOfferController::Initialize() {
    CheckAndReset();
}

LoopOfferProgress& LoopOfferController::UserData() const {
    return Progress::data()->loopOffer;
}

std::optional<ShopServices::Season> LoopOfferController::ConfigServer() const {
    const ShopServices& services = Shared<ShopServices>();
    if (!services.isCalendarSynced || !services.isCalendarSynced() || !services.season)
        return std::nullopt;
    return services.season(EventConfigType::LoopOffer);
}

void LoopOfferController::CheckAndReset() {
    // An empty season leaves the record alone, so purchases are not wiped while the calendar is
    // still unknown.
    const std::optional<ShopServices::Season> season = ConfigServer();
    if (season && UserData().seasonId != season->indexSeason)
        UserData().Reset(season->indexSeason);
}

bool LoopOfferController::IsOpen() const {
    const std::optional<ShopServices::Season> season = ConfigServer();
    return season && season->isOpen;
}

bool LoopOfferController::CanShowButtonMainMenu() const {
    return IsOpen() && GetTimeRemain() > 0;
}

std::int64_t LoopOfferController::GetTimeRemain() const {
    const LoopOfferProgress& record = UserData();
    if (record.hasBuyBundle2)
        return -1;
    std::int64_t start = record.timeBuyBundle1;
    if (!record.hasBuyBundle1) {
        const std::optional<ShopServices::Season> season = ConfigServer();
        if (!season)
            return -1;
        start = season->timeStartSeason;
    }
    // Goes to zero and below once the time is over: a start of 1000 read at 173900 gives -100,
    // which is why the menu check asks for more than zero.
    return start + OfferSeconds - Progress::NowInSeconds();
}

IAPPackageID LoopOfferController::GetItemId() const {
    const LoopOfferProgress& record = UserData();
    // The clamp keeps a saved value outside the range from indexing past the arrays. A weekBuy of
    // 2 gives LoopOffer_03 first and LoopOffer_04 after that purchase.
    const auto step = static_cast<size_t>(std::clamp(record.weekBuy, 0, LoopOfferProgress::maxWeekBuy));
    return record.hasBuyBundle1 ? Offer2[step] : Offer1[step];
}

const SpecialPackConfig& LoopOfferController::GetItemConfig() const {
    return Progress::config()->Shop().GetLoopOffer(GetItemId());
}

void LoopOfferController::BuyIAPComplete() {
    LoopOfferProgress& record = UserData();
    // The flag set by the first call tells the second call apart. The early return leaves the
    // first purchase's time untouched.
    if (record.hasBuyBundle1) {
        record.hasBuyBundle2 = true;
        return;
    }
    record.hasBuyBundle1 = true;
    record.timeBuyBundle1 = Progress::NowInSeconds();
}

} // namespace ostrabay
