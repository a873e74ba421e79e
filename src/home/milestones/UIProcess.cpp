/*
 * Draws a track from a `ProcessController` and sends chest taps back to it. SetData picks the
 * track and must come before a refresh has anything to draw. Refresh hands each chest its state
 * and a callback carrying its id; a tap on a claimable chest returns through ClickAction, which
 * claims and redraws.
 */
#include "home/milestones/UIProcess.h"

#include "data/items/RewardConfig.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/noti/NotiPanels.h"

namespace ostrabay {

void UIChestProcess::OnCreate() {
    // A reached chest is claimed by the tap; any other shows what it holds.
    clickButton->onClick.Add(this, [this] {
        // `_active` means claimable, not just reached, so a chest already claimed shows its reward
        // again.
        if (!_active)
            uiShowToolTipReward->OnClick();
        else if (_clickAction)
            _clickAction(_id);
    });
}

void UIChestProcess::SetData(int id, bool active, bool claimed, int amount, std::function<void(int)> clickAction,
                             const BaseItem& data) {
    _id = id;
    _active = active;
    _clickAction = std::move(clickAction);
    for (const Ref<Node>& each : goActives)
        each->SetActive(active);
    goClaimed->SetActive(claimed);
    textAmount->SetText(std::to_string(amount));
    uiShowToolTipReward->SetData(data);
}

void UIProcess::SetData(ProcessType type) {
    _controller.emplace(type);
    Refresh();
}

void UIProcess::Refresh() {
    if (!_controller)
        return;
    textTotalPoint->SetText(std::to_string(_controller->Point()));
    const std::vector<int> thresholds = _controller->Thresholds();
    for (int id = 0; id < static_cast<int>(chestProcess.size()); ++id) {
        UIChestProcess& chest = *chestProcess[id];
        const ProcessConfig* row = _controller->GetConfig(id);
        // The position in `chestProcess` is the milestone id; chests beyond the configured rows
        // are hidden.
        chest.node().SetActive(row != nullptr);
        if (!row)
            continue;
        chest.SetData(
            id, _controller->CanClaim(id), _controller->IsClaimed(id), row->point,
            [this](int index) { ClickAction(index); }, row->rewards.empty() ? BaseItem() : row->rewards.front());
    }
    const Vec3 scale = imageProcess->localScale();
    // The bar is filled by its horizontal scale alone; the other two axes keep their values.
    imageProcess->SetLocalScale({_controller->GetAmountFull(), scale.y, scale.z});
}

void UIProcess::ClickAction(int chestIndex) {
    // Asked afresh, since the chest's own flag dates from the last refresh.
    if (!_controller || !_controller->CanClaim(chestIndex))
        return;
    _controller->Claim(chestIndex);
    Refresh();
}

REGISTER_COMPONENT(UIChestProcess);
REGISTER_COMPONENT(UIProcess);

} // namespace ostrabay
