/*
 * Draws the hero event's window with its summon, quest, bundle and pass tabs. The parts that need
 * the event keep its `kind` and find the controller afresh through `FindHeroEvent`, so the same
 * components serve both events. A window refresh runs the controller's campaign and day checks,
 * then sets the closing time and the countdown. Presses on the pass go to the controller, while
 * finished ads, purchases, draws and currency changes reach the tabs as dispatched events.
 * Listeners are removed in the counterpart of the method that added them.
 */
#include "events/hero/EventHeroWindow.h"

#include "commanders/windows/CommanderInfoWindow.h"
#include "data/config/GameConfig.h"
#include "data/ids/StatID.h"
#include "data/setup/GameSetup.h"
#include "data/shop/IAPPassConfigAsset.h"
#include "data/terms/TermHelper.h"
#include "data/troops/UpgradesConfigV2.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "events/bundles/EventBundleController.h"
#include "events/bundles/UIEventHeroBundleItem.h"
#include "events/calendar/BaseEventData.h"
#include "events/calendar/ServerManager.h"
#include "events/hero/EventHeroController.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/format/NumberText.h"
#include "services/analytics/FirebaseService.h"
#include "shop/gacha/GachaController.h"
#include "shop/passes/BattlePassWindow.h"
#include "shop/passes/IAPPassController.h"
#include "shop/purchase/PurchaseService.h"
#include "state/helpers/OnlineChecks.h"
#include "state/hub/GameController.h"
#include "state/progress/Formation.h"
#include "state/progress/GachaProgress.h"
#include "state/progress/PassProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/UserData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

#include <array>
#include <charconv>

namespace ostrabay {
namespace {

void PlayClick() {
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
}

} // namespace

// Null without a hub, and also when the kind belongs to an event that is not a hero event, since
// the cast then fails. Callers test the result.
HeroEventController* FindHeroEvent(EventConfigType kind) {
    GameController* hub = Shortcut::Controller();
    return hub ? dynamic_cast<HeroEventController*>(hub->GetEvent(kind)) : nullptr;
}

// -- Summon ---------------------------------------------------------------------------------------------------------

void UIEventGachaCommander::OnEnable() {
    UIShopGacha::OnEnable();
    EventDispatcher::RegisterListener(EventID::RefreshGacha, this, &UIEventGachaCommander::OnRefreshGacha);
    EventDispatcher::RegisterListener(EventID::CurrencyChange, this, &UIEventGachaCommander::OnRefreshGacha);
}

void UIEventGachaCommander::OnDisable() {
    UIShopGacha::OnDisable();
    EventDispatcher::RemoveListener(EventID::RefreshGacha, this, &UIEventGachaCommander::OnRefreshGacha);
    EventDispatcher::RemoveListener(EventID::CurrencyChange, this, &UIEventGachaCommander::OnRefreshGacha);
}

void UIEventGachaCommander::Refresh() {
    UIShopGacha::Refresh();
    GachaController* gacha = Controller();
    if (!gacha)
        return;
    textLimit->SetText(gacha->GetLimit());
    // The next free draw comes at the time the last one stored, not at midnight.
    const bool free = gacha->CanGachaFree(false);
    timeFree->node().SetActive(!free);
    // The stored time less the current one: a stored 10,000 at 6,400 leaves 3,600 seconds to count
    // down.
    if (!free)
        timeFree->SetTimeFreeIn(gacha->UserData().timeEventSummonScroll - Progress::NowInSeconds(),
                                TimeRemainFormatType::HHMMFull);
}

void UIEventHeroGacha::OnCreate() {
    BaseTab::OnCreate();
    // Registered at creation and not in `OnEnable`, so a hidden tab also hears that the save was
    // loaded and its showcase does not go stale.
    EventDispatcher::RegisterListener(EventID::LoadDataUser, this, &UIEventHeroGacha::OnLoadDataUser);
    buttonDetails->onClick.Add(this, [this] {
        PlayClick();
        // The info window is given a pointer to this tab's own showcase; ownership stays here.
        if (UIManager* ui = Shortcut::UI(); ui && FindHeroEvent(kind))
            ui->Open<WindowID::CommanderInfo>(&BuildShowcase());
    });
}

void UIEventHeroGacha::OnDestroy() {
    EventDispatcher::RemoveListener(EventID::LoadDataUser, this, &UIEventHeroGacha::OnLoadDataUser);
    BaseTab::OnDestroy();
}

void UIEventHeroGacha::OnLoadDataUser(const std::any&) {
    // Sets the same commander again at the current showcase level. One not yet built needs
    // nothing, as `BuildShowcase` reads the level when it makes it.
    if (_showcase)
        _showcase->SetShowcase(_showcase->commanderID(), CommanderController::ShowcaseLevel());
}

// Built at first need and then reused by the labels, the 3D model and the info window. Callers
// make sure the event exists first: a showcase made without it would hold a default commander, and
// later calls would not replace it.
CommanderController& UIEventHeroGacha::BuildShowcase() {
    if (!_showcase) {
        const HeroEventController* hero = FindHeroEvent(kind);
        _showcase = std::make_unique<CommanderController>();
        _showcase->SetShowcase(hero ? hero->Ids().commander : CommanderID{}, CommanderController::ShowcaseLevel());
    }
    return *_showcase;
}

void UIEventHeroGacha::Refresh() {
    BaseTab::Refresh();
    if (const HeroEventController* hero = FindHeroEvent(kind)) {
        textName->SetText(TermHelper::CommanderName(hero->Ids().commander));
        const CommanderController& shown = BuildShowcase();
        if (statLevel)
            statLevel->SetText(shown.GetLocalizeLevelShort());
        if (statPower)
            statPower->SetText(NumberExtensions::FormatNumber(shown.GetPower(), 1));
        // The labels in `stats` must stand in this order. The loop ends with the shorter of the
        // two lists, so fewer labels show fewer stats and extra ones keep their text.
        constexpr StatID Main[] = {StatID::Health, StatID::Attack, StatID::Defense};
        for (size_t index = 0; index < stats.size() && index < std::size(Main); ++index)
            stats[index]->SetText(NumberExtensions::FormatNumber(shown.GetStat(Main[index]), 1));
        if (UIManager* ui = Shortcut::UI())
            ui->SetActiveCommander3D(BuildShowcase(), *commanderPosMarker, TeamChangeFrom::None, true);
    }
    // Outside the test above, so the summon panel is filled even when the event is not found.
    gacha->SetData(GachaType::EventSummonSroll);
}

// -- Quests ---------------------------------------------------------------------------------------------------------

void UIEventHeroQuest::OnClaim(QuestController& quest) {
    // The claim comes first, so the badges are worked out from the quest's new state.
    UIListBaseQuest::OnClaim(quest);
    EventDispatcher::PostEvent(EventID::RefreshNoti);
}

void UIEventHeroTabQuest::Refresh() {
    BaseTab::Refresh();
    list->Refresh(-1);
}

// -- Bundles --------------------------------------------------------------------------------------------------------

void UIEventHeroBundle::OnEnable() {
    BaseTab::OnEnable();
    // `OnDisable` must name the same ids, or a hidden tab would go on being called.
    for (const EventID id : {EventID::ShowAdsComplete, EventID::IAPPurchaseDone})
        EventDispatcher::RegisterListener(id, this, &UIEventHeroBundle::OnChanged);
}

void UIEventHeroBundle::OnDisable() {
    BaseTab::OnDisable();
    for (const EventID id : {EventID::ShowAdsComplete, EventID::IAPPurchaseDone})
        EventDispatcher::RemoveListener(id, this, &UIEventHeroBundle::OnChanged);
}

void UIEventHeroBundle::Refresh() {
    BaseTab::Refresh();
    HeroEventController* hero = FindHeroEvent(kind);
    // Without the event the list is empty, which hides every item and also keeps the loop from
    // reaching `hero->Ids()` on a null pointer.
    const std::vector<EventBundleController*> bundles =
        hero ? hero->GetAllBundle() : std::vector<EventBundleController*>{};
    for (size_t i = 0; i < items.size(); ++i) {
        UIEventHeroBundleItem& item = *items[i];
        // The items are fixed and the bundles fill them in order: with four items and two bundles,
        // the last two are hidden.
        item.node().SetActive(i < bundles.size());
        if (i >= bundles.size())
            continue;
        const EventConfigType event = kind;
        const int id = bundles[i]->BundleId();
        // The item gets a look-up by kind and id, not the pointer at hand: `Initialize` rebuilds
        // the bundle controllers, and a kept pointer would then dangle.
        item.SetData(
            [event, id]() -> EventBundleController* {
                HeroEventController* owner = FindHeroEvent(event);
                return owner ? owner->GetBundle(id) : nullptr;
            },
            hero->Ids().ads);
    }
}

// -- Pass -----------------------------------------------------------------------------------------------------------

void UIEventHeroPassItem::OnCreate() {
    Component::OnCreate();
    // The handlers read `_kind` and `_level` when pressed, so added once they still act on the
    // right level after `SetData` gives this row another one.
    buttonClaim->onClick.Add(this, [this] {
        PlayClick();
        if (const HeroEventController* hero = FindHeroEvent(_kind))
            hero->ClaimPassLevel(_level, _onRefresh);
    });
    buttonBuy->onClick.Add(this, [this] {
        PlayClick();
        if (const HeroEventController* hero = FindHeroEvent(_kind))
            hero->BuyPassLevel(_level);
    });
}

void UIEventHeroPassItem::SetData(EventConfigType kind, int level, std::function<void()> onRefresh) {
    _kind = kind;
    _level = level;
    _onRefresh = std::move(onRefresh);
    const HeroEventController* hero = FindHeroEvent(kind);
    IAPPassController* pass = hero ? hero->LevelPass() : nullptr;
    if (!pass)
        return;
    // Found by position in the table, as `BuyPassLevel` does, so the row drawn and the product
    // asked for are the same. A position past the end leaves the row as it was.
    const IAPPassLevelConfig* config = nullptr;
    int index = 0;
    for (const auto& [number, row] : pass->Config().levels)
        if (index++ == level)
            config = &row;
    if (!config)
        return;
    const IAPPassLevelUserData& claims = pass->UserData().GetLevel(level);
    const bool active = pass->IsActiveLevel(level);
    textLevel->SetText(std::to_string(config->exp));
    process->SetFillAmount(pass->GetFillAmount(level));
    goLock->SetActive(!active);
    // Both sides are positions in the table, so one row at most is marked as current, and only
    // once it is reached.
    goCurrent->SetActive(active && pass->GetCurrentLevel() == level);
    const std::vector<BaseItem>& rewards = config->rewards;
    rewardFree->SetData(rewards.empty() ? nullptr : &rewards[0], true, claims.isClaimedFree);
    for (size_t i = 0; i < rewardPremium.size(); ++i) {
        // The first reward is the free one and the rest fill the premium slots in order. With
        // three rewards, entries 1 and 2 go to slots 0 and 1, and a third slot is hidden.
        const BaseItem* reward = i + 1 < rewards.size() ? &rewards[i + 1] : nullptr;
        rewardPremium[i]->node().SetActive(reward != nullptr);
        if (reward)
            rewardPremium[i]->SetData(reward, claims.isActivePremium1, claims.isClaimedPremium1);
    }
    goPremiumLock->SetActive(!claims.isActivePremium1);
    buttonClaim->node().SetActive(active && pass->CanClaimLevel(level));
    PurchaseService* purchase = Shortcut::Purchase();
    textPrice->SetText(purchase ? purchase->GetLocalizedPrice(config->iapPackageID) : std::string());
    // The buy button shows until the premium is bought, but takes presses only once the level is
    // reached. `BuyPassLevel` tests both again.
    buttonBuy->node().SetActive(!claims.isActivePremium1);
    buttonBuy->SetInteractable(active);
}

void UIEventHeroPassCellRow::SetData(EventConfigType kind, std::function<void()> onRefresh) {
    // Stored before the count is set, because `SetDataItem` hands both on to the rows.
    _kind = kind;
    _onRefresh = std::move(onRefresh);
    const HeroEventController* hero = FindHeroEvent(kind);
    const IAPPassController* pass = hero ? hero->LevelPass() : nullptr;
    SetCountData(pass ? pass->LevelCount() : 0);
}

// The list's index is used directly as the level's position in the pass table.
void UIEventHeroPassCellRow::SetDataItem(Node& row, int index) {
    if (auto* item = row.GetComponent<UIEventHeroPassItem>())
        item->SetData(_kind, index, _onRefresh);
}

void UIEventHeroPass::OnCreate() {
    BaseTab::OnCreate();
    if (buttonTestLevel)
        buttonTestLevel->AddListener(Callback<>(this, [this] {
            int level = 0;
            // The choice yields a temporary string, which this reference keeps alive to the end of
            // the handler.
            const std::string& typed = inputTestLevel ? inputTestLevel->text() : std::string();
            // Reads the digits at the start: "12ab" gives 12. An empty field, a leading space or a
            // number too large for an int gives an error, and nothing is tested.
            if (std::from_chars(typed.data(), typed.data() + typed.size(), level).ec == std::errc{})
                Test(level);
        }));
}

// A developer's shortcut that sets the featured commander's level, since the pass follows it.
void UIEventHeroPass::Test(int level) {
    if (!Shared<GameSetup>().IsDebug()) {
        Log::Warning("the hero pass's test refused: the developer tools are off in this run");
        return;
    }
    const HeroEventController* hero = FindHeroEvent(kind);
    ProgressData* data = Progress::data();
    // Stays null when the event, the save or the commander's team is missing, and the one test
    // below covers all three.
    ProgressTeam* team = hero && data ? data->formation().GetTeam(hero->Ids().commander) : nullptr;
    const int most = Progress::config()->UpgradesV2().GetCommanderMaxLevelCanReach();
    if (!team || level < 1 || level > most) {
        Log::Warning("the hero pass's test takes an owned featured commander and a level from 1 to {0}", most);
        return;
    }
    team->CheatSetLevelCommander(level);
    // Also carries the new level into the pass, as `Refresh` sets its exp before drawing the rows.
    Refresh();
}

void UIEventHeroPass::OnEnable() {
    BaseTab::OnEnable();
    EventDispatcher::RegisterListener(EventID::IAPPurchaseDone, this, &UIEventHeroPass::OnChanged);
}

void UIEventHeroPass::OnDisable() {
    BaseTab::OnDisable();
    EventDispatcher::RemoveListener(EventID::IAPPurchaseDone, this, &UIEventHeroPass::OnChanged);
}

void UIEventHeroPass::Refresh() {
    BaseTab::Refresh();
    const HeroEventController* hero = FindHeroEvent(kind);
    if (!hero)
        return;
    // Must come before the list is filled: the rows' locks, fill and claim buttons depend on the
    // exp set here.
    hero->RefreshPassExp();
    textLevel->SetText(TermHelper::Translate("event_hero/pass_hint", {TermHelper::CommanderName(hero->Ids().commander),
                                                                      std::to_string(hero->CommanderLevel())}));
    // The rows keep the callback and pass it on with a claim. The handle is tested when it is
    // called, so a claim that ends after the tab is gone redraws nothing.
    const Ref<UIEventHeroPass> self(this);
    list->SetData(kind, [self] {
        if (self)
            self->Refresh();
    });
    const IAPPassController* pass = hero->LevelPass();
    // The first showing opens at the level reached; later ones stay where the player scrolled.
    list->RefreshCellList(_jumped || !pass ? 0 : pass->GetCurrentLevel(), !_jumped);
    _jumped = true;
}

// -- The window -----------------------------------------------------------------------------------------------------

void EventHeroWindow::OnCreate() {
    WindowTab::OnCreate();
    if (buttonTestEnd)
        buttonTestEnd->AddListener(Callback<>(this, &EventHeroWindow::TestEndEvent));
}

void EventHeroWindow::TestEndEvent() {
    if (!Shared<GameSetup>().IsDebug()) {
        Log::Warning("the hero event's end test refused: the developer tools are off in this run");
        return;
    }
    HeroEventController* hero = FindHeroEvent(kind);
    BaseEventData* entry = Shared<ServerManager>().GetEvent(kind);
    if (!hero || !entry)
        return;
    // Shortens the calendar entry in memory to end ten seconds from now, so that the countdown and
    // the closing can be watched.
    entry->TimeEnd = Progress::NowInSeconds() + 10;
    hero->Initialize();
    // Needed after `Initialize`, which has replaced the bundle controllers, and to set the
    // countdown to the new end.
    Refresh();
}

void EventHeroWindow::OnShow(const std::any& showParam) {
    WindowTab::OnShow(showParam);
    // The window opens on the summon whatever tab was last used, and this call also reports that
    // tab to analytics.
    SetTab(0);
}

void EventHeroWindow::OnHide() {
    WindowTab::OnHide();
    // The UI manager holds the model, not this window, so it has to be taken away explicitly.
    if (UIManager* ui = Shortcut::UI())
        ui->SetInactiveCommander3D();
}

void EventHeroWindow::SetTab(int index) {
    // The model stands on the summon's tab alone, which shows it again as it refreshes.
    if (UIManager* ui = Shortcut::UI(); ui && index != 0)
        ui->SetInactiveCommander3D();
    WindowTab::SetTab(index);
    // The summon, quest and pack tabs are reported; the pass's is not.
    static constexpr std::array<const char*, 3> Names{"hero_summon", "hero_quest", "hero_pack"};
    // The range test leaves out the pass tab and also keeps the index within `Names`.
    if (FirebaseService* analytics = Shortcut::Firebase(); analytics && index >= 0 && index < 3)
        analytics->button_click(kind == EventConfigType::EventHero ? "event_hero" : "event_hero2",
                                Names[static_cast<size_t>(index)], 0);
}

void EventHeroWindow::Refresh() {
    WindowTab::Refresh();
    HeroEventController* hero = FindHeroEvent(kind);
    if (!hero)
        return;
    // Run before the time is read, so a new campaign or day is already applied to what follows.
    hero->CheckActiveFeature();
    const std::int64_t left = hero->GetTimeRemain();
    // Set one second beyond the countdown: with 10 seconds left the window is given 11, so the
    // display can run out first.
    _close = GameUtils::CheckAndCloseEventWindow(Ref<Component>(this), hero->Ids().window, left + 1);
    timeRemain->SetTimeRemain(left, TimeRemainFormatType::Auto2, false);
    // The parent is switched, so the countdown's surroundings disappear with its text.
    if (Node* pill = timeRemain->node().parent())
        pill->SetActive(BaseEventController::ShowsCountdown(left));
    // Hidden on the first tab, where the commander's model stands.
    banner->SetActive(tabIndex() != 0);
}

REGISTER_COMPONENT(UIEventGachaCommander);
REGISTER_COMPONENT(UIEventHeroGacha);
REGISTER_COMPONENT(UIEventHeroQuest);
REGISTER_COMPONENT(UIEventHeroTabQuest);
REGISTER_COMPONENT(UIEventHeroBundle);
REGISTER_COMPONENT(UIEventHeroPassItem);
REGISTER_COMPONENT(UIEventHeroPassCellRow);
REGISTER_COMPONENT(UIEventHeroPass);
REGISTER_COMPONENT(EventHeroWindow);

} // namespace ostrabay
