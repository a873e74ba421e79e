/*
 * Draws the idle reward from the live state of IdleRewardController and passes the player's clicks
 * back to it. Refresh redraws the whole window; it runs on show, after a claim and when a
 * RefreshIdleReward event arrives while the window is enabled. It also restarts a one-second
 * ticker that rewrites just the elapsed time, so the pile and the buttons stay as drawn until the
 * next Refresh.
 */
#include "home/idle/IdleRewardWindow.h"

#include "data/home/IdleRewardConfigAsset.h"
#include "data/ids/AdsType.h"
#include "data/services/AdsConfigAsset.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/format/ColorText.h"
#include "foundation/format/TimeUnits.h"
#include "home/idle/IdleRewardController.h"
#include "services/ads/AdsController.h"
#include "state/clock/TimeManager.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/UserData.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/widgets/UIBaseButton.h"

#include <algorithm>

namespace ostrabay {
namespace {

constexpr size_t SlotsInRow = 4;
constexpr double ClockSeconds = 1;
constexpr float SecondsInHour = 3600;

// Looked up afresh at each use and null while the game or its controller does not exist, so
// callers must test it.
AdsController* Ads() {
    GameManager* game = GameManager::Ins();
    GameController* controller = game ? game->Controller() : nullptr;
    return controller ? &controller->GetAds(AdsType::IdleReward) : nullptr;
}

// Clamped at zero, so a count past the limit, such as 3 - 4, reads as 0 left rather than -1.
std::string Remaining(int count) {
    return TermHelper::Remaining(PelsoExtensions::ChangeColorGreen(std::to_string(std::max(count, 0))));
}

} // namespace

void IdleRewardWindow::OnCreate() {
    Window::OnCreate();
    buttonClaim->OnClick.Add(this, [this] {
        // Asked again at the click, since the pile drawn by the last Refresh may be out of date.
        if (IdleRewardController::GetRewardNormal().empty())
            return;
        IdleRewardController::OnClaim();
        Refresh();
    });
    buttonQuickClaimGem->OnClick.Add(this, [this] {
        IdleRewardController::OnClaimQuickClaim();
        Refresh();
    });
    buttonAds->OnClick.Add(this, [] { IdleRewardController::ShowAds(); });
}

void IdleRewardWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    Refresh();
}

void IdleRewardWindow::OnEnable() {
    EventDispatcher::RegisterListener(EventID::RefreshIdleReward, this, &IdleRewardWindow::OnRefreshEvent);
}

void IdleRewardWindow::OnDisable() {
    Window::OnDisable();
    EventDispatcher::RemoveListener(EventID::RefreshIdleReward, this, &IdleRewardWindow::OnRefreshEvent);
}

void IdleRewardWindow::Refresh() {
    const std::int64_t time = IdleRewardController::GetTime();
    // Without sprites, size() - 1 would wrap to a huge index; with fewer than three, the larger
    // chests share the last sprite.
    if (!spritesIcon.empty())
        icon->SetSprite(spritesIcon[std::min<size_t>(IdleRewardController::GetIndexIcon(), spritesIcon.size() - 1)]);
    textTime->SetText(TimeManager::FormatSecondsToHHMMSS(time));
    int coin = 0;
    int exp = 0;
    if (const IdleRewardConfig* tier = IdleRewardController::GetRewardNormalConfig())
        for (const IdleRewardItemConfig& step : tier->rewards) {
            if (step.time <= 0)
                continue;
            // Scaled to one hour and cut to a whole number: 10 coins per 60 s give 600, while 1
            // per 7200 s gives 0.5 and shows as 0. A later step of the same reward type replaces
            // the earlier rate; they are not added up.
            const int rate = static_cast<int>(static_cast<float>(step.reward.Amount) * SecondsInHour /
                                              static_cast<float>(step.time));
            if (step.reward.Type == RewardID::Coin)
                coin = rate;
            else if (step.reward.Type == RewardID::Exp)
                exp = rate;
        }
    const std::string perHour = "+{0}/" + TimeUnits::Of('h');
    textCoin->SetText(Format(perHour, coin));
    textGem->SetText(Format(perHour, exp));
    _items = IdleRewardController::GetRewardNormal();
    rewardItem->SetData(_items);
    // The two nodes switch on at the fifth and at the ninth item: with 8 items item2 is on and
    // item3 is off.
    item2->SetActive(_items.size() > SlotsInRow);
    item3->SetActive(_items.size() > 2 * SlotsInRow);
    textButtonQuickClaimGem->SetText(std::to_string(IdleRewardController::ItemSpent().Amount));
    const bool canQuick = IdleRewardController::CanClaimQuickClaim();
    const ProgressData* data = Progress::data();
    textRemaining->node().SetActive(canQuick);
    if (data)
        textRemaining->SetText(Remaining(IdleRewardController::QuickClaimsPerDay - data->idleReward.countQuickClaim));
    const AdsController* ads = Ads();
    if (ads && ads->Config() && ads->UserData())
        textRemainingAds->SetText(Remaining(ads->Config()->limit - ads->UserData()->value));
    buttonClaim->node().SetActive(!_items.empty());
    buttonQuickClaimGem->node().SetActive(canQuick);
    buttonAds->node().SetActive(ads && ads->CanShowAds());
    // The old ticker ends before a new one starts, or each Refresh would leave one more running.
    _clock.Stop();
    _clock = TickClock();
}

Routine IdleRewardWindow::TickClock() {
    while (true) {
        co_await Delay(ClockSeconds);
        textTime->SetText(TimeManager::FormatSecondsToHHMMSS(IdleRewardController::GetTime()));
    }
}

REGISTER_COMPONENT(IdleRewardWindow);

} // namespace ostrabay
