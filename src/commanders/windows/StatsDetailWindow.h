// Every stat of the selected commander, one row each, in the order the stats are declared.
#pragma once

#include "data/ids/StatID.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecyclingList.h"
#include "ui/window/WindowOf.h"

#include <vector>

namespace ostrabay {

class CommanderController;

template <>
struct WindowParam<WindowID::StatsDetail> {
    using Type = CommanderController*;
};

class StatsDetailWindow : public WindowOf<WindowID::StatsDetail> {
public:
    // Canvas units.
    static constexpr float RowHeight = 96;

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    void OnBind(Node& row, int index);

    Ref<RecyclingList> scrollRect;
    Ref<CommanderController> _controller;
    std::vector<StatID> _datas;

    FIELDS(StatsDetailWindow, scrollRect)
};

} // namespace ostrabay
