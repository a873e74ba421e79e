// A village house: raiders burn it, defending teams shelter in it to recover, and it stands as a ruin once it falls.
#pragma once

#include "battle/island/HouseDoor.h"
#include "battle/island/HouseRecoverID.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/render/Material.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace ostrabay {

class BattleUnit;
class DefenseTeamLink;
class GatherArea;

class Island;

class House : public Component {
public:
    static constexpr float TotalHealthDefault = 150;

    // The house's own parts, as its builder made them.
    struct BodySet {
        Ref<Node> root;
        Ref<ModelRenderer> normal;
        Ref<ModelRenderer> destroyed;
        std::vector<Ref<Node>> burnPoints;
        FIELDS(BodySet, root, normal, destroyed, burnPoints)
    };
    void SetBodies(BodySet main, BodySet sub);
    void AddDoor(HouseDoor& door) { _doors.emplace_back(&door); }
    void SetNavmeshBake(Node* bake) { _navmeshBake = bake; }
    void SetTotalHealth(float health) { _totalHealth = health; }
    // For the battle in hand: the roguelike win streak strengthens every house.
    void ScaleMaxHealth(float factor);

    Vec3 center() const { return _center; }
    Vec3 position() const;
    bool isAlive() const { return _remainHealth > 0; }
    bool IsFullHealth() const { return _maxHealth <= _remainHealth; }
    bool availableForRecover() const { return !_defenseTeam; }
    HouseDoor* ActiveDoor() const { return _activeDoor; }
    bool IsMainHouse() const { return _isMainHouse; }
    bool isRecovering() const { return _isRecovering; }
    float MaxHealth() const { return _maxHealth; }
    float RemainHealth() const { return _remainHealth; }
    DefenseTeamLink* registeredTeam() const;
    const std::vector<Ref<GatherArea>>& neighborAreas() const { return _neighborAreas; }
    const std::vector<Ref<HouseDoor>>& doors() const { return _doors; }
    // The top middle of the intact body, where a health bar sits.
    Vec3 topPoint() const { return _topPoint; }

    // The health before clamping and the maximum, after every hit and revive; the battle HUD's bar listens.
    Signal<float, float> healthChanged;

    void PrepareBattle(Island& island, bool isMainHouse);
    // Back to full health, or to a third of it.
    void ReviveBattle(bool reviveFullOrOneThird);

    void OnAttacked(const BattleUnit& attacker, Vec3 burnPosition);
    void OnAttacked(float damage, Vec3 burnPosition);
    void OnAttacked(float damage);
    // Every burn point once, in a random order, before any is used again.
    Vec3 GetRandomBurnablePoint();

    GatherArea* GetFreeNeighborArea(Vec3 sourcePosition) const;
    HouseDoor* GetNearestDoor(Vec3 position) const;
    void RegisterTeam(DefenseTeamLink& team);
    void DeregisterTeam(DefenseTeamLink& team);
    // A defender passed the active door; only the registered team's commander starts the recovery.
    void DefenderNofityEnter(const BattleUnit& defender);
    void OnRecoverDone(HouseRecoverID recoverID);

    void SetTapableEffect(bool isTapable);
    void DoRecoverDoneEffect();
    void OnStartReviveTeam();

private:
    Routine RecoverRoutine(float seconds);
    void ShowBody(bool intact);
    void FindAllNeighborAreas();
    void Pulse(float scaleY, int loops);
    void SetBodyMaterial(const Material& material);
    BodySet* Body() { return !_hasBody ? nullptr : _isMainHouse ? &_main : &_sub; }
    const BodySet* Body() const { return !_hasBody ? nullptr : _isMainHouse ? &_main : &_sub; }

    BodySet _main;
    BodySet _sub;
    std::vector<Ref<HouseDoor>> _doors;
    Ref<Node> _navmeshBake;
    float _totalHealth = TotalHealthDefault;
    int _houseDestroyRecoverTroopCount = 3;

    bool _hasBody = false; // Set up for a battle: `Body` is the main or the sub set.
    Ref<Island> _island;
    bool _isMainHouse = false;
    std::vector<Ref<GatherArea>> _neighborAreas;
    Vec3 _center{0};
    Vec3 _topPoint{0};
    float _maxHealth = 0;
    float _remainHealth = 0;
    Ref<HouseDoor> _activeDoor;
    Material _baseMaterial;
    Material _tapableMaterial;
    Material _currentMaterial;
    Tween _scaleTween;
    Ref<DefenseTeamLink> _defenseTeam;
    std::vector<Vec3> _burnPointsAvailable;
    Routine _ieRecover;
    bool _isRecovering = false;

    FIELDS(House, _main, _sub, _doors, _navmeshBake, _totalHealth, _houseDestroyRecoverTroopCount)
};

} // namespace ostrabay
