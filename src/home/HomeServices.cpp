/*
 * Installs callbacks in the shared tables of the UI services, the wallet services, the event
 * dispatcher's hooks and the badge rules, so that those can open windows, trigger quests and light
 * badges without knowing the home features. Callbacks that go through Shortcut look their window
 * or controller up when they run and test it for null, so registering needs none of them to exist
 * yet. A badge whose controller is missing is simply off, except that the daily and weekly quest
 * badges still ask about their milestone chests.
 */
#include "home/HomeServices.h"

#include "data/terms/TermHelper.h"
#include "data/terms/TermKey.h"
#include "data/ui/RewardIcons.h"
#include "engine/core/Shared.h"
#include "foundation/format/ColorText.h"
#include "home/active/ActiveRewardController.h"
#include "home/campaign/CampaignController.h"
#include "home/idle/IdleRewardController.h"
#include "home/mail/MailController.h"
#include "home/milestones/ProcessController.h"
#include "home/noti/NotiWindow.h"
#include "home/popups/RewardWindow.h"
#include "home/popups/RulePopups.h"
#include "home/quests/AllQuestController.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "home/unlock/GotoWindowTypeExt.h"
#include "state/hub/GameController.h"
#include "state/hub/HandleEventDispatcher.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/WalletServices.h"
#include "ui/UIServices.h"
#include "ui/badges/NotiRules.h"
#include "ui/manager/UIManager.h"

namespace ostrabay::HomeServices {

void Register() {
    UIServices& ui = Shared<UIServices>();
    ui.gotoWindow = [](GotoWindowType type) { GotoWindowTypeExt::Goto(type); };
    ui.showNotification = [](const std::string& text) {
        if (NotiWindow* noti = Shortcut::Noti())
            noti->ShowNotification(text);
    };
    // Without a notification window the question is dropped and onYes never runs.
    ui.showYesNo = [](const std::string& text, Callback<> onYes) {
        if (NotiWindow* noti = Shortcut::Noti())
            noti->ShowNotiYesNo(text, std::move(onYes), {});
    };
    ui.getIcon = [](const BaseItem& item) { return UIUtil::GetIcon(item); };
    ui.showToolTip = [](const BaseItem& item, Vec3 position) {
        if (NotiWindow* noti = Shortcut::Noti())
            noti->ShowToolTip(position, item);
    };
    UIItemSelect::Register();
    // Tells the caller whether the window reports a tooltip closed; false when there is no window
    // to ask.
    ui.closeToolTip = [] {
        NotiWindow* noti = Shortcut::Noti();
        return noti && noti->CloseToolTip();
    };
    Shared<WalletServices>().showRewards = [](const std::vector<BaseItem>& items,
                                              std::function<void(const std::vector<BaseItem>&)> onClose) {
        UIManager* manager = Shortcut::UI();
        // The manager hands out its reward window as a more general type, so the cast also covers
        // the case where none is set.
        if (auto* window = manager ? dynamic_cast<RewardWindow*>(manager->rewardWindow()) : nullptr)
            window->ShowRewards(items, std::move(onClose));
    };
    Shared<WalletServices>().showUnlockCommander = [](CommanderID commander, std::function<void()> onClose) {
        UIManager* manager = Shortcut::UI();
        // With no window to open there will be no hide to wait for, so the caller goes on at once.
        // Without this, whatever onClose was to continue would stall.
        if (!manager || !manager->GetWindow(WindowID::UnlockCommander)) {
            if (onClose)
                onClose();
            return;
        }
        // A close callback stays with its window and runs at every later hide: this one goes on once only.
        auto pending = std::make_shared<std::function<void()>>(std::move(onClose));
        // The function sits behind a shared pointer because copies of the callback must all see
        // the same "already run" state; a plain capture would give each copy its own.
        manager->RequestOpenWindow(WindowID::UnlockCommander, commander, Callback<>::Unowned([pending] {
                                       // The stored function is taken out before it is called, so
                                       // a hide that happens during next() already finds an empty
                                       // one and does not run it again.
                                       if (const std::function<void()> next = std::exchange(*pending, {}))
                                           next();
                                   }));
    };
    Shared<WalletServices>().showBuyEnergy = [] {
        if (UIManager* manager = Shortcut::UI())
            manager->RequestOpenWindow(WindowID::BuyEnergyWindow);
    };
    // The shop that the message may offer comes later; until then it only tells, naming the item in red.
    Shared<WalletServices>().showNotEnough = [](const BaseItem& item, bool) {
        if (UIManager* manager = Shortcut::UI())
            manager->ShowMessage(TermHelper::Translate(
                TermKey::Noti::NotEnough,
                {PelsoExtensions::ChangeColor(TermHelper::GetName(item), PelsoExtensions::ColorRed)}));
    };
    // Wallet changes and dispatched events both end in the same quest controller. This route also
    // passes a value along with the count, the hook below only type and count.
    Shared<WalletServices>().questTrigger = [](QuestType type, int count, int value) {
        if (AllQuestController* quests = Shortcut::Quest())
            quests->Trigger(type, count, {}, true, value);
    };
    HandleEventDispatcher::hooks().triggerQuest = [](QuestType type, int count) {
        if (AllQuestController* quests = Shortcut::Quest())
            quests->Trigger(type, count);
    };
    // The rules registered here ignore the int they are given. Without a loaded save the daily
    // login badge stays off, rather than claiming that a reward waits.
    NotiRules::Register(NotiType::DailyLogin, [](int) {
        const ProgressData* data = Progress::data();
        return data && !data->dailyLogin.isClaimed;
    });
    // One rule for each difficulty. The closure copies the difficulty, since it is called long
    // after the loop variable is gone.
    for (const auto [badge, difficulty] : {std::pair(NotiType::MapChestEasy, LevelDifficulty::Easy),
                                           std::pair(NotiType::MapChestNormal, LevelDifficulty::Normal),
                                           std::pair(NotiType::MapChestHard, LevelDifficulty::Hard)})
        NotiRules::Register(badge, [difficulty](int) {
            CampaignController* campaign = Shortcut::Campaign();
            return campaign && campaign->CanShowNotiMapChest(difficulty);
        });
    NotiRules::Register(NotiType::Email, [](int) { return MailController::CanShowNotice(); });
    NotiRules::Register(NotiType::ActiveReward, [](int) { return ActiveRewardController::CanShowNoti(); });
    NotiRules::Register(NotiType::IdleReward, [](int) { return IdleRewardController::CanShowNoti(); });
    // The skill tree tab: once it is open, while some class can buy a level.
    NotiRules::Register(NotiType::SkillTree, [](int) {
        // The unlock test comes before the skill tree query, so a locked feature never lights the
        // badge even when a level could be bought.
        GameController* game = Shortcut::Controller();
        return game && FeaturedTypeExtension::IsUnlockFeature(FeatureType::SkillTree, false) &&
               game->CanShowNoticeSkillTree();
    });
    // Three badges share one rule, told apart by the captured category.
    for (const auto [badge, category] : {std::pair(NotiType::DailyQuest, QuestCategoryType::Daily),
                                         std::pair(NotiType::WeeklyQuest, QuestCategoryType::Weekly),
                                         std::pair(NotiType::Achievement, QuestCategoryType::Achievement)})
        NotiRules::Register(badge, [category](int) {
            // A missing quest controller only skips the quest half; the milestone check below
            // still runs for the daily and weekly badges.
            AllQuestController* quests = Shortcut::Quest();
            const CategoryQuestController* shown = quests ? quests->GetCategory(category) : nullptr;
            if (shown && shown->CanClaim())
                return true;
            // The period's milestone chests count with its quests.
            return category != QuestCategoryType::Achievement &&
                   ProcessController(category == QuestCategoryType::Daily ? ProcessType::DailyQuest
                                                                          : ProcessType::WeeklyQuest)
                       .CanShowNoti();
        });
    // The same unlock test as in the skill tree rule, offered to the badge code for whatever
    // feature it asks about.
    Shared<NotiRules::Gates>().isUnlocked = [](FeatureType type) {
        return FeaturedTypeExtension::IsUnlockFeature(type, false);
    };
}

} // namespace ostrabay::HomeServices
