/*
 * Turns team and wave data into live troops and boats in two phases. The template lists name what
 * a battle needs so that it can be loaded first; after that, defenders, raiders and boats are
 * drawn through Take, which gives null for a template that is not ready. A defending team gets its
 * members through the callback its spec carries, while a raider crew is seated inside MakeCrew. A
 * missing defender or raider is logged and handed on as null, but a missing boat throws.
 */
#include "battle/field/TroopSpawner.h"

#include "battle/boats/Boat.h"
#include "battle/hud/BattleWindow.h"
#include "battle/sides/AttackTeam.h"
#include "data/battle/AssetHolder.h"
#include "data/battle/TemplateHolder.h"
#include "data/commanders/CommanderExts.h"
#include "data/config/GameConfig.h"
#include "data/troops/TroopsAssetConfig.h"
#include "data/troops/TroopsConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "foundation/pools/PoolHelper.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "troops/brains/defender/DefenderBrain.h"
#include "troops/brains/raider/AttackerBrain.h"
#include "troops/stats/TeamsStatV2.h"
#include "troops/troop/Attacker.h"
#include "troops/troop/Defender.h"

#include <algorithm>
#include <stdexcept>

namespace ostrabay {

namespace {

// Without a battle window the troop simply gets no bar.
void ShowHealthBar(Troop& troop) {
    if (BattleWindow* window = Shortcut::BattleWindow())
        window->SetupHealthBarForTroop(troop, troop.TroopHeight());
}

// Keeps the first place of a repeated key and drops empty ones, so two waves with the same raider
// ask for its template once. The search is linear.
void AddOnce(std::vector<TemplateKey>& keys, const std::string& key) {
    if (!key.empty() && std::find(keys.begin(), keys.end(), TemplateKey(key)) == keys.end())
        keys.emplace_back(key);
}

} // namespace

// The raiders' stats are prepared for the mode here, before MakeCrew reads any of them.
TroopSpawner::TroopSpawner(const GameConfig& config, ModeID mode) : _config(config), _attackerStats(config) {
    _attackerStats.PrepareBattle(mode);
}

Node* TroopSpawner::Take(const TemplateKey& key) const {
    AssetLoader* loader = PoolHelper::assetLoader();
    Node* poolTemplate = loader && key ? loader->GetInstantAsset(key) : nullptr;
    if (!poolTemplate)
        return nullptr;
    Node& instance = Poolable::TryGetPoolable(*poolTemplate);
    // An instance that already hangs under the holder is left alone, and with no holder set it
    // keeps the parent it came with.
    if (_unitsHolder && instance.parent() != _unitsHolder)
        instance.SetParent(_unitsHolder);
    return &instance;
}

std::optional<DefenseTeam::Spec> TroopSpawner::MakeSpec(const ProgressTeam& team) const {
    return MakeSpec(team.ID(), team.commanderID());
}

std::optional<DefenseTeam::Spec> TroopSpawner::MakeSpec(int teamID, CommanderID commanderID) const {
    TeamStatV2* stat = TeamsStatV2::GetRuntimeStat(teamID);
    if (!stat) {
        Log::Error("TroopSpawner | team {0} has no stats; it stays out of the battle", teamID);
        return std::nullopt;
    }
    DefenseTeam::Spec spec;
    spec.teamID = teamID;
    spec.commanderID = commanderID;
    spec.classID = CommanderExts::ToClassID(commanderID);
    spec.troopCount = stat->TroopCount();
    spec.commanderColor = stat->Commander().CommanderExtraStat().color();
    // The callback captures this spawner, so the spawner must outlive every spec and every team
    // that can still call it.
    spec.makeMember = [this](DefenseTeam& defenseTeam, bool isCommander) {
        return MakeMember(defenseTeam, isCommander);
    };
    return spec;
}

// Looks the stats up again by team ID instead of keeping those MakeSpec saw, so each member is
// built from the stats registered when it is made.
Defender* TroopSpawner::MakeMember(DefenseTeam& team, bool isCommander) const {
    TeamStatV2* stat = TeamsStatV2::GetRuntimeStat(team.teamID());
    const TroopsAssetConfig& assets = _config.TroopAssets();
    const std::string& key =
        isCommander ? assets.GetCommanderAR(team.commanderID()) : assets.GetDefenderAR(team.commanderID());
    // Nothing is taken when the stats are missing. A defender found below therefore implies stats,
    // which is why they are dereferenced without another check.
    Node* node = stat ? Take(key) : nullptr;
    Defender* defender = node ? node->GetComponent<Defender>() : nullptr;
    if (!defender) {
        Log::Error("TroopSpawner | no {0} template '{1}' for {2}", isCommander ? "commander" : "soldier", key,
                   EnumName(team.commanderID()));
        // An instance that has no Defender goes back to the pool; otherwise it would stay under
        // the holder with no owner.
        if (node)
            PoolHelper::TryPool(*node);
        return nullptr;
    }
    defender->Setup(team, team.classID(), isCommander, *stat, std::make_unique<DefenderBrain>());
    ShowHealthBar(*defender);
    return defender;
}

std::unique_ptr<AttackCrew> TroopSpawner::MakeCrew(AttackSide& side, const WaveBoatConfigV2& waveBoat) {
    const int boatID = Boat::GetBoatID(waveBoat.attackerID(), waveBoat.Quantity());
    const std::vector<std::string>& boats = _config.Assets().BoatARs();
    // The ID indexes the boat list directly: with three templates 0 to 2 pass, while -1 and 3
    // throw.
    if (boatID < 0 || boatID >= static_cast<int>(boats.size()))
        throw std::runtime_error(Format("no boat for {0} x{1}", EnumName(waveBoat.attackerID()), waveBoat.Quantity()));
    Node* boatNode = Take(boats[boatID]);
    Boat* boat = boatNode ? boatNode->GetComponent<Boat>() : nullptr;
    if (!boat)
        throw std::runtime_error("the boat template '" + boats[boatID] + "' is not loaded or has no Boat");

    // The crew is on the heap, so the pointer given to the boat stays good when the unique_ptr is
    // returned.
    auto crew = std::make_unique<AttackTeam>();
    boat->SetConfig(_config.Boat());
    boat->Setup(crew.get(), waveBoat, boatID);
    const std::string& raiderKey = _config.TroopAssets().GetAttackerAR(waveBoat.attackerID());
    const TroopStatConfig& unit = _config.Troops().GetTroop(waveBoat.attackerID()).Stat();
    // A roguelike raider is as strong as the wave whose boat brought it.
    _attackerStats.SetCurrentWave(side.iWave());
    // Must follow SetCurrentWave. The whole crew is set up with this one stat object, not with a
    // copy for each raider.
    TroopStat& stat = _attackerStats.GetRuntimeStat(waveBoat.attackerID(), waveBoat.AttackerLevel());
    // The callback holds locals by reference, so it is valid only until MakeCrew returns and the
    // team must not keep it.
    crew->Setup(side, waveBoat, boat, [&](AttackTeam& team, Vec3 seat) -> Troop* {
        Node* node = Take(raiderKey);
        Attacker* raider = node ? node->GetComponent<Attacker>() : nullptr;
        if (!raider) {
            Log::Error("TroopSpawner | no raider template '{0}' for {1}", raiderKey, EnumName(waveBoat.attackerID()));
            return nullptr;
        }
        auto brain = std::make_unique<AttackerBrain>();
        // Taken before the move below, which empties the pointer; the raider is set up first and
        // its brain then gets the seat on the boat.
        AttackerBrain& raiderBrain = *brain;
        raider->Setup(team, waveBoat.attackerID(), unit, stat, std::move(brain));
        raiderBrain.OnOnBoat(boat->node(), seat);
        ShowHealthBar(*raider);
        return raider;
    });
    return crew;
}

// Two teams A and B give commander A, soldier A, commander B, soldier B, less any key already
// listed.
std::vector<TemplateKey> TroopSpawner::DefenseTemplates(const std::vector<DefenseTeam::Spec>& teams) const {
    std::vector<TemplateKey> keys;
    const TroopsAssetConfig& assets = _config.TroopAssets();
    for (const DefenseTeam::Spec& team : teams) {
        AddOnce(keys, assets.GetCommanderAR(team.commanderID));
        AddOnce(keys, assets.GetDefenderAR(team.commanderID));
    }
    return keys;
}

std::vector<TemplateKey> TroopSpawner::CommanderTemplates(const std::vector<CommanderID>& commanders) const {
    std::vector<TemplateKey> keys;
    const TroopsAssetConfig& assets = _config.TroopAssets();
    for (const CommanderID commander : commanders) {
        AddOnce(keys, assets.GetCommanderAR(commander));
        AddOnce(keys, assets.GetDefenderAR(commander));
    }
    return keys;
}

std::vector<TemplateKey> TroopSpawner::AttackTemplates(const WavesConfigV2& waves) const {
    std::vector<TemplateKey> keys;
    for (const WaveConfigV2& wave : waves.Waves())
        for (const WaveBoatConfigV2& boat : wave.Boats())
            AddOnce(keys, _config.TroopAssets().GetAttackerAR(boat.attackerID()));
    // Every boat template is listed, not just those these waves use, so whichever valid ID
    // MakeCrew works out has its template in the list.
    for (const std::string& boat : _config.Assets().BoatARs())
        AddOnce(keys, boat);
    AddOnce(keys, _config.Templates().TorchTemplate().key);
    return keys;
}

} // namespace ostrabay
