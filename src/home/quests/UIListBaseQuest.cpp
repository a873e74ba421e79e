/*
 * Shows quests as recycled rows and keeps them in step with the quest model. A list's Refresh
 * fetches the quests, sets up the scroll view and has Bind hand each row its quest; the row then
 * listens to that quest and redraws when its count changes. A claim goes from the row to
 * QuestController::Claim, which calls back into the list to reload it. Rows can outlast their
 * quests, so they check IsLive before they use one.
 */
#include "home/quests/UIListBaseQuest.h"

#include "data/home/QuestsConfig.h"
#include "data/items/BaseItem.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "home/milestones/UIProcess.h"
#include "home/quests/AllQuestController.h"
#include "home/unlock/GotoWindowTypeExt.h"
#include "state/shortcut/Shortcut.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/effects/UIEffectClaim.h"
#include "ui/items/UIListBaseItem.h"

#include <algorithm>

namespace ostrabay {
namespace {

constexpr int ClaimEffectIcons = 5;

// Whether the live hub still holds the quest: a reload replaces the hub and frees the quests of the old one.
bool IsLive(const QuestController* quest) {
    // Finds the quest by comparing addresses and never reads through the pointer that was passed
    // in.
    AllQuestController* hub = Shortcut::Quest();
    if (!hub || !quest)
        return false;
    for (const QuestCategoryType category : EnumValues<QuestCategoryType>())
        if (const CategoryQuestController* quests = hub->GetCategory(category))
            for (const auto& each : quests->Quests)
                if (each.get() == quest)
                    return true;
    return false;
}

} // namespace

void UIBaseQuest::OnCreate() {
    // Wired once for the life of the row. The handlers look up the current quest at each click, so
    // rebinding a row needs no new wiring.
    buttonClaim->onClick.Add(this, &UIBaseQuest::OnClaim);
    buttonGo->onClick.Add(this, &UIBaseQuest::OnGo);
}

void UIBaseQuest::SetData(QuestController* quest, OnClaimed onClaim) {
    // Must run while _controller still names the old quest, because Unsubscribe works on that
    // field. Rebinding the same quest skips it.
    if (quest != _controller)
        Unsubscribe();
    _controller = quest;
    _onClaim = std::move(onClaim);
    if (_controller)
        _controller->OnClaim = _onClaim;
    Subscribe();
    Refresh();
}

// A quest has room for one redraw listener, so the row that subscribes last gets the redraws.
void UIBaseQuest::Subscribe() {
    if (IsLive(_controller))
        _controller->OnRefresh = Listener{this};
}

// Say row A shows a quest, row B takes it over, and A is then given another one: A finds B's
// listener here and leaves it alone.
void UIBaseQuest::Unsubscribe() {
    if (!IsLive(_controller))
        return;
    // Another row may have taken the quest since; its listener stays.
    if (const Listener* mine = _controller->OnRefresh.target<Listener>(); mine && mine->row == this)
        _controller->OnRefresh = nullptr;
}

void UIBaseQuest::Refresh() {
    if (!IsLive(_controller))
        return;
    const QuestController& quest = *_controller;
    textTitle->SetText(quest.GetTitle());
    textProcess->SetText(quest.GetCountUI() + "/" + quest.Config().GetCountUI());
    // At least 1, so a target of 0 cannot divide by zero.
    const float target = static_cast<float>(std::max(quest.Config().count, 1));
    const Vec3 scale = process->node().localScale();
    // Only the width follows progress: 3 of 4 gives an x scale of 0.75, and the clamp holds the
    // bar within its frame.
    process->node().SetLocalScale({std::clamp(quest.Count() / target, 0.f, 1.f), scale.y, scale.z});
    // An unfinished quest shows the go button, a finished one the claim button, and a claimed one
    // neither.
    buttonGo->node().SetActive(!quest.IsComplete());
    buttonClaim->node().SetActive(quest.CanReceive());
}

void UIBaseQuest::OnGo() {
    if (IsLive(_controller))
        GotoWindowTypeExt::Goto(_controller->Config().gotoWindowType);
}

void UIBaseQuest::OnClaim() {
    if (!IsLive(_controller))
        return;
    _controller->Claim();
    // Claim runs the list's callback, which may give this row another quest, so this draws
    // whichever quest the row holds by now.
    Refresh();
}

void UIQuest::Refresh() {
    UIBaseQuest::Refresh();
    if (QuestController* shown = quest(); shown && !shown->Config().rewards.empty())
        textRewardAmount->SetText(std::to_string(shown->Config().rewards.front().Amount));
}

void UIAchievementItem::Refresh() {
    UIBaseQuest::Refresh();
    if (QuestController* shown = quest())
        uiItem->SetData(shown->Config().rewards);
}

void UIListBaseQuest::OnCreate() {
    scrollRect->onBind.Add(this, &UIListBaseQuest::Bind);
}

std::vector<QuestController*> UIListBaseQuest::ShownQuests(QuestCategoryType category) {
    AllQuestController* hub = Shortcut::Quest();
    CategoryQuestController* quests = hub ? hub->GetCategory(category) : nullptr;
    // One quest for each type, claimable first. Claiming one step of a chain thus lets the next
    // step take its place at the next fetch.
    return quests ? quests->ShowQuest.GetQuest(true) : std::vector<QuestController*>();
}

void UIListBaseQuest::Refresh(int jumpIndex) {
    if (!_isInit)
        Init();
    _datas = RefsTo(GetData());
    // Init runs at every refresh, and twice at the first, so an override must bear being repeated.
    Init();
    const float height = GetCellViewSize();
    scrollRect->SetRows(static_cast<int>(_datas.size()), [height](int) { return height; });
    // Back to the top first, so a jumpIndex of -1 or one past the end leaves the list there.
    scrollRect->SetOffset(0);
    if (jumpIndex >= 0 && jumpIndex < static_cast<int>(_datas.size()))
        scrollRect->ScrollTo(jumpIndex);
    scrollRect->RefreshRows();
}

void UIListBaseQuest::Bind(Node& row, int index) {
    if (index < 0 || index >= static_cast<int>(_datas.size()))
        return;
    // The callback goes through the virtual OnClaim, which lets the period pages add their effect.
    if (UIBaseQuest* quest = row.GetComponent<UIBaseQuest>())
        quest->SetData(_datas[index], [this](QuestController& claimed) { OnClaim(claimed); });
}

void UIListBaseQuest::OnClaim(QuestController&) {
    // Reloads everything, since a claim can change both the order and which quest a group shows.
    Refresh(-1);
}

void UIPeriodQuest::Init() {
    UIListBaseQuest::Init();
    if (UITimeRemain* countdown = timeRemain.get()) {
        if (Category() == QuestCategoryType::Daily)
            countdown->SetTimeResetInDay();
        else
            countdown->SetTimeResetInWeek();
    }
}

void UIPeriodQuest::Refresh(int jumpIndex) {
    UIListBaseQuest::Refresh(jumpIndex);
    if (UIProcess* bar = process.get())
        bar->SetData(Category() == QuestCategoryType::Daily ? ProcessType::DailyQuest : ProcessType::WeeklyQuest);
}

void UIPeriodQuest::OnClaim(QuestController& quest) {
    // Only the visual part: QuestController::Claim has already paid the rewards and points when
    // this runs.
    const std::vector<BaseItem>& rewards = quest.Config().rewards;
    if (!rewards.empty())
        if (UIEffectClaim* effect = Shortcut::EffectClaim(); effect && effectTarget)
            effect->PlayEffect(effectTarget->position(), rewards.front(), {0, 0, 0}, ClaimEffectIcons);
    UIListBaseQuest::OnClaim(quest);
}

// UIPeriodQuest is not listed because it is abstract, with Category left to the daily and weekly
// pages.
REGISTER_COMPONENT(UIBaseQuest);
REGISTER_COMPONENT(UIQuest);
REGISTER_COMPONENT(UIAchievementItem);
REGISTER_COMPONENT(UIListBaseQuest);
REGISTER_COMPONENT(UIDailyQuest);
REGISTER_COMPONENT(UIWeeklyQuest);
REGISTER_COMPONENT(UIAchievements);

} // namespace ostrabay
