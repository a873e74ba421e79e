// Every stat of the selected commander, one row each, in the order the stats are declared.
#pragma once

#include "data/ids/StatID.h"
#include "engine/ui/RecyclingList.h"
#include "ui/window/Window.h"

#include <vector>

namespace ostrabay {

class CommanderController;

class StatsDetailWindow : public Window {
public:
    // Canvas units.
    static constexpr float RowHeight = 96;

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    void OnBind(Node& row, int index);

    Ref<RecyclingList> scrollRect;
    CommanderController* _controller = nullptr;
    std::vector<StatID> _datas;

    FIELDS(StatsDetailWindow, scrollRect)
};

} // namespace ostrabay
