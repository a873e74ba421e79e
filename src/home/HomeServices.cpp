#include "home/HomeServices.h"

#include "engine/core/Shared.h"
#include "home/quests/AllQuestController.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "home/unlock/GotoWindowTypeExt.h"
#include "state/hub/HandleEventDispatcher.h"
#include "state/wallet/WalletServices.h"
#include "ui/UIServices.h"
#include "ui/badges/NotiRules.h"

namespace ostrabay::HomeServices {

void Register() {
    Shared<UIServices>().gotoWindow = [](GotoWindowType type) { GotoWindowTypeExt::Goto(type); };
    WalletServices::Get().questTrigger = [](QuestType type, int count, int value) {
        if (AllQuestController* quests = AllQuestController::Find())
            quests->Trigger(type, count, {}, true, value);
    };
    HandleEventDispatcher::hooks().triggerQuest = [](QuestType type, int count) {
        if (AllQuestController* quests = AllQuestController::Find())
            quests->Trigger(type, count);
    };
    NotiRules::SetUnlockCheck([](FeatureType type) { return FeaturedTypeExtension::IsUnlockFeature(type, false); });
}

} // namespace ostrabay::HomeServices
