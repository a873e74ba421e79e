// The battle controller: one component on the game's long-lived node, reused for every battle. Per battle it builds
// the island with its holders, fog and weather, makes the two sides and the star rating, ticks both sides every frame
// and turns the player's taps into orders for the selected defending team.
#pragma once

#include "battle/effects/UnitsHolder.h"
#include "battle/field/BattleInfo.h"
#include "battle/rating/TimescaleService.h"
#include "engine/core/Bounds.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateKey.h"
#include "state/flow/BattleStage.h"

#include <memory>
#include <optional>
#include <vector>

namespace ostrabay {

class Attacker;
class AssetLoader;
class AttackSide;
class CameraManager;
class DefenseSide;
class DefenseTeam;
class EffectUnit;
class Fog;
class GatherArea;
class GameConfig;
class GameManager;
class House;
class Island;
class Node;
class StarRating;
class TroopSpawner;
class WeatherEffect;
namespace Roguelike {
class RoguelikeBattle;
}

class Battlefield : public Component, public BattleStage {
public:
    // What the next tap on the map means.
    enum class TapMove { Nothing = 0, Troop = 1, Skill = 2, Item = 3, Recover = 4 };

    // Length of every tap ray or sphere cast, in metres.
    static constexpr float _rayMaxDistance = 200;
    // Metres around the tap ray that pick a defender or an area.
    static constexpr float PickRadius = 1;
    // Game seconds between two refreshes of the tappable areas and houses, so that the same battle refreshes them at
    // the same moments whatever the time scale did.
    static constexpr double _updateAreaPreiod = 0.1;

    Battlefield();
    ~Battlefield() override;

    // The battle about to be played, or played last.
    const BattleInfo& Info() const override { return _battleInfo; }
    void SetBattleInfo(BattleInfo info) override { _battleInfo = std::move(info); }

    // The scene flow's steps, in the order it calls them.
    std::string IslandScene() const override;
    Task<> PrepareBattle(std::vector<ProgressTeam*> teams) override;
    Task<> Deploy() override;
    void StartBattle() override;
    void OnEndGame() override;
    void OnBattleEnd(bool isWin, float showDelay) override;
    void ReviveBattle() override;
    Task<> ClearBattle() override;
    // Like a revive, but the raiders' chain goes on at the next wave and the houses stay as they are.
    void SkipCurrentWave();
    // The roguelike run revives its teams at the start of each wave.
    Task<> ReviveDefenseSide();
    // The roguelike run controller, which lives beside the battlefield.
    Roguelike::RoguelikeBattle* RoguelikeBattle() const;

    // Shows or hides the weather as the player's setting asks.
    void OnWeatherChange();

    // A tap on the battle map, cast from the camera through the tapped point.
    void OnUserTap(Ray ray);
    // A commander's button of the battle window: selects that team, or unselects it when it is the selected one.
    void DoSelectTeam(DefenseTeam* defenseTeam);
    void UnSelectTeam();
    void OnDefenseTeamDie(DefenseTeam& defenseTeam);
    // The next tap picks a free house for the selected team to recover in.
    void OnUserTapRecover();
    void OnUserTapSkill();
    void OnUserTapItem();
    void ChangeTapMode(TapMove tapMode) { _tap = tapMode; }

    void ChangeAreaVisible(bool showAll);
    void ChangeAreaVisible(const std::vector<GatherArea*>& areas);
    void ChangeHouseTapableEffect();
    void TurnCommandUI(bool isOn);
    void TurnTimescaleAffect(TimescaleService::AffectID affectID, bool isOn);
    // A cast along the last tap ray: a sphere cast of radius `thick`, or a ray cast when it is 0.
    bool PhysicCast(LayerMask layerMask, float thick);
    // The area that a tap along this ray sends the selected team to, or null: the first area that the ray meets,
    // whatever ground hides it.
    static GatherArea* AreaUnderTap(Ray ray);
    // Developer hook: the selected team's commander, or every other member, kills itself.
    void RequestDebugKillTroop(bool commanderOrTroop);

    DefenseSide* defenseSide() const { return _defenseSide.get(); }
    AttackSide* attackSide() const { return _attackSide.get(); }
    StarRating* starRating() const { return _starRating.get(); }
    Island* island() const { return _island.get(); }
    UnitsHolder* unitsHolder() const { return _unitsHolder.get(); }
    Node* effectsHolder() const { return _effectsHolder.get(); }
    DefenseTeam* SelectTeam() const;
    TapMove tapMove() const { return _tap; }
    bool battleStarted() const { return _battleStarted; }
    const std::vector<Ref<House>>& tapableHouses() const { return _tapableHouses; }

    // The selected team's command panel is switched on or off (the team is null when none is selected).
    Signal<bool, DefenseTeam*> onCommandUI;
    // The selection changed; null when none is selected.
    Signal<DefenseTeam*> onSelectTeamChanged;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    // Taps count only while the battle runs.
    bool IsPlaying() const;
    Task<> Revive(bool restartOrSkipCurrentWave);
    // Loads the models of this battle into the asset cache, which lets them go at `ClearBattle`.
    Task<> Preload(std::vector<TemplateKey> keys);
    static void ThrowTorch(Attacker& raider, House& house);
    void ChangeSelectTeam(DefenseTeam* defenseTeam);
    void EnterTroopMode(DefenseTeam& team);
    void LeaveHousePick();
    void RefreshTapTargets();
    void OnTapNothing();
    void OnTapTroop();
    void OnTapSkill();
    void OnTapItem();
    void OnTapRecover();
    // The steps of `PrepareBattle`, in their order: the island (found in the scene, or built from the level's map),
    // the battle's hooks, the holders, the fog and weather, both sides with their models, and a fresh selection.
    Island& FindIsland(Node& scene);
    void PublishCurrentBattle();
    void MakeHolders(Node& scene, Node& islandParent);
    void MakeFogAndWeather(const GameConfig& config, Island& island, Node& islandParent);
    Task<> PrepareSides(Ref<Island> island, std::vector<ProgressTeam*> teams);
    void ResetSelection(Island& island);
    // The battle window, the input layer and the end windows read this battle through their links.
    void LinkWindows(CameraManager* camera);
    // The run's hooks into this battle, and this battle's calls into the run.
    void LinkRoguelike();
    void InstallWorldHooks();
    void RemoveWorldHooks();

    Ref<GameManager> _gameManager;
    // The battle's templates, when the run has no other loader for them.
    std::unique_ptr<AssetLoader> _assetLoader;
    BattleInfo _battleInfo;
    Ref<Island> _island;
    Ref<Node> _islandRoot;
    Ref<UnitsHolder> _unitsHolder;
    Ref<Node> _effectsHolder;
    Ref<Fog> _fog;
    std::string _weatherAR;
    std::vector<TemplateKey> _preloaded;
    Ref<WeatherEffect> _weather;
    std::unique_ptr<DefenseSide> _defenseSide;
    std::unique_ptr<AttackSide> _attackSide;
    std::unique_ptr<StarRating> _starRating;
    std::unique_ptr<TroopSpawner> _spawner;
    bool _battleStarted = false;
    Ref<EffectUnit> _commanderSelectVFX;
    Ref<Node> _chestMarker; // The roguelike chest waiting on the island.
    Ray _ray{};
    std::optional<RaycastHit> _hit;
    TapMove _tap = TapMove::Nothing;
    Ref<DefenseTeam> _selectTeam;
    double _nextUpdateArea = 0; // Game seconds.
    std::vector<Ref<GatherArea>> _tapableAreas;
    std::vector<Ref<House>> _tapableHouses;

    FIELDS(Battlefield)
};

} // namespace ostrabay
