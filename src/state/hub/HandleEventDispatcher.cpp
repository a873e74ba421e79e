/*
 * Routes game-wide events to callbacks held in one shared `Hooks` object. `Init` subscribes three
 * handlers and `OnDisable` drops them, with `_registered` keeping the two in step. The sign-in
 * subscription has its own flag and outlasts a disabling. Handlers look the hooks up when an event
 * arrives, so a hook set after `Init` is still used.
 */
#include "state/hub/HandleEventDispatcher.h"

#include "data/setup/GameSetup.h"
#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventDispatcher.h"
#include "online/cloud/GameLogin.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

#include <utility>

namespace ostrabay {

HandleEventDispatcher::Hooks& HandleEventDispatcher::hooks() {
    return Shared<Hooks>();
}

void HandleEventDispatcher::Init() {
    // The exchange sets the flag and yields its old value, so a repeated call cannot subscribe the
    // handlers twice. After a disabling, `Init` subscribes them again.
    if (std::exchange(_registered, true))
        return;
    EventDispatcher::RegisterListener(EventID::LevelAccountChange, this,
                                      &HandleEventDispatcher::HandleLevelAccountChange);
    EventDispatcher::RegisterListener(EventID::IAPPurchaseDone, this, &HandleEventDispatcher::HandleIAPPurchaseDone);
    EventDispatcher::RegisterListener(EventID::FireBaseRemoteComplete, this,
                                      &HandleEventDispatcher::HandleFireBaseRemoteComplete);
    // Heard once for the hub's life, and only while it is enabled.
    if (!std::exchange(_hearsSignIn, true))
        Shared<GameLogin>().UserLoginSucceeded.Add(this, [this](const LoginUserInfo& user) {
            // This listener is not removed on disabling, so the flag silences it until `Init` runs
            // again.
            if (_registered)
                OnUserLoginSucceeded(user.UserId);
        });
}

void HandleEventDispatcher::OnDisable() {
    if (!std::exchange(_registered, false))
        return;
    EventDispatcher::RemoveListener(EventID::LevelAccountChange, this,
                                    &HandleEventDispatcher::HandleLevelAccountChange);
    EventDispatcher::RemoveListener(EventID::IAPPurchaseDone, this, &HandleEventDispatcher::HandleIAPPurchaseDone);
    EventDispatcher::RemoveListener(EventID::FireBaseRemoteComplete, this,
                                    &HandleEventDispatcher::HandleFireBaseRemoteComplete);
}

void HandleEventDispatcher::HandleLevelAccountChange(const std::any&) {
    const Hooks& hook = hooks();
    if (hook.triggerBundle)
        hook.triggerBundle(BundleTriggerType::LevelAccount);
    // The level comes from the save, not from the event's argument. With no progress loaded, the
    // bundle hook has still run and only the quest is skipped.
    if (const ProgressData* data = Progress::data(); data && hook.triggerQuest)
        hook.triggerQuest(QuestType::LevelAccount, data->account.level);
}

void HandleEventDispatcher::HandleIAPPurchaseDone(const std::any&) {
    const Hooks& hook = hooks();
    if (!hook.triggerBundle)
        return;
    hook.triggerBundle(BundleTriggerType::AfterBuy);
    hook.triggerBundle(BundleTriggerType::TotalPriceBought);
}

void HandleEventDispatcher::HandleFireBaseRemoteComplete(const std::any&) {
    if (const Hooks& hook = hooks(); hook.checkAutoBanUser)
        hook.checkAutoBanUser();
}

void HandleEventDispatcher::OnUserLoginSucceeded(const std::string& userId) {
    GameSetup& setup = Shared<GameSetup>();
    // The two checks are independent, so one user can get both. Debug goes on before the menu is
    // told to refresh.
    if (setup.IsUserOpenCheat(userId)) {
        setup.TurnOnDebug();
        EventDispatcher::PostEvent(EventID::RefreshMainMenu);
    }
    if (setup.IsUserIgnoreTracking(userId))
        setup.SetIsTestTracking();
}

REGISTER_COMPONENT(HandleEventDispatcher);

} // namespace ostrabay
