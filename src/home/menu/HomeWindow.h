// The home screen: five tab pages under one tab bar, with the skill tree and mode tabs behind the feature gate.
#pragma once

#include "data/items/BaseItem.h"
#include "ui/widgets/WindowTab.h"

#include <vector>

namespace ostrabay {

class Label;
class UICurrency;

class HomeWindow : public WindowTab {
public:
    // Takes the Mode and Skill tree tabs only when their features are open.
    void OnClickTab(int index) override;
    void Refresh() override;

    void OnBuilt() override;

    // The currencies that the bar shows over the page in hand; every other page shows energy, gems and coins.
    void SetCurrency(const std::vector<BaseItem>& currencies);

protected:
    // Announces a newer version than this build, when the live settings name one.
    void OnShow(const std::any& showParam) override;
    // The commander page, when it is the one shown, redraws: what was done away from it may have changed it.
    void OnEnable() override;

private:
    OptionalRef<Node> goSkillTreeLock;
    OptionalRef<Node> goGameModeLock;
    OptionalRef<Label> textLockSkillTree;
    OptionalRef<Label> textLockGameMode;
    OptionalRef<Node> goTop;
    std::vector<Ref<Node>> goLines; // Line i stands left of tab i.
    OptionalRef<UICurrency> currency;

    FIELDS(HomeWindow, goSkillTreeLock, goGameModeLock, textLockSkillTree, textLockGameMode, goTop, goLines, currency)
};

} // namespace ostrabay
