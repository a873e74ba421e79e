/*
 * Shows the skill tree of one class and opens the windows that change it. Refresh is the centre:
 * enabling the page, choosing a class, clicking a branch and receiving SkillTreeChange all lead to
 * it, and it fetches the controller of the selected class each time. The click handlers rely on
 * the _controller it stores and do nothing before it has been set. The windows get that same
 * controller, and their changes come back as the event.
 */
#include "commanders/skilltree/UISkillTree.h"

#include "commanders/skilltree/SkillTreeController.h"
#include "commanders/skilltree/SkillTreeWindows.h"
#include "data/commanders/SkillTreeConfigAsset.h"
#include "data/config/GameConfig.h"
#include "data/ids/WindowID.h"
#include "data/terms/TermHelper.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventDispatcher.h"
#include "state/helpers/CommanderSort.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {

void UISkillTree::OnCreate() {
    BaseTab::OnCreate();
    buttonReset->AddListener({this, &UISkillTree::OnClickReset});
    skillTreePassive->AddListener({this, &UISkillTree::OnClickPassiveSkill});
}

void UISkillTree::OnEnable() {
    BaseTab::OnEnable();
    EventDispatcher::RegisterListener(EventID::SkillTreeChange, this, &UISkillTree::OnSkillTreeChange);
    // Hidden before Refresh, which would otherwise redraw a panel left open from the last visit.
    passiveSkill->node().SetActive(false);
    // Runs before Refresh so that the page is drawn from the state after the claim.
    SkillTreeController::ClaimSigilStart();
    Refresh();
}

// Undoes OnEnable in reverse order; without the removal, a disabled page would still be redrawn by
// each SkillTreeChange.
void UISkillTree::OnDisable() {
    EventDispatcher::RemoveListener(EventID::SkillTreeChange, this, &UISkillTree::OnSkillTreeChange);
    BaseTab::OnDisable();
}

// Redraws the class selected here, whichever class the event was posted for.
void UISkillTree::OnSkillTreeChange() {
    Refresh();
}

void UISkillTree::Refresh() {
    BaseTab::Refresh();
    GameController* game = Shortcut::Controller();
    // With no game controller the page keeps its previous contents and _controller.
    if (!game)
        return;
    _controller = &game->GetSkillTree(_defenderClassID);
    SkillTreeController& tree = *_controller;
    // A widget's position in the list is its branch index, and the click hands that index back to
    // OnClickStat. The stats list below uses the same numbering, so both lists must follow the
    // controller's branch order.
    for (size_t branch = 0; branch < skillTrees.size(); ++branch)
        skillTrees[branch]->SetData(tree, static_cast<int>(branch), [this](int index) { OnClickStat(index); });
    for (size_t branch = 0; branch < stats.size(); ++branch) {
        const int index = static_cast<int>(branch);
        const auto [key, value] = tree.GetStringStat(index, tree.GetLevel(index));
        stats[branch]->SetData(key, "+" + value);
    }
    filterClass->SetData(_classCommander, [this](ClassCommander filter) { OnClassSelected(filter); });
    imagePassiveSkill->SetSprite(SkillTreeArt::Sprite(tree.GetPassiveSkillIcon()));
    imageIncon_spear->SetSprite(SkillTreeArt::Sprite(tree.GetspearIcon()));
    // A negative index would turn into a huge size_t and fail both bounds checks below, leaving
    // the icon and glow as they were.
    const auto index = static_cast<size_t>(GameUtils::GetIndexDefenderClassID(_defenderClassID));
    if (index < spritesIcon.size())
        icon->SetSprite(spritesIcon[index]);
    if (index < glowColor.size())
        imageGlow->SetColor(glowColor[index]);
    const int passive = tree.LevelSkillPassive();
    textLevelPassiveSkill->SetText(TermHelper::LevelShort(passive));
    // The level badge and the lock exclude each other: passive level 0 shows the lock, level 1 and
    // above the badge.
    if (Node* parent = textLevelPassiveSkill->node().parent())
        parent->SetActive(passive > 0);
    goLockPassive->SetActive(passive <= 0);
    textTroopIncrease->SetText(std::to_string(tree.GetTroopSize()));
    // A hidden panel is skipped, because OnClickPassiveSkill fills it anyway before showing it.
    if (passiveSkill->node().activeSelf())
        passiveSkill->Refresh();
}

void UISkillTree::OnClickStat(int indexStat) {
    if (!_controller)
        return;
    // Must be set before the detail window opens, since that window reads StatSelect to know which
    // branch to show.
    _controller->StatSelect = indexStat;
    Refresh();
    if (UIManager* manager = Shortcut::UI())
        manager->Open<WindowID::SkillTreeDetail>(_controller);
}

// Both fields change together: _classCommander feeds the filter row, and _defenderClassID picks
// the tree, icon and glow. Updating just one would make the filter disagree with the page.
void UISkillTree::OnClassSelected(ClassCommander filter) {
    _classCommander = filter;
    _defenderClassID = ClassCommanderExtension::GetDefenderClassID(filter);
    Refresh();
}

void UISkillTree::OnClickReset() {
    if (!_controller)
        return;
    if (UIManager* manager = Shortcut::UI())
        manager->Open<WindowID::ResetSkillTree>(_controller);
}

void UISkillTree::OnClickPassiveSkill() {
    if (!_controller)
        return;
    passiveSkill->SetData(*_controller);
    passiveSkill->node().SetActive(true);
}

REGISTER_COMPONENT(UISkillTree);

} // namespace ostrabay
