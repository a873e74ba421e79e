// The row of commander cards: card i serves defending team i, and a team that joins during the battle takes the
// next free card.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace ostrabay {

class BattleCommanderUI;
class BattleWindow;
class DefenseTeam;

class BattleCommandersUI : public Component {
public:
    void OnShow(BattleWindow& battleWindow);
    void OnDeployNewTeamDuringBattle(DefenseTeam& team);
    void OnSelectedTeamChanged(bool isOn, const DefenseTeam* selectedTeam);
    void OnTeamRevive(const DefenseTeam& team);
    void OnAutoSkillChanged();
    BattleCommanderUI* TutGetCommanderUI(const DefenseTeam& team) const;

    const std::vector<Ref<BattleCommanderUI>>& cards() const { return _commanderUIs; }
    int deployedCount() const { return _deployedCommanderUIIndex; }

private:
    std::vector<Ref<BattleCommanderUI>> _commanderUIs;
    Ref<BattleWindow> _battleWindow;
    int _deployedCommanderUIIndex = 0;

    FIELDS(BattleCommandersUI, _commanderUIs)
};

} // namespace ostrabay
