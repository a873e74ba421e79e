/*
 * Hands the defence's teams to a fixed row of cards and passes team news on to them. OnShow has to
 * run first: it keeps the window and binds the cards in team order, and later arrivals take the
 * cards after those. The other calls look through the row for the card or cards concerned.
 */
#include "battle/hud/BattleCommandersUI.h"

#include "battle/hud/BattleCommanderUI.h"
#include "battle/hud/BattleHudLink.h"
#include "battle/hud/BattleWindow.h"
#include "battle/sides/DefenseSide.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

void BattleCommandersUI::OnShow(BattleWindow& battleWindow) {
    _battleWindow = &battleWindow;
    // With no defence side in the link the team list is empty, so every card is hidden.
    const DefenseSide* side = Shared<BattleHudLink>().defenseSide;
    const std::vector<DefenseTeam*> teams = side ? side->DefenseTeams() : std::vector<DefenseTeam*>{};
    _deployedCommanderUIIndex = 0;
    for (size_t i = 0; i < _commanderUIs.size(); ++i) {
        BattleCommanderUI& card = *_commanderUIs[i];
        const bool bound = i < teams.size();
        card.node().SetActive(bound);
        if (bound) {
            card.Setup(battleWindow, *teams[i]);
            // Ends as the number of bound cards, which is also the index of the next free one:
            // three teams on five cards use 0 to 2 and leave 3 for a newcomer. Teams beyond the
            // last card get none.
            ++_deployedCommanderUIIndex;
        }
    }
}

void BattleCommandersUI::OnDeployNewTeamDuringBattle(DefenseTeam& team) {
    // Empty until OnShow has run; a team that joins before then is ignored.
    BattleWindow* window = _battleWindow.get();
    if (!window)
        return;
    if (_deployedCommanderUIIndex >= static_cast<int>(_commanderUIs.size())) {
        // The row is full: the team fights on without a card.
        Log::Warning("BattleCommandersUI | no card left for team {0}", team.teamID());
        return;
    }
    BattleCommanderUI& card = *_commanderUIs[_deployedCommanderUIIndex++];
    card.node().SetActive(true);
    card.Setup(*window, team);
}

void BattleCommandersUI::OnSelectedTeamChanged(bool isOn, const DefenseTeam* selectedTeam) {
    for (const Ref<BattleCommanderUI>& card : _commanderUIs)
        if (card->node().activeInHierarchy())
            card->OnSelectedTeamChanged(isOn, isOn ? selectedTeam : nullptr);
}

void BattleCommandersUI::OnTeamRevive(const DefenseTeam& team) {
    for (const Ref<BattleCommanderUI>& card : _commanderUIs)
        if (card->defenseTeam() == &team)
            card->ReSetupCommander();
}

void BattleCommandersUI::OnAutoSkillChanged() {
    // The cards' own handler is empty: a card asks for the auto-skill state at each tap.
    for (const Ref<BattleCommanderUI>& card : _commanderUIs)
        card->OnAutoSkillChanged();
}

// Null when no card holds the team, as when the row was full.
BattleCommanderUI* BattleCommandersUI::TutGetCommanderUI(const DefenseTeam& team) const {
    for (const Ref<BattleCommanderUI>& card : _commanderUIs)
        if (card->defenseTeam() == &team)
            return card.get();
    return nullptr;
}

REGISTER_COMPONENT(BattleCommandersUI);

} // namespace ostrabay
