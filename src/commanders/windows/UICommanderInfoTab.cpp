/*
 * Shows the selected commander's skills and level-up price, and performs the raise when the button
 * is clicked. The commander is read afresh from the gear state on each refresh and click, so the
 * tab keeps no pointer of its own. Currency changes redraw the page while it is enabled, and a
 * successful raise redraws it too, then tells the other screens through events.
 */
#include "commanders/windows/UICommanderInfoTab.h"

#include "commanders/commander/CommanderLevelRaise.h"
#include "commanders/gear/GearController.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Enum.h"
#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventDispatcher.h"
#include "home/quests/AllQuestController.h"
#include "home/stage/HomeStage.h"
#include "services/analytics/FirebaseService.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"

namespace ostrabay {

namespace {
// The commander standing on the home stage cheers its new level, once the stage is there.
Task<> ShowStageLevelUp() {
    // The click handler does not await this, so the rest of the level-up goes on without waiting
    // for the stage.
    if (const Ref<HomeStage> stage = co_await Shortcut::GetHomeStage())
        stage->OnCommanderLevelUp();
}
} // namespace

void UICommanderInfoTab::OnCreate() {
    BaseTab::OnCreate();
    buttonLevelUp->AddListener({this, &UICommanderInfoTab::OnClickButtonLevelUp});
}

void UICommanderInfoTab::OnEnable() {
    EventDispatcher::RegisterListener(EventID::CurrencyChange, this, &UICommanderInfoTab::OnChangeCurrency);
}

void UICommanderInfoTab::OnDisable() {
    // Undoes the registration made on enable, with the same event and method, so a disabled tab
    // gets no currency events.
    EventDispatcher::RemoveListener(EventID::CurrencyChange, this, &UICommanderInfoTab::OnChangeCurrency);
}

void UICommanderInfoTab::OnChangeCurrency() {
    Refresh();
}

void UICommanderInfoTab::Refresh() {
    BaseTab::Refresh();
    CommanderController* commander = Shortcut::Gear().TeamSelect;
    if (!commander)
        return;
    if (commanderSkillInfo)
        commanderSkillInfo->SetData(commander);
    SpentItems->SetData(CommanderLevelRaise::Price(*commander));
    const bool canUpgrade = commander->CanUpgrade();
    // Three conditions must hold: a level left to gain, a commander that is owned and a price that
    // can be paid. The label below depends on the first alone, so an unaffordable raise still
    // reads as a level-up.
    buttonLevelUp->SetActiveButton(canUpgrade && commander->IsOwned() && CommanderLevelRaise::CanPay(*commander));
    if (textLevelUp)
        textLevelUp->SetText(TermHelper::Translate(canUpgrade ? "noti/level_up" : "noti/max_level"));
}

void UICommanderInfoTab::OnClickButtonLevelUp() {
    CommanderController* commander = Shortcut::Gear().TeamSelect;
    if (!commander)
        return;
    const UIServices& services = Shared<UIServices>();
    // An empty string means the level rose. A refusal is shown and ends the click here, before
    // quests, effects, events or analytics can count a raise that did not happen.
    if (const std::string refusal = CommanderLevelRaise::Raise(*commander); !refusal.empty()) {
        services.ShowNotification(refusal);
        return;
    }
    ShowStageLevelUp();
    if (AllQuestController* quests = Shortcut::Quest()) {
        quests->Trigger(QuestType::UpgradeHero, 1);
        quests->TriggerHeroReachLevel();
    }
    // Redrawn after the raise, so the price and the button are those of the next level.
    Refresh();
    if (commanderListStat)
        commanderListStat->PlayFxLevelUpStat();
    EventDispatcher::PostEvent(EventID::RefreshCommanderWindow);
    EventDispatcher::PostEvent(EventID::RefreshNoti);
    services.PlaySound(&UISoundConfig::upgradeHero);
    if (FirebaseService* analytics = Shortcut::Firebase())
        analytics->character(EnumName(commander->commanderID()), std::to_string(commander->GetLevel()), "hero",
                             "level_up", "null", "1");
}

REGISTER_COMPONENT(UICommanderInfoTab);

} // namespace ostrabay
