// The skill tree page of the home screen: one class's six branches with their levels and bonuses, its passive and
// troop count, the class filter, the passive panel and the reset. It hands out the start gift the first time it shows.
#pragma once

#include "commanders/commander/CommanderController.h"
#include "commanders/lineup/LineupWidgets.h"
#include "commanders/skilltree/SkillTreeWidgets.h"
#include "engine/core/Ref.h"
#include "ui/widgets/BaseTab.h"

#include <vector>

namespace ostrabay {

class UISkillTree : public BaseTab {
public:
    void Refresh() override;
    void OnClickStat(int indexStat);
    void OnClassSelected(ClassCommander filter);
    void OnClickReset();
    void OnClickPassiveSkill();
    DefenderClassID defenderClassID() const { return _defenderClassID; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSkillTreeChange();

    Ref<UIBaseButton> skillTreePassive;
    Ref<Node> goLockPassive;
    Ref<Label> textLevelPassiveSkill;
    std::vector<Ref<UISkillTreeItem>> skillTrees;
    Ref<UIFilterClass> filterClass;
    Ref<Image> imagePassiveSkill;
    Ref<Image> imageIncon_spear;
    Ref<Image> icon;
    Ref<Label> textTroopIncrease;
    Ref<UIBaseButton> buttonReset;
    Ref<UISkillTreePassive> passiveSkill;
    std::vector<Ref<UISkillTreeStat>> stats;
    std::vector<Sprite> spritesIcon; // By class index.
    std::vector<Color> glowColor;    // By class index.
    Ref<Image> imageGlow;

    DefenderClassID _defenderClassID = DefenderClassID::Sword;
    Ref<SkillTreeController> _controller;
    ClassCommander _classCommander = ClassCommander::Sword;

    FIELDS(UISkillTree, skillTreePassive, goLockPassive, textLevelPassiveSkill, skillTrees, filterClass,
           imagePassiveSkill, imageIncon_spear, icon, textTroopIncrease, buttonReset, passiveSkill, stats, spritesIcon,
           glowColor, imageGlow)
};

} // namespace ostrabay
