// One of a battle's two sides: it owns its teams, keeps its living and dead teams and troops, and decides what the
// loss of its last team means for the battle.
#pragma once

#include "data/ids/SideID.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "troops/troop/TroopTeam.h"

#include <memory>
#include <vector>

namespace ostrabay {

class Battlefield;
class Island;
class Team;
class Troop;

class Side : public Object, public TroopSide {
public:
    ~Side() override;

    // Starts the battle with no team and no troop; `opponent` is the other side of the same battlefield.
    void PrepareBattle(Battlefield* battlefield, Island* island, SideID sideID, Side* opponent,
                       const GameConfig& config);
    // Ticks the living teams, as the list stood when the tick began.
    void OnUpdate();
    virtual void OnEndGame();
    virtual Task<> ClearBattle() = 0;

    // The side keeps the team for the rest of the battle and counts it among the living.
    Team& AddTeam(std::unique_ptr<Team> team);
    void OnTroopBorn(Troop& troop);
    void OnTroopDie(Troop& troop);
    void OnTeamDie(Team& team);
    void OnTeamRevived(Team& team);

    SideID sideID() const override { return _sideID; }
    std::vector<Troop*> Troops() const override;
    TroopSide* Opponent() const override;
    const GameConfig& Config() const override { return *_config; }
    float SeaLevel() const override;
    // Through the mixer until the game's audio service is reachable from a battle.
    void PlaySound(const std::string& clip, Vec3 where) override;

    Battlefield* battlefield() const;
    Side* OpponentSide() const;
    Island* island() const;
    // Copies: a death may change the lists while the caller walks them.
    std::vector<Team*> Teams() const;
    std::vector<Team*> DeadTeams() const;
    int TotalTeam() const { return static_cast<int>(_teams.size() + _deadTeams.size()); }
    int DeadTroopCount() const { return static_cast<int>(_deadTroops.size()); }
    bool IsDefenseSide() const { return _sideID == SideID::Defense; }

    // After each troop's death.
    Signal<> onTroopDie;
    // The same, naming the troop.
    Signal<Troop&> onTroopDied;
    // A troop took the field.
    Signal<Troop&> onTroopBorn;

protected:
    virtual void OnAllTeamDie() = 0;

private:
    Ref<Battlefield> _battlefield;
    SideID _sideID = SideID::Defense;
    Ref<Side> _opponentSide;
    Ref<Island> _island;
    const GameConfig* _config = nullptr;
    std::vector<std::unique_ptr<Team>> _ownedTeams;
    std::vector<Ref<Team>> _teams;
    std::vector<Ref<Team>> _deadTeams;
    std::vector<Ref<Troop>> _troops;
    std::vector<Ref<Troop>> _deadTroops;
};

} // namespace ostrabay
