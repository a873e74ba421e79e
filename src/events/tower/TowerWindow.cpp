/*
 * Draws the tower's screens from the controller's answers and keeps no progress of its own beyond
 * the next level and the milestone id a cell shows. Each refresh fetches the controller again and
 * reads the save through it, so a view is current only after its `Refresh` or `SetData` has run.
 * Taps go to the controller, and the view then redraws itself to show the result. `TowerWindow`
 * also redraws on currency, purchase and new-day events while it is enabled. The level strip and
 * the milestone list feed their cells by data index, which serves directly as level index or
 * milestone id.
 */
#include "events/tower/TowerWindow.h"

#include "commanders/views/SlotCommanders.h"
#include "data/modes/TowerConfigAsset.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/tower/TowerController.h"
#include "foundation/events/EventDispatcher.h"
#include "home/campaign/UIButtonTeam.h"
#include "shop/window/ShopWindow.h"
#include "state/hub/GameController.h"
#include "state/progress/ModeProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/items/UIBaseItem.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

#include <algorithm>
#include <string>

namespace ostrabay {
namespace {

// Null when there is no hub, so each caller needs its own fallback; most simply do nothing.
TowerController* Tower() {
    GameController* hub = Shortcut::Controller();
    return hub ? &hub->Tower() : nullptr;
}

} // namespace

void UITowerReward::SetData(int level, int next) {
    // Both values are zero-based. With `next` at 7, cells 0 to 7 show the numbers 1 to 8, cell 7
    // carries the mark, and cells from 8 on show the lock.
    const bool locked = level > next;
    textLevel->node().SetActive(!locked);
    textLevel->SetText(std::to_string(level + 1));
    goLock->SetActive(locked);
    goSelect->SetActive(level == next);
}

void UIListTowerReward::Refresh() {
    const TowerController* tower = Tower();
    // Must be set before the cells are refreshed, because `SetDataItem` compares each cell with
    // it.
    _next = tower ? tower->UserData().CurrentLevelIndex() : 0;
    SetCountData(Levels);
    // Four cleared levels stay visible before the next one: index 10 opens the strip at 6. Near
    // the start the position stops at 0, so index 2 doesn't ask for cell -2.
    RefreshCellList(std::max(_next - ShownBefore, 0), true);
}

void UIListTowerReward::SetDataItem(Node& node, int dataIndex) {
    if (UITowerReward* cell = node.GetComponent<UITowerReward>())
        cell->SetData(dataIndex, _next);
}

void UIMainTower::OnCreate() {
    BaseTab::OnCreate();
    buttonStart->AddListener(Callback<>(this, &UIMainTower::OnClickStart));
    buttonDailyReward->AddListener(Callback<>(this, &UIMainTower::OnClickDailyReward));
    buttonMilestones->AddListener(Callback<>(this, [] {
        if (UIManager* ui = Shortcut::UI())
            ui->RequestOpenWindow(WindowID::TowerReward);
    }));
}

void UIMainTower::Refresh() {
    BaseTab::Refresh();
    TowerController* tower = Tower();
    if (!tower)
        return;
    const int next = tower->UserData().CurrentLevelIndex();
    textLevel->SetText(TermHelper::Translate("tower/level", {next + 1}));
    listLevels->Refresh();
    buttonTeam->Refresh();
    listSlotCommander->Refresh();
    winRewards->SetData(tower->GetWinReward(next));
    // The milestone of the block that holds the next level: index 7 gives 7 / 5 = 1, and index 5
    // has already moved on from milestone 0.
    const int milestone = next / TowerController::LevelsInBlock;
    const std::optional<ProcessConfig> config = tower->GetReward(milestone);
    // The slot has room for one item, so only the first reward is shown, and the slot is hidden
    // when there is none; `front` on an empty list would be undefined.
    milestoneReward->node().SetActive(config && !config->rewards.empty());
    if (config && !config->rewards.empty())
        milestoneReward->SetData(config->rewards.front());
    milestoneFill->SetFillAmount(tower->GetFillAmount(milestone));
    // A zero-based index equals the number of levels below it, so `next` needs no correction while
    // the milestone's point does: index 7 with point 9 reads "7/10".
    textMilestone->SetText(config ? Format("{0}/{1}", next, config->point + 1) : std::string());
}

void UIMainTower::OnClickStart() {
    if (TowerController* tower = Tower()) {
        Shared<UIServices>().PlaySound(&UISoundConfig::start);
        tower->StartBattle();
    }
}

void UIMainTower::OnClickDailyReward() {
    if (TowerController* tower = Tower()) {
        tower->ClaimDailyReward();
        // Runs even when the claim was refused, which only draws the same state again.
        Refresh();
    }
}

void UIShopTower::Init() {
    BaseTab::Init();
    // Each cell gets a way to find its shop, not the shop itself: the position is looked up at
    // every call, so the cells can be set up before the shops exist. A position past the last shop
    // yields null.
    for (size_t index = 0; index < cells.size(); ++index)
        cells[index]->SetData([index]() -> DailyShopController* {
            TowerController* tower = Tower();
            if (!tower)
                return nullptr;
            const std::vector<DailyShopController*> items = tower->GetAllDailyShops();
            return index < items.size() ? items[index] : nullptr;
        });
}

void UIShopTower::Refresh() {
    BaseTab::Refresh();
    timeRemain->SetTimeRefreshInWeek();
    const TowerController* tower = Tower();
    const size_t items = tower ? tower->GetAllDailyShops().size() : 0;
    for (size_t index = 0; index < cells.size(); ++index) {
        // Surplus cells are hidden and not refreshed, as they have no shop to read: with 6 cells
        // and 4 shops, cells 4 and 5 go dark.
        cells[index]->node().SetActive(index < items);
        if (index < items)
            cells[index]->Refresh();
    }
}

void TowerWindow::OnShow(const std::any& showParam) {
    WindowTab::OnShow(showParam);
    // Every opening starts on the first tab, whichever was open last.
    SetTab(0);
}

void TowerWindow::OnEnable() {
    WindowTab::OnEnable();
    // This list must match the one in `OnDisable`: an event added only here would keep calling the
    // window after it is disabled.
    for (const EventID id : {EventID::CurrencyChange, EventID::IAPPurchaseDone, EventID::NewDay})
        EventDispatcher::RegisterListener(id, this, &TowerWindow::OnRefreshEvent);
}

void TowerWindow::OnDisable() {
    WindowTab::OnDisable();
    for (const EventID id : {EventID::CurrencyChange, EventID::IAPPurchaseDone, EventID::NewDay})
        EventDispatcher::RemoveListener(id, this, &TowerWindow::OnRefreshEvent);
}

void UITowerRewardItem::OnCreate() {
    Component::OnCreate();
    buttonClaim->AddListener(Callback<>(this, &UITowerRewardItem::OnClickClaim));
}

void UITowerRewardItem::SetData(int id) {
    // Stored before the lookup because a tap on the claim button uses it later.
    _id = id;
    TowerController* tower = Tower();
    const std::optional<ProcessConfig> config = tower ? tower->GetReward(id) : std::nullopt;
    if (!config)
        return;
    // The point is the zero-based index of the level to clear, so point 4 is shown as level 5,
    // here and in the progress text.
    textTitle->SetText(TermHelper::Translate("ui/clear_tower_stage", {config->point + 1}));
    textProgress->SetText(Format("{0}/{1}", tower->UserData().CurrentLevelIndex(), config->point + 1));
    reward->SetData(config->rewards.empty() ? std::nullopt : std::optional<BaseItem>(config->rewards.front()));
    const bool claimed = tower->IsClaimed(id);
    const bool reached = tower->CanClaim(id);
    // A claimed milestone is still a reached one, so both values are needed: the button works only
    // between reaching and claiming, and the label tests `claimed` first.
    buttonClaim->SetActiveButton(reached && !claimed);
    textClaim->SetTerm(claimed ? "ui/shop-claimed" : reached ? "ui/shop-claim" : "ui/not_complete");
}

void UITowerRewardItem::OnClickClaim() {
    if (TowerController* tower = Tower()) {
        tower->ClaimReward(_id);
        // Reads the claim state back from the save, so the button and label show what really
        // happened, even if the claim was refused.
        SetData(_id);
    }
}

void UITowerRewardCellList::SetDataItem(Node& node, int dataIndex) {
    // The row number is the milestone id, so ids are expected to run from 0 without gaps.
    if (UITowerRewardItem* item = node.GetComponent<UITowerRewardItem>())
        item->SetData(dataIndex);
}

void TowerRewardWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    cellList->SetCountData(Milestones);
    // The first milestone not yet claimed comes into view.
    int first = 0;
    // Stops at the first gap: with 0, 1 and 3 claimed the list opens at 2. The bound keeps `first`
    // on a valid row, and without a controller the list opens at 0.
    if (TowerController* tower = Tower())
        while (first < Milestones - 1 && tower->IsClaimed(first))
            ++first;
    cellList->RefreshCellList(first, true);
}

REGISTER_COMPONENT(UITowerReward);
REGISTER_COMPONENT(UIListTowerReward);
REGISTER_COMPONENT(UIMainTower);
REGISTER_COMPONENT(UIShopTower);
REGISTER_COMPONENT(TowerWindow);
REGISTER_COMPONENT(UITowerRewardItem);
REGISTER_COMPONENT(UITowerRewardCellList);
REGISTER_COMPONENT(TowerRewardWindow);

} // namespace ostrabay
