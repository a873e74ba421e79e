/*
 * Lists the stats of one commander in a recycling list. Showing the window picks the commander and
 * collects the stat ids, then the list calls back to fill each row by its index into those ids.
 */
#include "commanders/windows/StatsDetailWindow.h"

#include "commanders/gear/GearController.h"
#include "commanders/windows/UICommanderStat.h"
#include "engine/core/Enum.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"

namespace ostrabay {

void StatsDetailWindow::OnCreate() {
    Window::OnCreate();
    scrollRect->onBind.Add(this, &StatsDetailWindow::OnBind);
}

void StatsDetailWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    const auto* shown = ParamOf(showParam);
    // A missing or null parameter falls back to the commander selected in the gear state.
    _controller = shown && *shown ? *shown : Shortcut::Gear().TeamSelect.get();
    // Every stat but the scale factor, which is no stat of the commander's.
    _datas.clear();
    if (_controller)
        for (const StatID stat : EnumValues<StatID>())
            if (stat != StatID::Factor)
                _datas.push_back(stat);
    // The ids must be complete by now: their count sets the number of rows, and the bind callback
    // reads them by row index.
    scrollRect->SetRows(static_cast<int>(_datas.size()), [](int) { return RowHeight; });
    scrollRect->SetOffset(0);
}

void StatsDetailWindow::OnBind(Node& row, int index) {
    if (!_controller || index < 0 || index >= static_cast<int>(_datas.size()))
        return;
    const StatID stat = _datas[index];
    const UIServices& services = Shared<UIServices>();
    // The name service is optional; without it the row shows the enum's own name.
    const std::string name = services.statName ? services.statName(stat) : std::string(EnumName(stat));
    row.RequireComponent<UICommanderStat>().SetData(index, name, _controller->GetStringStat(stat));
}

REGISTER_COMPONENT(StatsDetailWindow);

} // namespace ostrabay
