// The skill tree's two windows: a branch's detail, where levels are bought one at a time or as far as the cap allows,
// and the reset, which shows what a class's tree would give back and resets it for a price.
#pragma once

#include "commanders/skilltree/SkillTreeController.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/items/UIListSpentItem.h"
#include "ui/widgets/UIBaseButton.h"
#include "ui/window/WindowOf.h"

#include <vector>

namespace ostrabay {

class SkillTreeController;

template <>
struct WindowParam<WindowID::SkillTreeDetail> {
    using Type = SkillTreeController*;
};

template <>
struct WindowParam<WindowID::ResetSkillTree> {
    using Type = SkillTreeController*;
};

class SkillTreeDetailWindow : public WindowOf<WindowID::SkillTreeDetail> {
public:
    void Refresh();
    void OnClickUpgrade();
    void OnClickQuickUpgrade();
    SkillTreeController* controller() const { return _controller; }

protected:
    void OnCreate() override;
    // Takes the `SkillTreeController*` whose selected branch it shows; an empty parameter keeps the last one.
    void OnShow(const std::any& showParam) override;

private:
    void AfterUpgrade(int passiveBefore);
    void PlayFxUpgrade();
    void StopFxUpgrade();

    Ref<Image> icon;
    Ref<Label> textName;
    Ref<Label> textlevel;
    Ref<Label> textCurrentStatKey;
    Ref<Label> textCurrentStat;
    Ref<Label> textNextStatKey;
    Ref<Label> textNextStat;
    Ref<Label> textLock;
    Ref<UIListSpentItem> listSpent;
    Ref<UIBaseButton> buttonUpgrade;
    Ref<UIBaseButton> buttonQuickUpgrade;
    Ref<Node> goFx;

    Ref<SkillTreeController> _controller;

    FIELDS(SkillTreeDetailWindow, icon, textName, textlevel, textCurrentStatKey, textCurrentStat, textNextStatKey,
           textNextStat, textLock, listSpent, buttonUpgrade, buttonQuickUpgrade, goFx)
};

class ResetSkillTreeWindow : public WindowOf<WindowID::ResetSkillTree> {
public:
    void Refresh();
    void OnClickYes();
    void OnClickNo();

protected:
    void OnCreate() override;
    // Takes the `SkillTreeController*` of the class to reset; an empty parameter keeps the last one.
    void OnShow(const std::any& showParam) override;

private:
    std::vector<Ref<Label>> textRewards;
    std::vector<Ref<Image>> iamgeRewards;
    Ref<UIBaseButton> buttonNo;
    Ref<UIBaseButton> buttonYes;

    Ref<SkillTreeController> _controller;

    FIELDS(ResetSkillTreeWindow, textRewards, iamgeRewards, buttonNo, buttonYes)
};

} // namespace ostrabay
