// The widgets of the commander lists: the class filter and the sectioned grid of commanders.
#pragma once

#include "commanders/lineup/Lineup.h"
#include "engine/scene/Component.h"
#include "engine/ui/RecyclingList.h"
#include "ui/items/UIBaseItem.h"
#include "ui/widgets/UIFilter.h"

#include <vector>

namespace ostrabay {

// The class filter of commander lists: All first, then one button per class.
class UIFilterClass : public UIFilter<ClassCommander> {};

// A scrolling grid of commander rows, with section headers. Rows are made only while in view.
class UIHeroInventory : public Component {
public:
    // With `canShowTooltip`, a tapped cell also shows its item's details.
    void SetData(std::vector<HeroInventoryData> rows, UIBaseItem::OnClick onClick, bool canShowUpgrade,
                 bool canShowTooltip = false);
    void ScrollToTop();
    void PlayFxWaiting();
    void StopFxWaiting();
    // The cell that shows this commander, while its row is in view.
    UIBaseItem* FindCell(const BaseItem& item) const;
    const std::vector<HeroInventoryData>& rows() const { return _rows; }

protected:
    void OnCreate() override;

private:
    void Bind(Node& row, int index);

    Ref<RecyclingList> list;
    std::vector<HeroInventoryData> _rows;
    UIBaseItem::OnClick _onClick;
    bool _canShowUpgrade = false;
    bool _canShowTooltip = false;
    bool _isWaiting = false;

    FIELDS(UIHeroInventory, list)
};

} // namespace ostrabay
