// A milestone track drawn as a bar with a chest at the end of each segment: a reached chest is claimed by a tap, any
// other shows what it holds.
#pragma once

#include "data/ids/ProcessType.h"
#include "data/items/BaseItem.h"
#include "engine/scene/Component.h"
#include "home/milestones/ProcessController.h"

#include <functional>
#include <optional>
#include <vector>

namespace ostrabay {

class Button;
class Label;
class UIShowToolTipReward;

class UIChestProcess : public Component {
public:
    void SetData(int id, bool active, bool claimed, int amount, std::function<void(int)> clickAction,
                 const BaseItem& data);

protected:
    void OnCreate() override;

private:
    std::vector<Ref<Node>> goActives;
    Ref<Node> goClaimed;
    Ref<Label> textAmount;
    Ref<Button> clickButton;
    Ref<UIShowToolTipReward> uiShowToolTipReward;
    int _id = 0;
    bool _active = false;
    std::function<void(int)> _clickAction;

    FIELDS(UIChestProcess, goActives, goClaimed, textAmount, clickButton, uiShowToolTipReward)
};

class UIProcess : public Component {
public:
    void SetData(ProcessType type);
    void Refresh();
    void ClickAction(int chestIndex);

private:
    Ref<Label> textTotalPoint;
    std::vector<Ref<UIChestProcess>> chestProcess;
    Ref<Node> imageProcess;
    std::optional<ProcessController> _controller;

    FIELDS(UIProcess, textTotalPoint, chestProcess, imageProcess)
};

} // namespace ostrabay
