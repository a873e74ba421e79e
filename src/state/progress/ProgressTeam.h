// One owned commander's team: its level, stars, new flag and four gear slots in gear-class order.
#pragma once

#include "commanders/gear/GearProgress.h"
#include "data/ids/CommanderID.h"
#include "engine/core/Fields.h"
#include "state/progress/SaveLimits.h"

#include <memory>
#include <vector>

namespace ostrabay {

class TeamStatV2;

class ProgressTeamSlot {
public:
    // Null when empty.
    const std::shared_ptr<GearProgress>& Gear() const;
    bool HasGear() const { return _hasGear; }
    // Takes the gear out of the bag; a taken slot keeps its gear, logged.
    void EquipGear(const std::shared_ptr<GearProgress>& gear);
    // Puts the gear back into the bag; null, logged, for an empty slot.
    std::shared_ptr<GearProgress> UnEquipGear();
    // A slot that a damaged save marks as holding a gear it lacks becomes empty.
    void RuntimeSetup();

private:
    bool _hasGear = false;
    std::shared_ptr<GearProgress> _gear;

    FIELDS(ProgressTeamSlot, _hasGear, _gear)
};

class ProgressTeam {
public:
    ProgressTeam() = default;
    ProgressTeam(int teamID, CommanderID commanderID, int commanderLevel);

    // Fills the slot list up to four, mends slots that claim a missing gear, and sets a level below 1 (a damaged save)
    // to 1, logged.
    void RuntimeSetup();

    int ID() const { return _id; }
    CommanderID commanderID() const { return _commanderID; }
    DefenderClassID classID() const;
    int commanderLevel() const { return _commanderLevel; }
    // Saves, telling the team's stats.
    void SetCommanderLevel(int level);
    void LevelUpCommander();
    // Developer tools only: a level from 1 to the highest reachable one.
    void CheatSetLevelCommander(int level);
    std::vector<ProgressTeamSlot>& Slots() { return _slots; }
    const std::vector<ProgressTeamSlot>& Slots() const { return _slots; }
    bool IsNewHero() const { return isNewHero; }
    void SetIsNewHero(bool value) { isNewHero = value; }
    int Star() const { return star; }
    void SetStar(int value) { star = value; }

    // Null for an empty slot or an index out of range.
    std::shared_ptr<GearProgress> GetGear(int iSlot) const;
    // Into the slot of the gear's class, when the gear is made for the team's class.
    void EquipGear(const std::shared_ptr<GearProgress>& gear);
    // The gear taken off, or null.
    std::shared_ptr<GearProgress> UnEquipGear(int slotIndex);
    // The slot that holds this very gear, or -1.
    int GetIndexSlot(const GearProgress* gear) const;

    // The team's live stat block, looked up each time so that it follows a rebuild of the stats; null before the
    // stats are set up.
    TeamStatV2* StatV2() const;

    // A deep copy under another id, for the temporary teams of a run.
    static ProgressTeam CloneTemporaryTemp(const ProgressTeam& baseTeam, int newTemporaryTeamID);

private:
    void SaveTeam() const;

    int _id = 0;
    CommanderID _commanderID{};
    int _commanderLevel = 1;
    std::vector<ProgressTeamSlot> _slots;
    bool isNewHero = false;
    int star = 0;

    FIELDS(ProgressTeam, WITHIN(_id, 0, NoLimit), _commanderID,
           WITHIN(_commanderLevel, 1, SaveLimits::CommanderLevel()), _slots, isNewHero, WITHIN(star, 0, NoLimit))
};

} // namespace ostrabay
