// The strips of team slots that show the battle lineup: a short one of plain item slots and a long one of commander
// cards that can be chosen, as in the commander pick window.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "ui/items/UIBaseItem.h"
#include "ui/widgets/UIBaseButton.h"

#include <functional>
#include <optional>
#include <vector>

namespace ostrabay {

class ProgressTeam;
class UICommander;

class UISlotCommander : public Component {
public:
    using OnClick = std::function<void(ProgressTeam*)>;

    // A formation team of the live save, or null for an empty slot.
    void SetData(ProgressTeam* progressTeam, OnClick onClick = {});
    // Read afresh by the team's id; null for an empty slot, or once the team is gone.
    ProgressTeam* progressTeam() const;

protected:
    void OnCreate() override;

private:
    void HandleClick();

    OptionalRef<Node> goPlus;
    Ref<UIBaseItem> baseItem;
    OptionalRef<UIBaseButton> buttonClick;

    OnClick _onClick;
    int _teamId = -1;

    FIELDS(UISlotCommander, goPlus, baseItem, buttonClick)
};

class UIListSlotCommander : public Component {
public:
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChangeTeam();

    std::vector<Ref<UISlotCommander>> slots;

    FIELDS(UIListSlotCommander, slots)
};

class UISlotCommanderLong : public Component {
public:
    using OnClick = std::function<void(UISlotCommanderLong&, ProgressTeam*)>;

    // A formation team of the live save, or null for an empty slot.
    void SetData(ProgressTeam* progressTeam, OnClick onClick);
    void SetSelect(bool isActive);
    // Read afresh by the team's id; null for an empty slot, or once the team is gone.
    ProgressTeam* progressTeam() const;
    // The team's commander as an item, or none for an empty slot.
    const std::optional<BaseItem>& Data() const { return _data; }
    UICommander& commanderCard() const;

protected:
    void OnCreate() override;

private:
    void HandleClick();

    Ref<UICommander> commander;
    Ref<UIBaseButton> buttonClick;
    OptionalRef<Node> plus;
    OptionalRef<Node> goSelect;

    OnClick _onClick;
    int _teamId = -1;
    std::optional<BaseItem> _data;

    FIELDS(UISlotCommanderLong, commander, buttonClick, plus, goSelect)
};

class UIListSlotCommanderLong : public Component {
public:
    // The selected lineup.
    void Refresh();
    // Slot i shows the team of the i-th id, or stays empty past the list's end.
    void SetData(const std::vector<int>& teamIds);
    void PlayFxWaiting();
    void StopFxWaiting();

    const std::vector<Ref<UISlotCommanderLong>>& Slots() const { return slots; }
    // Set by the owning window.
    UISlotCommanderLong::OnClick OnClickTeam;

private:
    std::vector<Ref<UISlotCommanderLong>> slots;

    FIELDS(UIListSlotCommanderLong, slots)
};

// The team at place `index` of the selected lineup, or null past its end.
ProgressTeam* LineupTeam(int index);
// Whether the player owns more teams than a lineup holds.
bool HasMoreTeamsThanLineup();

} // namespace ostrabay
