/*
 * Shows the rolling chain from the current offer down, with the reward track above it. `Refresh`
 * reads everything from `RollingController` and hands each visible row its offer index, its place
 * on screen and a callback that refreshes the window again. A tap goes from the row to the
 * controller; a successful claim comes back through that callback, while the points it added
 * arrive as a separate event that starts the flying icons. Purchases finish outside the row and
 * reach the window through the events it listens to while enabled.
 */
#include "events/rolling/RollingWindow.h"

#include "data/events/RollingConfigAsset.h"
#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "events/calendar/BaseEventData.h"
#include "events/rolling/RollingController.h"
#include "foundation/events/EventDispatcher.h"
#include "shop/purchase/PurchaseService.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/shortcut/Shortcut.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/effects/UIEffectClaim.h"
#include "ui/items/UIBaseItem.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/widgets/UIBaseButton.h"

#include <algorithm>

namespace ostrabay {
namespace {

RollingController* Rolling() {
    GameController* hub = Shortcut::Controller();
    return hub ? hub->Event<RollingController>() : nullptr;
}

} // namespace

void UIRollingItem::OnCreate() {
    // The listeners are set once and read `_index` at the tap, so a row can be given another offer
    // without being wired again.
    buttonFree->AddListener(Callback<>(this, [this] {
        // The callback is passed by value. This matters because it refreshes the window, and that
        // calls `SetData` on the rows, replacing `_onClaimComplete` while the passed copy is still
        // running.
        if (RollingController* rolling = Rolling())
            rolling->Claim(_index, true, _onClaimComplete);
    }));
    buttonAds->AddListener(Callback<>(this, [this] {
        if (RollingController* rolling = Rolling())
            rolling->WatchOffer(_index, _onClaimComplete);
    }));
    buttonBuy->AddListener(Callback<>(this, [this] {
        if (RollingController* rolling = Rolling())
            rolling->BuyOffer(_index);
    }));
}

// `index` is the offer's position in the whole chain, `order` the row's position among those
// shown. With offer 3 current, offer 5 has index 5 and order 2.
void UIRollingItem::SetData(int index, int order, std::function<void()> onClaimComplete) {
    _index = index;
    _order = order;
    _onClaimComplete = std::move(onClaimComplete);
    Refresh();
}

void UIRollingItem::Refresh() {
    RollingController* rolling = Rolling();
    const RollingConfig* offer = rolling ? rolling->Offer(_index) : nullptr;
    if (!offer)
        return;
    // Later offers are shown locked; only the one whose slot equals the chain's index is open.
    const bool current = offer->slotId == rolling->CurrentIndex();
    // The colour follows the chain index rather than the place on screen, so an offer keeps its
    // colour as the rows above it disappear.
    background->SetColor(_index % 2 == 0 ? Color::White : Color::Rgb(0xeee6ff));
    rewards->SetData(offer->rewards);
    goBonus->SetActive(offer->point > 0);
    textBonus->SetText(Format("+{0}", offer->point));
    goLock->SetActive(!current);
    const RectTransform& place = offer->point > 0 ? *anchorSmall : *anchorLarge;
    buttonGroup->SetAnchoredPosition(place.anchoredPosition());
    buttonGroup->SetSizeDelta(place.sizeDelta());
    // The last offer has none below it to point at.
    const bool next = _index + 1 < rolling->OfferCount();
    // The arrows repeat down the chain by remainder: with 4 arrows, order 5 shows arrow 1. An
    // empty list skips the loop, so the remainder is never taken by zero.
    for (size_t arrow = 0; arrow < arrows.size(); ++arrow)
        arrows[arrow]->SetActive(next && static_cast<int>(arrow) == _order % static_cast<int>(arrows.size()));
    buttonFree->node().SetActive(offer->buyType == BuyType::Free);
    buttonAds->node().SetActive(offer->buyType == BuyType::Ads);
    buttonBuy->node().SetActive(offer->buyType == BuyType::IAP);
    for (UIBaseButton* button : {&*buttonFree, &*buttonAds, &*buttonBuy})
        button->SetActiveButton(current);
    // Only bought offers have a price. For other kinds the label keeps its old text.
    if (PurchaseService* purchase = Shortcut::Purchase(); purchase && offer->buyType == BuyType::IAP)
        textPrice->SetText(purchase->GetLocalizedPrice(offer->iapPackageId));
}

void RollingWindow::OnCreate() {
    Window::OnCreate();
    // `ClaimProcess` tests the claim itself, so a tap on an unfinished step grants nothing and
    // merely redraws.
    buttonClaimProcess->AddListener(Callback<>(this, [this] {
        if (RollingController* rolling = Rolling())
            rolling->ClaimProcess();
        EventDispatcher::PostEvent(EventID::RefreshNoti);
        Refresh();
    }));
}

void RollingWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    Refresh();
}

void RollingWindow::Refresh() {
    RollingController* rolling = Rolling();
    if (!rolling)
        return;
    if (const BaseEventData* entry = rolling->ConfigServer())
        timeRemain->SetTimeRemain(entry->TimeRemainSeason(Progress::NowInSeconds()), TimeRemainFormatType::Auto2,
                                  false);
    const ProcessConfig* step = rolling->GetProcessConfig();
    const int threshold = step ? step->point : 0;
    // Points are not spent by claims, so they can exceed the threshold and the bar is held at
    // full: 30 of 40 fills 0.75, 55 of 40 fills 1. A threshold of 0 leaves it empty instead of
    // dividing by zero. The cast keeps the division from dropping its fraction.
    process->SetFillAmount(threshold > 0 ? std::clamp(static_cast<float>(rolling->Point()) / threshold, 0.f, 1.f) : 0);
    textProcess->SetText(Format("{0}/{1}", rolling->Point(), threshold));
    processReward->node().SetActive(step && !step->rewards.empty());
    if (step && !step->rewards.empty())
        processReward->SetData(step->rewards.front());
    // On a finished track the controller still returns the last step, so its reward stays in view,
    // marked as claimed.
    processReward->SetClaimed(rolling->IsTrackDone());
    processReward->SetGreyBackground(rolling->IsTrackDone());
    buttonClaimProcess->SetActiveButton(rolling->CanClaimProcess());
    int order = 0;
    for (size_t row = 0; row < items.size(); ++row) {
        const int index = static_cast<int>(row);
        // Row and offer share one index, so taken offers vanish from the top. With 8 offers and
        // index 3, rows 3 to 7 show with orders 0 to 4. The chain is drawn only as far as the
        // scene has rows.
        const bool shown = index < rolling->OfferCount() && index >= rolling->CurrentIndex();
        items[row]->node().SetActive(shown);
        if (shown)
            items[row]->SetData(index, order++, [this] { Refresh(); });
    }
}

void RollingWindow::OnClaimBonus(const std::any& bonus) {
    // The pointer form of `any_cast` gives null for another type instead of throwing, so an event
    // without a `BaseItem` plays nothing.
    const auto* item = std::any_cast<BaseItem>(&bonus);
    UIEffectClaim* effect = Shortcut::EffectClaim();
    if (item && effect)
        effect->PlayEffect(process->node().position(), *item, node().position(), FlyingIcons);
}

void RollingWindow::OnEnable() {
    Window::OnEnable();
    for (const EventID id : {EventID::CurrencyChange, EventID::IAPPurchaseDone, EventID::NewDay})
        EventDispatcher::RegisterListener(id, this, &RollingWindow::OnRefreshEvent);
    // Kept apart from the list above because it needs the event's payload, which `OnRefreshEvent`
    // ignores.
    EventDispatcher::RegisterListener(EventID::RollingOnClaimBonus, this, &RollingWindow::OnClaimBonus);
}

// Removes exactly what `OnEnable` registered; the two lists must stay the same.
void RollingWindow::OnDisable() {
    Window::OnDisable();
    for (const EventID id : {EventID::CurrencyChange, EventID::IAPPurchaseDone, EventID::NewDay})
        EventDispatcher::RemoveListener(id, this, &RollingWindow::OnRefreshEvent);
    EventDispatcher::RemoveListener(EventID::RollingOnClaimBonus, this, &RollingWindow::OnClaimBonus);
}

REGISTER_COMPONENT(UIRollingItem);
REGISTER_COMPONENT(RollingWindow);

} // namespace ostrabay
