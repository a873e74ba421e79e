/*
 * Ties the main battle pass to the event calendar, read through hooks in the shared shop services.
 * ConfigServer is the gate for the rest: while it returns none, CheckAndReset leaves the record
 * alone and CanShowButton answers false.
 */
#include "shop/passes/BattlePassController.h"

#include "engine/core/Shared.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "shop/passes/GamePassController.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"

namespace ostrabay {

void BattlePassController::SetData() {
    CheckAndReset();
}

GamePassController& BattlePassController::GamePass() const {
    return Shortcut::Controller()->GetBattlePass(BattlePassType::Normal);
}

bool BattlePassController::IsSyncData() const {
    // An unset hook counts as not synced; calling an empty std::function would throw.
    const auto& synced = Shared<ShopServices>().isCalendarSynced;
    return synced && synced();
}

std::optional<ShopServices::Season> BattlePassController::ConfigServer() const {
    const auto& season = Shared<ShopServices>().season;
    if (!IsSyncData() || !season)
        return std::nullopt;
    return season(EventConfigType::BattlePass);
}

void BattlePassController::CheckAndReset() {
    const std::optional<ShopServices::Season> season = ConfigServer();
    if (!season)
        return;
    BattlePassUserData& record = Progress::data()->battlePass.GetBattlePass(BattlePassType::Normal);
    // Same index, same record: with 3 stored, season 3 keeps the progress and season 4 wipes it.
    if (record.seasonId != season->indexSeason)
        record.Reset(season->indexSeason);
}

bool BattlePassController::CanShowButton(bool showPopup) const {
    // The season is tested first, so without one the unlock check, and with it showPopup, is never
    // reached.
    return ConfigServer().has_value() && FeaturedTypeExtension::IsUnlockFeature(FeatureType::BattlePass, showPopup);
}

} // namespace ostrabay
