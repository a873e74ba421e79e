/*
 * Draws both windows from the SkillTreeController given as their show parameter and sends button
 * clicks back to it. OnShow settles which controller to use and then calls Refresh, which reads
 * everything anew and returns early when there is none. A successful upgrade or a confirmed reset
 * redraws the window first and then posts SkillTreeChange with the class id, so that listeners
 * such as the skill tree page can redraw as well.
 */
#include "commanders/skilltree/SkillTreeWindows.h"

#include "commanders/skilltree/SkillTreeController.h"
#include "commanders/skilltree/SkillTreeWidgets.h"
#include "data/terms/TermHelper.h"
#include "data/ui/RewardIcons.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventDispatcher.h"
#include "state/progress/Progress.h"
#include "state/wallet/Wallet.h"
#include "ui/UIServices.h"

namespace ostrabay {

namespace {

// Prefers the controller passed with the show call. Both a missing parameter and a parameter
// holding a null pointer fall back to the one kept from an earlier show, which may itself be null.
SkillTreeController* ControllerOf(SkillTreeController* const* shown, SkillTreeController* kept) {
    return shown && *shown ? *shown : kept;
}

} // namespace

void SkillTreeDetailWindow::OnCreate() {
    Window::OnCreate();
    buttonUpgrade->AddListener({this, &SkillTreeDetailWindow::OnClickUpgrade});
    buttonQuickUpgrade->AddListener({this, &SkillTreeDetailWindow::OnClickQuickUpgrade});
}

void SkillTreeDetailWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    _controller = ControllerOf(ParamOf(showParam), _controller);
    // Clears an effect left on by an upgrade made before the window was last closed.
    StopFxUpgrade();
    Refresh();
}

void SkillTreeDetailWindow::Refresh() {
    if (!_controller)
        return;
    SkillTreeController& tree = *_controller;
    // The branch comes from the controller, not from the show parameter, so StatSelect must be set
    // before this window opens.
    const int branch = tree.StatSelect;
    const int level = tree.GetLevel(branch);
    icon->SetSprite(SkillTreeArt::Sprite(tree.GetIconStat(branch)));
    textName->SetText(tree.GetName(branch));
    const auto [currentKey, currentValue] = tree.GetStringStat(branch, level + 1);
    textCurrentStatKey->SetText(currentKey);
    textCurrentStat->SetText("+" + currentValue);
    const auto [nextKey, nextValue] = tree.GetStringStat(branch, level + 2);
    textNextStatKey->SetText(nextKey);
    textNextStat->SetText(" +" + nextValue);
    // The highest level is the number of cost rows, so the label never reads past its own maximum.
    const bool atMax = level >= tree.MaxLevel();
    textlevel->SetText(std::to_string(level) + "/" + std::to_string(tree.MaxLevel()));
    // At the highest level there is no next cost to ask for, so the list is hidden and
    // GetItemSpentUpgrade is not called.
    listSpent->node().SetActive(!atMax);
    if (!atMax)
        listSpent->SetData(tree.GetItemSpentUpgrade(branch));
    // The maximum is tested first because it outranks the cap. With a cap of 5, level 4 leaves the
    // text empty and level 5 shows the message naming 5, unless 5 is also the highest level.
    if (atMax)
        textLock->SetText(TermHelper::MaxLevel());
    else if (level < tree.LevelStatCanUpgrade())
        textLock->SetText("");
    else
        textLock->SetText(
            TermHelper::Translate("skill_tree/all_skill_reseach_level_to_upgrade", {tree.LevelStatCanUpgrade()}));
    const bool canUpgrade = tree.CanUpgrade(branch, false);
    buttonUpgrade->SetActiveButton(canUpgrade);
    buttonQuickUpgrade->SetActiveButton(canUpgrade);
}

void SkillTreeDetailWindow::OnClickUpgrade() {
    if (!_controller)
        return;
    // Read before the upgrade, since AfterUpgrade compares it with the new passive level to tell
    // whether this purchase raised it.
    const int passiveBefore = _controller->LevelSkillPassive();
    if (!_controller->Upgrade(true, true))
        return;
    AfterUpgrade(passiveBefore);
}

void SkillTreeDetailWindow::OnClickQuickUpgrade() {
    if (!_controller)
        return;
    const int passiveBefore = _controller->LevelSkillPassive();
    // A refused upgrade ends here, with no redraw, event, effect, tracking or sound.
    if (!_controller->QuickUpgrade())
        return;
    // Reports the changed progress before AfterUpgrade redraws and posts its own event;
    // OnClickUpgrade makes no such call itself.
    Progress::OnDataChanged(EventID::None);
    AfterUpgrade(passiveBefore);
}

// Shared end of both upgrade paths, called only after a success and with a controller set. The
// tracking flag is true only if the passive rose: from 1 to 2 gives true, from 2 to 2 false.
void SkillTreeDetailWindow::AfterUpgrade(int passiveBefore) {
    Refresh();
    EventDispatcher::PostEvent(EventID::SkillTreeChange, _controller->ClassId());
    PlayFxUpgrade();
    _controller->TrackingLevelUp(_controller->LevelSkillPassive() > passiveBefore);
    Shared<UIServices>().PlaySound(&UISoundConfig::upgradeGearSlot);
}

void SkillTreeDetailWindow::PlayFxUpgrade() {
    // Switching off first gives a node that is still active from the last upgrade a new off-to-on
    // change.
    goFx->SetActive(false);
    goFx->SetActive(true);
}

void SkillTreeDetailWindow::StopFxUpgrade() {
    goFx->SetActive(false);
}

void ResetSkillTreeWindow::OnCreate() {
    Window::OnCreate();
    buttonNo->AddListener({this, &ResetSkillTreeWindow::OnClickNo});
    buttonYes->AddListener({this, &ResetSkillTreeWindow::OnClickYes});
}

void ResetSkillTreeWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    _controller = ControllerOf(ParamOf(showParam), _controller);
    Refresh();
}

void ResetSkillTreeWindow::Refresh() {
    if (!_controller)
        return;
    // The price is written to the first label found under the Yes button; a button without one is
    // tolerated.
    if (Label* price = buttonYes->node().GetComponentInChildren<Label>())
        price->SetText(std::to_string(_controller->SpentReset().Amount));
    std::vector<BaseItem> refund = GameUtils::CombineBaseItem(_controller->GetRewardReset());
    // With nothing to give back, the window shows a zero for Sigil and for Coin instead of an
    // empty list.
    if (refund.empty())
        refund = {BaseItem(RewardID::Sigil, 0), BaseItem(RewardID::Coin, 0)};
    // Slots are filled in refund order. With three slots and two refunds the third is hidden;
    // refunds beyond the last slot are not shown. The picture list may be shorter than the text
    // list, hence its separate bounds checks.
    for (size_t slot = 0; slot < textRewards.size(); ++slot) {
        const bool shown = slot < refund.size();
        textRewards[slot]->node().SetActive(shown);
        if (slot < iamgeRewards.size()) {
            // The slot's frame goes with its picture.
            Node& picture = iamgeRewards[slot]->node();
            (picture.parent() ? *picture.parent() : picture).SetActive(shown);
        }
        if (!shown)
            continue;
        textRewards[slot]->SetText(std::to_string(refund[slot].Amount));
        if (slot < iamgeRewards.size())
            iamgeRewards[slot]->SetSprite(UIUtil::GetIcon(refund[slot]));
    }
}

void ResetSkillTreeWindow::OnClickYes() {
    if (!_controller)
        return;
    _controller->Reset();
    // Redraws after the reset, so the price and refunds shown are those of the tree as it now
    // stands.
    Refresh();
    EventDispatcher::PostEvent(EventID::SkillTreeChange, _controller->ClassId());
}

void ResetSkillTreeWindow::OnClickNo() {
    OnClickButtonClose();
}

REGISTER_COMPONENT(SkillTreeDetailWindow);
REGISTER_COMPONENT(ResetSkillTreeWindow);

} // namespace ostrabay
