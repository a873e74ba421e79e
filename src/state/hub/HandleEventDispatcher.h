// Answers a few events that concern the whole game: an account level reached, a purchase made, the remote settings
// arrived, and a sign-in, which may mark a tester. What the shop, the quests and moderation do about them they register
// in `Hooks`; an empty hook is skipped.
#pragma once

#include "data/ids/QuestType.h"
#include "data/ids/ShopTypes.h"
#include "engine/scene/Component.h"

#include <any>
#include <functional>
#include <string>

namespace ostrabay {

class HandleEventDispatcher : public Component {
public:
    struct Hooks {
        std::function<void(BundleTriggerType)> triggerBundle;
        std::function<void(QuestType, int value)> triggerQuest;
        // The moderation's check of the two limits: the total, then the day's.
        std::function<void()> checkAutoBanUser;
    };
    static Hooks& hooks();

    // Once, from the start-up chain; a disabling removes the listeners again.
    void Init();
    // A signed-in user: a tester turns the debug tools on, a listed user sends analytics in test mode.
    void OnUserLoginSucceeded(const std::string& userId);

protected:
    void OnDisable() override;

private:
    void HandleLevelAccountChange(const std::any&);
    void HandleIAPPurchaseDone(const std::any&);
    void HandleFireBaseRemoteComplete(const std::any&);

    bool _registered = false;
    bool _hearsSignIn = false;

    FIELDS(HandleEventDispatcher)
};

} // namespace ostrabay
