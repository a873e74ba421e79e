// The chain of timed gifts: the step that opens next with its countdown, and a row for every step with its video
// bonus once claimed.
#pragma once

#include "ui/window/Window.h"

#include <vector>

namespace ostrabay {

class Button;
class Label;
class UIBaseButton;
class UIBaseItem;
class UITimeRemain;

class UIActiveReward : public Component {
public:
    void SetData(int index);
    void Refresh();
    void OnClickAds();

protected:
    void OnCreate() override;

private:
    Ref<Label> textTime;
    Ref<UIBaseItem> reward;
    Ref<Button> buttonAds;
    int _index = 0;

    FIELDS(UIActiveReward, textTime, reward, buttonAds)
};

class ActiveRewardWindow : public Window {
public:
    void Refresh();

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;
    void DelayRefreshComplete() override { Refresh(); }

private:
    Ref<UIBaseItem> currentReward;
    Ref<UITimeRemain> timeRemain;
    std::vector<Ref<UIActiveReward>> items;
    Ref<UIBaseButton> buttonClaim;

    FIELDS(ActiveRewardWindow, currentReward, timeRemain, items, buttonClaim)
};

} // namespace ostrabay
