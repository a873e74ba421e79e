// The pieces of the skill tree page: a branch button, a bonus row, a passive level row and the passive panel.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/widgets/UIBaseButton.h"

#include <functional>
#include <string>
#include <vector>

namespace ostrabay {

class SkillTreeController;

namespace SkillTreeArt {
// A picture of the skill-tree atlas; empty when the atlas lacks it.
Sprite Sprite(const std::string& name);
} // namespace SkillTreeArt

// One branch: its picture, stat name, level and an upgrade badge while a level can be bought.
class UISkillTreeItem : public Component {
public:
    void SetData(SkillTreeController& controller, int indexStat, std::function<void(int)> onClick);

protected:
    void OnCreate() override;

private:
    Ref<Image> icon;
    Ref<Label> textStatValue;
    Ref<Label> textLevel;
    Ref<UIBaseButton> buttonClick;
    Ref<Node> noticeUpgrade;

    int _indexStat = 0;
    std::function<void(int)> _onClick;

    FIELDS(UISkillTreeItem, icon, textStatValue, textLevel, buttonClick, noticeUpgrade)
};

// A stat name and its value.
class UISkillTreeStat : public Component {
public:
    void SetData(const std::string& key, const std::string& value);

private:
    Ref<Label> textKey;
    Ref<Label> textValue;

    FIELDS(UISkillTreeStat, textKey, textValue)
};

// What one passive level gives, and while it is not reached, what reaches it.
class UISkillTreeSkillPassiveInfo : public Component {
public:
    void SetData(const SkillTreeController& controller, int level);

private:
    Ref<Label> textLevel;
    Ref<Label> textDescription;
    Ref<Label> textTroopSize;
    Ref<Label> textUnlock;
    Color colorActive = Color::White;
    Color colorDeactive = Color::White;

    FIELDS(UISkillTreeSkillPassiveInfo, textLevel, textDescription, textTroopSize, textUnlock, colorActive,
           colorDeactive)
};

// The passive panel: the class's passive, its level, and one row per passive level.
class UISkillTreePassive : public Component {
public:
    void SetData(SkillTreeController& controller);
    void Refresh();

protected:
    void OnCreate() override;

private:
    Ref<Image> icon;
    Ref<Label> textName;
    Ref<Label> textLevel;
    std::vector<Ref<Image>> imageIncon_spear;
    std::vector<Ref<UISkillTreeSkillPassiveInfo>> passiveInfos;
    Ref<UIBaseButton> buttonClose;

    Ref<SkillTreeController> _controller;

    FIELDS(UISkillTreePassive, icon, textName, textLevel, imageIncon_spear, passiveInfos, buttonClose)
};

} // namespace ostrabay
