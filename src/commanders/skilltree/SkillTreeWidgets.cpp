/*
 * Fills the pieces of the skill tree page with text and pictures read from a SkillTreeController.
 * Nothing here listens for changes: each SetData call writes a snapshot, so the owner has to call
 * it again after the tree changes. The passive panel differs in that it keeps its controller,
 * which lets Refresh redraw it and its rows without passing the controller again.
 */
#include "commanders/skilltree/SkillTreeWidgets.h"

#include "commanders/skilltree/SkillTreeController.h"
#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "data/ids/AtlasType.h"
#include "data/terms/TermHelper.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "state/progress/Progress.h"

namespace ostrabay {

// Without a loaded config the result is an empty sprite, so callers need no check of their own.
Sprite SkillTreeArt::Sprite(const std::string& name) {
    const GameConfig* config = Progress::config();
    // The type is qualified because inside SkillTreeArt the plain name Sprite finds this function.
    return config ? config->GetAtlas(AtlasType::AtlasSkillTree).GetSprite(name) : ostrabay::Sprite();
}

// The listener reads _onClick and _indexStat at the moment of the click, so SetData can run on
// every page refresh and retarget the button without adding a second listener. Before the first
// SetData a click does nothing.
void UISkillTreeItem::OnCreate() {
    Component::OnCreate();
    buttonClick->AddListener({this, [this] {
                                  if (_onClick)
                                      _onClick(_indexStat);
                              }});
}

void UISkillTreeItem::SetData(SkillTreeController& controller, int indexStat, std::function<void(int)> onClick) {
    _indexStat = indexStat;
    _onClick = std::move(onClick);
    icon->SetSprite(SkillTreeArt::Sprite(controller.GetIconStat(indexStat)));
    textStatValue->SetText(controller.GetName(indexStat));
    textLevel->SetText(TermHelper::LevelShort(controller.GetLevel(indexStat)));
    // One answer drives both the button and the badge, so the two always agree.
    const bool canUpgrade = controller.CanUpgrade(indexStat, false);
    buttonClick->SetActiveButton(canUpgrade);
    noticeUpgrade->SetActive(canUpgrade);
}

void UISkillTreeStat::SetData(const std::string& key, const std::string& value) {
    textKey->SetText(key);
    textValue->SetText(value);
}

void UISkillTreeSkillPassiveInfo::SetData(const SkillTreeController& controller, int level) {
    textLevel->SetText(TermHelper::LevelShort(level));
    // Levels count from 1 but descriptions from 0: level 1 reads description 0, while the troop
    // size takes the level unchanged.
    textDescription->SetText(controller.GetPassiveSkillDescription(level - 1));
    textTroopSize->SetText(controller.GetSizeTroop(level));
    // With the passive at level 2, rows 1 and 2 are open and row 3 is locked.
    const bool locked = controller.LevelSkillPassive() < level;
    textDescription->SetColor(locked ? colorActive : colorDeactive);
    textTroopSize->SetColor(locked ? colorActive : colorDeactive);
    textUnlock->node().SetActive(locked);
    if (locked)
        textUnlock->SetText(
            TermHelper::Translate("skill_tree/all_skill_reseach_level", {level * Constant::LevelUnlockSkillPassive}));
}

void UISkillTreePassive::OnCreate() {
    Component::OnCreate();
    buttonClose->AddListener({this, [this] { node().SetActive(false); }});
}

void UISkillTreePassive::SetData(SkillTreeController& controller) {
    _controller = &controller;
    Refresh();
}

// Does nothing until SetData has supplied a controller.
void UISkillTreePassive::Refresh() {
    if (!_controller)
        return;
    icon->SetSprite(SkillTreeArt::Sprite(_controller->GetPassiveSkillIcon()));
    textName->SetText(_controller->GetPassiveSkillName());
    textLevel->SetText(TermHelper::LevelShort(_controller->LevelSkillPassive()));
    // Row 0 shows passive level 1, row 1 level 2, and so on for as many rows as the list holds.
    for (size_t row = 0; row < passiveInfos.size(); ++row)
        passiveInfos[row]->SetData(*_controller, static_cast<int>(row) + 1);
    const ostrabay::Sprite troops = SkillTreeArt::Sprite(_controller->GetspearIcon());
    for (const Ref<Image>& image : imageIncon_spear)
        if (image)
            image->SetSprite(troops);
}

REGISTER_COMPONENT(UISkillTreeItem);
REGISTER_COMPONENT(UISkillTreeStat);
REGISTER_COMPONENT(UISkillTreeSkillPassiveInfo);
REGISTER_COMPONENT(UISkillTreePassive);

} // namespace ostrabay
