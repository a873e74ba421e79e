// The commanders page of the home screen: the lineup, the owned commanders outside it and those not yet owned, each
// opening the commander window; with the lineup presets and the class filter.
#pragma once

#include "commanders/lineup/LineupWidgets.h"
#include "commanders/views/SlotCommanders.h"
#include "ui/widgets/BaseTab.h"

namespace ostrabay {

class UIHomeCommander : public BaseTab {
public:
    void Refresh() override;
    std::vector<HeroInventoryData> GetHeroUnDeployed() const;
    std::vector<HeroInventoryData> GetHeroNotOwned() const;
    ClassCommander classCommander() const { return _classCommander; }

    void OnClickSlot(UISlotCommanderLong& slot, ProgressTeam* team);
    void OnClickInventory(UIBaseItem& view);
    void OnClassSelected(ClassCommander filter);
    void OnClickPreset(int preset);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRefreshCommanderWindow();
    void OpenCommander(CommanderID commanderID);

    std::vector<Ref<UIBaseButton>> buttonTeamPlays;
    Ref<UIListSlotCommanderLong> listSlotCommander;
    Ref<UIHeroInventory> inventory;
    Ref<UIFilterClass> filterClass;
    OptionalRef<UIBaseButton> buttonTeam;

    ClassCommander _classCommander = ClassCommander::All;

    FIELDS(UIHomeCommander, buttonTeamPlays, listSlotCommander, inventory, filterClass, buttonTeam)
};

} // namespace ostrabay
