// The floor window, from which a run starts: the ten teams of the pick and how the floor favours each class; and
// the team pick window, where the player changes the ten.
#pragma once

#include "commanders/lineup/LineupWidgets.h"
#include "commanders/lineup/UITeamSwap.h"
#include "commanders/views/SlotCommanders.h"
#include "engine/core/Color.h"
#include "ui/window/Window.h"

#include <vector>

namespace ostrabay {

class Image;
class Label;
class UIBaseButton;

// The row of picked teams: the lineup strip over the team pick's ids.
class UIRougelikeListTeam : public UIListSlotCommanderLong {};

// One class's damage on this floor: "-" when the floor leaves it be, else the percent in the colour of a bonus or
// of a malus.
class UIRougelikePickTeamStat : public Component {
public:
    void SetData(DefenderClassID classID, float damagePercent, bool isActive);

private:
    Ref<Label> textClass;
    Ref<Label> textDamage;
    std::vector<Color> colors; // A bonus, a malus.

    FIELDS(UIRougelikePickTeamStat, textClass, textDamage, colors)
};

class RoguelikeFloorWindow : public Window {
public:
    void Refresh();
    void OnClickTeam();
    void OnClickStart();

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    Ref<Label> textTitle;
    Ref<UIRougelikeListTeam> teams;
    std::vector<Ref<UIRougelikePickTeamStat>> stats; // By class, in declaration order.
    Ref<UIBaseButton> buttonStart;
    Ref<UIBaseButton> buttonTeam;

    FIELDS(RoguelikeFloorWindow, textTitle, teams, stats, buttonStart, buttonTeam)
};

class RougelikePickCommanderWindow : public Window {
public:
    static constexpr float TimeMove = UITeamSwap::TimeMove;

    void Refresh();
    // A filter change drops the choices made.
    void OnClassSelected(ClassCommander filter);
    void OnClickSlot(UISlotCommanderLong& slot, ProgressTeam* team);
    void OnClickInventory(UIBaseItem& view);
    // Only with the ten teams picked.
    void OnClickButtonClose() override;

    bool isSwapping() const { return swap->isSwapping(); }
    UISlotCommanderLong* slotSelect() const { return swap->slotSelect(); }
    const std::optional<BaseItem>& inventorySelected() const { return swap->inventorySelected(); }

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    void Exchange(int slotTeamId, CommanderID other);

    Ref<UIRougelikeListTeam> listSlotCommander;
    Ref<UIHeroInventory> inventory;
    Ref<UIFilterClass> filterClass;
    Ref<UITeamSwap> swap;
    ClassCommander _classCommander = ClassCommander::All;

    FIELDS(RougelikePickCommanderWindow, listSlotCommander, inventory, filterClass, swap)
};

} // namespace ostrabay
