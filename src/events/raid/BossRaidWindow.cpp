/*
 * Draws the raid's tabs and passes taps on to `BossRaidController`, which is looked up again on
 * each use. A spin runs in two steps: `StartSpin` draws the slot, the wheel then turns to that
 * slot, and `CompleteSpin` books it when the wheel stops, when the player skips, or when the tab
 * is disabled. Which button the wheel tab shows depends on the controller's drawn slot, not on the
 * animation. The window redraws on the events it listens to while enabled, and its countdown runs
 * to the season's end or to the next start.
 */
#include "events/raid/BossRaidWindow.h"

#include "data/events/SeasonConfigAsset.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "events/bundles/UIEventHeroBundleItem.h"
#include "events/calendar/BaseEventData.h"
#include "events/raid/BossRaidController.h"
#include "foundation/events/EventDispatcher.h"
#include "state/hub/GameController.h"
#include "state/progress/EventProgress.h"
#include "state/progress/Progress.h"
#include "state/shortcut/Shortcut.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/effects/UIEffectClaim.h"
#include "ui/wheel/UILuckyWheel.h"
#include "ui/widgets/UIBaseButton.h"

namespace ostrabay {
namespace {

// Null while there is no hub, so each caller tests the result. No view keeps the pointer, which
// leaves none holding a controller of a replaced hub.
BossRaidController* Raid() {
    GameController* hub = Shortcut::Controller();
    return hub ? hub->Event<BossRaidController>() : nullptr;
}

} // namespace

void UIBossRaidLuckyWheelTab::Init() {
    BaseTab::Init();
    buttonSpin->AddListener(Callback<>(this, &UIBossRaidLuckyWheelTab::OnSpin));
    buttonSkip->AddListener(Callback<>(this, &UIBossRaidLuckyWheelTab::OnSkip));
}

// The wheel is tested before `StartSpin`, because that call already draws a slot and marks a spin
// in progress. The result is fixed before the animation begins; the wheel only travels to it. The
// closing `Refresh` swaps the spin button for the skip button.
void UIBossRaidLuckyWheelTab::OnSpin() {
    BossRaidController* raid = Raid();
    if (!raid || wheel->IsSpinning() || !raid->StartSpin(true))
        return;
    wheel->Spin(raid->SpinningSlot(), [this](int) { Complete(); });
    Refresh();
}

// Works only while the wheel turns, so a tap that comes after the stop books nothing.
void UIBossRaidLuckyWheelTab::OnSkip() {
    if (!wheel->IsSpinning())
        return;
    wheel->StopSpinning();
    Complete();
}

// Shared end of a full turn and of a skip. `CompleteSpin` answers true once per spin, so a second
// arrival here redraws the tab but plays no effect.
void UIBossRaidLuckyWheelTab::Complete() {
    BossRaidController* raid = Raid();
    // Booked before the `Refresh` below, so that the points and the free mark it reads already
    // include this spin.
    const bool booked = raid && raid->CompleteSpin();
    EventDispatcher::PostEvent(EventID::RefreshNoti);
    Refresh();
    // The points of a booked spin fly from the wheel to their count.
    UIEffectClaim* effect = Shortcut::EffectClaim();
    // The spin counts even when the tab is hidden; only the flight of icons is left out then.
    if (booked && effect && node().activeInHierarchy())
        effect->PlayEffect(textPoint->node().position(), BaseItem(RewardID::Coin, 10), wheel->node().position(),
                           FlyingIcons);
}

void UIBossRaidLuckyWheelTab::OnDisable() {
    BaseTab::OnDisable();
    // A spin left half-way is booked as if skipped, so that the wheel is never left jammed.
    if (BossRaidController* raid = Raid(); raid && raid->SpinningSlot() >= 0) {
        // Stopped before the booking, so that the animation does not run on for a spin that is
        // already closed. `Complete` is not used here: a tab being disabled needs no redraw or
        // effect.
        wheel->StopSpinning();
        raid->CompleteSpin();
    }
}

void UIBossRaidLuckyWheelTab::Refresh() {
    BaseTab::Refresh();
    BossRaidController* raid = Raid();
    if (!raid)
        return;
    const std::vector<LuckyWheelConfig>& slots = raid->Config().luckyWheel;
    for (size_t i = 0; i < slotLabels.size(); ++i) {
        // Labels past the configured slots repeat the last slot, as `GetSpinSpentItem` does for
        // the cost. With 8 labels and 6 slots, labels 6 and 7 show slot 5. Without slots the texts
        // are emptied.
        const LuckyWheelConfig* slot = i < slots.size() ? &slots[i] : (slots.empty() ? nullptr : &slots.back());
        slotLabels[i]->SetText(slot ? std::to_string(slot->point) : std::string());
        const bool free = slot && slot->wheelTicketCost == 0;
        // The four lists are filled separately in the scene, so each length is tested before it is
        // indexed. The free mark and the cost exclude each other, and without a slot both are
        // hidden.
        if (i < slotFree.size() && i < slotCost.size() && i < slotCostText.size()) {
            slotFree[i]->SetActive(free);
            slotCost[i]->SetActive(slot && !free);
            slotCostText[i]->SetText(slot ? Format("x{0}", slot->wheelTicketCost) : std::string());
        }
    }
    const BossRaidProgress& record = raid->UserData();
    textPoint->SetText(TermHelper::Translate("raid/points", {record.spinPoint}));
    // The controller's slot is asked rather than the wheel, so the buttons follow the spin that is
    // still to be booked.
    const bool spinning = raid->SpinningSlot() >= 0;
    buttonSpin->node().SetActive(!spinning);
    buttonSkip->node().SetActive(spinning);
    textSpin->SetText(TermHelper::Translate(record.isSpinFree ? "ui/free" : "event_game/spin"));
    textCost->node().SetActive(!record.isSpinFree);
}

void UIBossRaidShopTab::Init() {
    BaseTab::Init();
    // Each item gets a function instead of a bundle pointer: the bundle is found by position
    // whenever the item asks, and an item past the last bundle gets null.
    for (size_t index = 0; index < items.size(); ++index)
        items[index]->SetData(
            [index]() -> EventBundleController* {
                BossRaidController* raid = Raid();
                const std::vector<EventBundleController*> bundles =
                    raid ? raid->GetAllBundle() : std::vector<EventBundleController*>{};
                return index < bundles.size() ? bundles[index] : nullptr;
            },
            AdsType::BossRaidShop);
}

void UIBossRaidShopTab::Refresh() {
    BaseTab::Refresh();
    BossRaidController* raid = Raid();
    const size_t bundles = raid ? raid->GetAllBundle().size() : 0;
    for (size_t index = 0; index < items.size(); ++index) {
        // Items without a bundle are hidden and not refreshed; with 8 bundles and 10 items, items
        // 8 and 9 stay off.
        items[index]->node().SetActive(index < bundles);
        if (index < bundles)
            items[index]->Refresh();
    }
}

void UIBossRaidQuestTab::Refresh() {
    BaseTab::Refresh();
    list->Refresh(-1);
}

void BossRaidWindow::OnShow(const std::any& showParam) {
    WindowTab::OnShow(showParam);
    SetTab(0);
}

void BossRaidWindow::Refresh() {
    WindowTab::Refresh();
    BossRaidController* raid = Raid();
    const BaseEventData* entry = raid ? raid->ConfigServer() : nullptr;
    if (!entry)
        return;
    // Between two seasons the raid stays open on the last one's record, and says when the next begins.
    const std::int64_t now = Progress::NowInSeconds();
    if (entry->IsInSeason(now))
        timeRemain->SetTimeRemain(entry->TimeRemainSeason(now), TimeRemainFormatType::Auto2, false);
    else
        timeRemain->SetTimeRemain(entry->TimeStartNextSeason(now), TermHelper::Translate("ui/start_in"),
                                  TimeRemainFormatType::Auto2, "");
}

void BossRaidWindow::OnEnable() {
    WindowTab::OnEnable();
    // Bought bundles, watched ads, finished quests, currency changes and a new day all lead to the
    // same `Refresh`. An event added here must be added to `OnDisable` too, or its listener
    // outlives the enabled window.
    for (const EventID id : {EventID::CurrencyChange, EventID::IAPPurchaseDone, EventID::ShowAdsComplete,
                             EventID::QuestComplete, EventID::NewDay})
        EventDispatcher::RegisterListener(id, this, &BossRaidWindow::OnRefreshEvent);
}

void BossRaidWindow::OnDisable() {
    WindowTab::OnDisable();
    for (const EventID id : {EventID::CurrencyChange, EventID::IAPPurchaseDone, EventID::ShowAdsComplete,
                             EventID::QuestComplete, EventID::NewDay})
        EventDispatcher::RemoveListener(id, this, &BossRaidWindow::OnRefreshEvent);
}

REGISTER_COMPONENT(UIBossRaidLuckyWheelTab);
REGISTER_COMPONENT(UIBossRaidShopTab);
REGISTER_COMPONENT(UIBossRaidQuests);
REGISTER_COMPONENT(UIBossRaidQuestTab);
REGISTER_COMPONENT(BossRaidWindow);

} // namespace ostrabay
