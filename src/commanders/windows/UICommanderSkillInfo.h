// A commander's four skills as buttons with their level or the level that opens them, and the popup that a tap
// opens: the skill's name, kind and one line per level, the locked ones greyed with the level that opens them.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/widgets/UIBaseButton.h"

#include <functional>
#include <vector>

namespace ostrabay {

class CommanderController;
class CommanderSkillController;
class RectTransform;

// One level of a skill in the popup.
class UILevelSkillInfo : public Component {
public:
    void SetData(int index, const CommanderSkillController& slot, bool isActive);

private:
    Ref<Label> textLevel;
    Ref<Label> textLevelUnlock;
    Ref<Label> textDescription;
    Color colorLock{0.55f, 0.5f, 0.45f, 1};

    FIELDS(UILevelSkillInfo, textLevel, textLevelUnlock, textDescription, colorLock)
};

class UISkillInfo : public Component {
public:
    static constexpr float RowHeight = 200;

    // Position 0 is the active skill, position p the passive skill p.
    void SetData(CommanderController& controller, int skillIndex);
    void OnClick();

protected:
    void OnCreate() override;

private:
    Ref<Label> textName;
    Ref<Label> textType;
    std::vector<Ref<UILevelSkillInfo>> skills;
    OptionalRef<UIBaseButton> buttonClose;
    // Sized to the rows shown.
    Ref<RectTransform> content;

    FIELDS(UISkillInfo, textName, textType, skills, buttonClose, content)
};

class UISkillLevel : public Component {
public:
    using OnClick = std::function<void(int)>;

    // Hidden when the commander has no skill at `index`.
    void SetData(int index, CommanderController& controller, OnClick onclick);
    void OnClickButton();

protected:
    void OnCreate() override;

private:
    Ref<Image> icon;
    Ref<Label> textLevelHeroUnlock;
    Ref<Label> textLevel;
    Ref<Node> goLevel;
    Ref<Node> goLock;
    Ref<UIBaseButton> buttonClick;
    OnClick _onClick;
    int _index = 0;

    FIELDS(UISkillLevel, icon, textLevelHeroUnlock, textLevel, goLevel, goLock, buttonClick)
};

class UICommanderSkillInfo : public Component {
public:
    // Binds, hides the popup and redraws.
    void SetData(CommanderController* controller);
    void Refresh();
    void ShowSkillInfo(int index);
    void OnClickSkill(int index) { ShowSkillInfo(index); }

private:
    std::vector<Ref<UISkillLevel>> skillLevels;
    Ref<UISkillInfo> skillInfo;
    Ref<CommanderController> _controller;

    FIELDS(UICommanderSkillInfo, skillLevels, skillInfo)
};

} // namespace ostrabay
