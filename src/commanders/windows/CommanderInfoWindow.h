// A commander to look at, not to raise: its stats, its skills and its model on the home stage.
#pragma once

#include "commanders/windows/UICommanderListStat.h"
#include "commanders/windows/UICommanderSkillInfo.h"
#include "ui/window/WindowOf.h"

namespace ostrabay {

class CommanderController;

template <>
struct WindowParam<WindowID::CommanderInfo> {
    using Type = CommanderController*;
};

class CommanderInfoWindow : public WindowOf<WindowID::CommanderInfo> {
protected:
    // Takes the `CommanderController*` to show.
    void OnShow(const std::any& showParam) override;
    void OnHide() override;

private:
    Ref<Node> commanderPosMarker;
    Ref<UICommanderListStat> commanderListStat;
    Ref<UICommanderSkillInfo> commanderSkillInfo;

    FIELDS(CommanderInfoWindow, commanderPosMarker, commanderListStat, commanderSkillInfo)
};

} // namespace ostrabay
