#include "home/HomeServices.h"

#include "engine/core/Shared.h"
#include "home/noti/NotiWindow.h"
#include "home/popups/RewardWindow.h"
#include "home/quests/AllQuestController.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "home/unlock/GotoWindowTypeExt.h"
#include "state/hub/HandleEventDispatcher.h"
#include "state/wallet/WalletServices.h"
#include "ui/UIServices.h"
#include "ui/badges/NotiRules.h"
#include "ui/manager/UIManager.h"

namespace ostrabay::HomeServices {

void Register() {
    UIServices& ui = Shared<UIServices>();
    ui.gotoWindow = [](GotoWindowType type) { GotoWindowTypeExt::Goto(type); };
    ui.showNotification = [](const std::string& text) {
        if (NotiWindow* noti = NotiWindow::Find())
            noti->ShowNotification(text);
    };
    ui.showYesNo = [](const std::string& text, Callback<> onYes) {
        if (NotiWindow* noti = NotiWindow::Find())
            noti->ShowNotiYesNo(text, std::move(onYes), {});
    };
    ui.showToolTip = [](const BaseItem& item, Vec3 position) {
        if (NotiWindow* noti = NotiWindow::Find())
            noti->ShowToolTip(position, item);
    };
    WalletServices::Get().showRewards = [](const std::vector<BaseItem>& items,
                                           std::function<void(const std::vector<BaseItem>&)> onClose) {
        UIManager* manager = UIManager::Find();
        if (auto* window = manager ? dynamic_cast<RewardWindow*>(manager->rewardWindow()) : nullptr)
            window->ShowRewards(items, std::move(onClose));
    };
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
