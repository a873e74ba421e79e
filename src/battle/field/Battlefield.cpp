/*
 * Runs one battle from loading to teardown: it finds or builds the island, loads the models, makes
 * both sides, links the windows, and then turns taps into team orders while it updates the sides.
 * PrepareBattle has to finish first, since it makes the sides and the star rating that Deploy,
 * StartBattle and OnUpdate work on, and ClearBattle takes them down again. Other code reaches the
 * battle through shared function tables, whose functions look up the live battlefield when called
 * instead of holding a pointer to it. Taps go through the mode in _tap, which decides what a ray
 * may hit and what a hit does.
 */
#include "battle/field/Battlefield.h"

#include "battle/BattleWorldHooks.h"
#include "battle/areas/GatherArea.h"
#include "battle/camera/CameraManager.h"
#include "battle/effects/EffectHelper.h"
#include "battle/effects/EffectUnit.h"
#include "battle/effects/Fog.h"
#include "battle/effects/UnitsHolder.h"
#include "battle/effects/WeatherEffect.h"
#include "battle/field/TroopSpawner.h"
#include "battle/hud/BattleBossNotiUI.h"
#include "battle/hud/BattleHudLink.h"
#include "battle/hud/BattleWindow.h"
#include "battle/island/House.h"
#include "battle/island/Island.h"
#include "battle/island/IslandBuilder.h"
#include "battle/physics/ColliderHelper.h"
#include "battle/physics/LayerHelper.h"
#include "battle/projectiles/Projectile.h"
#include "battle/projectiles/Torch.h"
#include "battle/rating/StarRating.h"
#include "battle/rating/TimescaleService.h"
#include "battle/sides/AttackSide.h"
#include "battle/sides/DefenseSide.h"
#include "battle/sides/DefenseTeam.h"
#include "battle/ui/BattleWindows.h"
#include "battle/ui/BattleWindowsLink.h"
#include "data/audio/AudioConfig.h"
#include "data/battle/AssetHolder.h"
#include "data/battle/EffectsConfig.h"
#include "data/battle/FogsConfig.h"
#include "data/battle/MaterialsConfig.h"
#include "data/battle/TemplateHolder.h"
#include "data/config/GameConfig.h"
#include "data/levels/WavesConfigV2.h"
#include "data/troops/Classify.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/audio/AudioService.h"
#include "foundation/pools/PoolHelper.h"
#include "home/campaign/CampaignWindow.h"
#include "roguelike/battle/RoguelikeBattle.h"
#include "roguelike/chests/RoguelikeChest3D.h"
#include "roguelike/config/RoguelikeConfig.h"
#include "state/flow/GameManager.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/LiveOwners.h"
#include "state/shortcut/Shortcut.h"
#include "troops/brains/raider/AttackerBrain.h"
#include "troops/fsm/TroopWorld.h"
#include "troops/troop/Attacker.h"
#include "troops/troop/Defender.h"
#include <algorithm>
#include <optional>
#include <stdexcept>

namespace ostrabay {

REGISTER_COMPONENT(Battlefield);

namespace {

constexpr const char* IslandSceneTemplate = "battle/IslandScene";

// Null while no game manager exists, so callers that may run outside a prepared battle check the
// result.
const GameConfig* Config() {
    const GameManager* game = GameManager::Ins();
    return game ? game->Config() : nullptr;
}

// Placed sounds are heard from the battle camera.
void PlayBattleSound(const std::string& clip, std::optional<Vec3> where = std::nullopt) {
    // An empty clip name means no sound, so callers can pass a configured name on without checking
    // it.
    if (clip.empty())
        return;
    const GameManager* game = GameManager::Ins();
    AudioService* audio = game ? game->Audio() : nullptr;
    if (audio && where)
        audio->PlaySoundAt(clip, *where);
    else if (audio)
        audio->PlaySound(clip);
}

} // namespace

// Both are defined here, where the headers of the sides, the spawner and the star rating are
// included: destroying a unique_ptr needs the full type it points to.
Battlefield::Battlefield() = default;
Battlefield::~Battlefield() = default;

// Registers this battlefield with the code that looks it up: the live owners, the pools' asset
// loader, the game manager and the weather setting. OnDestroy takes the first three back.
void Battlefield::OnCreate() {
    LiveOwners::Enter(&LiveOwners::battlefield, this);
    // A loader that is already installed is kept and shared. _assetLoader is filled only when this
    // battlefield had to bring its own, and that is how OnDestroy knows whether there is one to
    // withdraw.
    if (!PoolHelper::assetLoader()) {
        _assetLoader = std::make_unique<AssetLoader>();
        PoolHelper::UseAssetLoader(_assetLoader.get());
    }
    // A manager on the same node wins over the global one.
    _gameManager = node().GetComponent<GameManager>();
    if (!_gameManager)
        _gameManager = GameManager::Ins();
    if (_gameManager)
        _gameManager->SetBattleStage(this);
    else
        Log::Error("Battlefield | no game manager to register with");
    // The function captures nothing and finds the battlefield at each call, so a settings change
    // made while none is alive does nothing.
    Shared<SettingProgress::Appliers>().weather = [] {
        if (Battlefield* battlefield = Shortcut::Battlefield())
            battlefield->OnWeatherChange();
    };
}

// Withdraws a registration only if it still points to this object, so that a loader or stage set
// by someone else in the meantime stays in place.
void Battlefield::OnDestroy() {
    RemoveWorldHooks();
    // The loader is owned by this object and dies with it; left installed, the pools would keep a
    // dangling pointer.
    if (_assetLoader && PoolHelper::assetLoader() == _assetLoader.get())
        PoolHelper::UseAssetLoader(nullptr);
    if (_gameManager && _gameManager->battleStage() == this)
        _gameManager->SetBattleStage(nullptr);
    LiveOwners::Leave(&LiveOwners::battlefield, this);
}

// Requests every key before waiting for the first, then returns when the last load is done. The
// keys are taken by value because a coroutine's reference parameters could dangle once it
// suspends.
Task<> Battlefield::Preload(std::vector<TemplateKey> keys) {
    AssetLoader* loader = PoolHelper::assetLoader();
    if (!loader)
        co_return;
    std::vector<Task<Ref<Node>>> loads;
    for (const TemplateKey& key : keys) {
        // Each key is remembered once, however many calls name it, so ClearBattle asks for its
        // release once. The asset itself is requested each time.
        if (std::find(_preloaded.begin(), _preloaded.end(), key) == _preloaded.end())
            _preloaded.push_back(key);
        loads.push_back(loader->GetAsset(key));
    }
    for (Task<Ref<Node>>& load : loads)
        co_await load;
}

std::string Battlefield::IslandScene() const {
    return IslandSceneTemplate;
}

// Sets up a whole battle in an order that later steps rely on: island, hooks and level tables,
// holders, sides, rating, selection, windows. It throws when the config, the scene or the island
// is missing.
Task<> Battlefield::PrepareBattle(std::vector<ProgressTeam*> teams) {
    const GameConfig* config = Config();
    Node* scene = _gameManager ? _gameManager->currentScene() : nullptr;
    if (!config || !scene) {
        Log::Error("Island not found!");
        throw std::runtime_error("Island not found!");
    }
    Island& island = FindIsland(*scene);
    // An island without a parent node has its units, fog and weather placed straight under the
    // scene.
    Node* islandParent = island.node().parent() ? island.node().parent() : scene;
    Log::Info("Battlefield | PrepareBattle {0} {1}-{2} {3}", _battleInfo.Mode(), _battleInfo.thChapter(),
              _battleInfo.thLevel(), _battleInfo.Difficulty());
    // Needs the island found above, because the sea level is copied from it here.
    InstallWorldHooks();
    // The wave plan and the allowed play time are later asked of the level tables without naming a
    // battle, so the current one has to be published before either call.
    PublishCurrentBattle();
    island.PrepareBattle();
    // In a roguelike battle the win streak strengthens the houses: a bonus of 0.25 multiplies each
    // house's maximum health by 1.25.
    if (_battleInfo.IsRoguelike())
        if (ProgressData* data = Progress::data())
            for (House* house : island.Houses())
                house->ScaleMaxHealth(1 + config->Roguelike().GetWinstreakBonusHouseHP(data->Roguelike().WinStreak()));
    MakeHolders(*scene, *islandParent);
    MakeFogAndWeather(*config, island, *islandParent);
    // The island goes in as a Ref, not a plain reference, because loading suspends and the island
    // may be gone when it resumes.
    co_await PrepareSides(Ref<Island>(&island), std::move(teams));
    // The battle's clock starts once its models are loaded, which takes a frame or none as the cache holds them, so
    // that its course depends on nothing played or built before it.
    Time::RestartStageClock();
    // With the clock just restarted, 0 lets the first update after time 0 refresh the tap targets
    // without waiting a full period.
    _nextUpdateArea = 0;
    _starRating = std::make_unique<StarRating>();
    _starRating->PrepareBattle(config->Levels().GetCurrentBattleAllowPlayTime());
    ResetSelection(island);
    CameraManager* camera = scene->GetComponentInChildren<CameraManager>();
    if (camera)
        camera->PrepareBattle(island.cameraAdjust());
    // Comes last because it hands out the sides and the star rating and subscribes to the sides'
    // events without a null check.
    LinkWindows(camera);
}

// Prefers an island that is already in the scene and otherwise builds one from the map the battle
// names. A failed build is logged with its cause and then reported with the same exception as a
// missing island, so the returned reference is always to a real one.
Island& Battlefield::FindIsland(Node& scene) {
    _island = scene.GetComponentInChildren<Island>();
    if (!_island) {
        try {
            _islandRoot = IslandBuilder::Build(IslandMap::Load(_battleInfo.IslandAR()), &scene).root;
            _island = _islandRoot->GetComponentInChildren<Island>();
        } catch (const std::exception& error) {
            Log::Error("Island not found! {0}", error.what());
        }
    }
    if (!_island)
        throw std::runtime_error("Island not found!");
    return *_island;
}

// What the level's tables ask of the battle being played: its descriptor, the island's boat paths, and a roguelike
// floor's plan.
void Battlefield::PublishCurrentBattle() {
    LevelsConfig::CurrentBattle& current = Shared<LevelsConfig::CurrentBattle>();
    current.info = []() -> std::optional<BattleDescriptor> {
        const Battlefield* battlefield = Shortcut::Battlefield();
        return battlefield ? std::optional(battlefield->_battleInfo.Descriptor()) : std::nullopt;
    };
    // Null until the island is found, which callers have to allow for.
    current.boatPaths = []() -> const BoatPathsConfig* {
        const Battlefield* battlefield = Shortcut::Battlefield();
        return battlefield && battlefield->_island ? battlefield->_island->BoatPaths() : nullptr;
    };
    current.roguelikeWaves = []() -> std::optional<WavesConfigV2> {
        const Battlefield* battlefield = Shortcut::Battlefield();
        const GameConfig* config = Config();
        ProgressData* data = Progress::data();
        const BoatPathsConfig* paths =
            battlefield && battlefield->_island ? battlefield->_island->BoatPaths() : nullptr;
        // The plan depends on the saved floor and on the island's boat paths; if either or the
        // config is missing there is no plan, and PrepareSides then goes on with an empty one.
        if (!config || !data || !paths)
            return std::nullopt;
        return config->Roguelike().WaveConfig().GetWavesConfig(data->Roguelike().ThFloor(), paths->Paths());
    };
}

// Units live beside the island, effects directly under the scene. The separate units node is what
// lets ClearBattle switch off troops and boats in one step.
void Battlefield::MakeHolders(Node& scene, Node& islandParent) {
    Node& units = Node::Create("UnitsHolder", &islandParent);
    _unitsHolder = &units.AddComponent<UnitsHolder>();
    _effectsHolder = &Node::Create("EffectsHolder", &scene);
}

void Battlefield::MakeFogAndWeather(const GameConfig& config, Island& island, Node& islandParent) {
    // Reset first, so that a battle whose weather names no fog does not keep the previous
    // battle's.
    _fog = nullptr;
    if (const TemplateKey fog = config.Fogs().GetFogTemplate(island.weatherConfig()._fogID)) {
        _fog = &Instantiate<Fog>(fog, &islandParent);
        _fog->Setup(island.cameraAdjust(), island.weatherConfig());
    }
    // The asset name is kept beside the effect because ClearBattle needs it to release the model.
    // It stays empty when the island has no weather.
    _weatherAR.clear();
    _weather = nullptr;
    if (island.weatherConfig()._weatherID != WeatherID::None) {
        _weatherAR = config.Assets().GetWeather(island.weatherConfig()._weatherID);
        if (!_weatherAR.empty()) {
            _weather = &Instantiate<WeatherEffect>(_weatherAR, &islandParent);
            const WeatherConfig& weather = island.weatherConfig();
            _weather->Setup(island.cameraAdjust().center(), island.cameraAdjust().islandRadius(), weather._density,
                            weather._enableFog);
        }
    }
    // Applies the player's setting to the effect just made; otherwise weather switched off earlier
    // would show until the setting changed again.
    OnWeatherChange();
}

// The defending side first, with the formation's teams, then the raiders with the level's waves; each side's models
// are loaded before it is made.
Task<> Battlefield::PrepareSides(Ref<Island> island, std::vector<ProgressTeam*> teams) {
    const GameConfig& config = *Config();
    const ModeID mode = _battleInfo.Mode();
    _spawner = std::make_unique<TroopSpawner>(config, mode);
    // Set before any crew or team is made, so that the spawner knows the node under which units
    // belong.
    _spawner->SetHolder(_unitsHolder ? &_unitsHolder->node() : nullptr);
    std::vector<DefenseTeam::Spec> specs;
    // Empty slots in the formation and teams for which the spawner gives no spec are left out.
    for (const ProgressTeam* team : teams)
        if (team)
            if (std::optional<DefenseTeam::Spec> spec = _spawner->MakeSpec(*team))
                specs.push_back(std::move(*spec));
    // Both sides are created before either is prepared, because each PrepareBattle takes a pointer
    // to the other side.
    _defenseSide = std::make_unique<DefenseSide>();
    _attackSide = std::make_unique<AttackSide>();
    co_await Preload(_spawner->DefenseTemplates(specs));
    // A run can deploy further teams in mid-battle, so the models of its commander pools are
    // loaded now along with the formation's.
    if (const Roguelike::RoguelikeBattle* run = RoguelikeBattle(); run && _battleInfo.IsRoguelike())
        co_await Preload(_spawner->CommanderTemplates(run->CommanderPools()));
    // The load above may have suspended for some time, so the island is checked again before it is
    // used. The same check follows the raiders' load.
    if (!island)
        throw std::runtime_error("Island not found!");
    // The specs are moved away here, which is why their templates were collected beforehand.
    _defenseSide->PrepareBattle(this, island.get(), _attackSide.get(), config, mode, std::move(specs));

    std::optional<WavesConfigV2> waves = config.Levels().GetCurrentBattleWavesConfig();
    // A missing plan does not stop the battle: it is logged, and the raiders are prepared with an
    // empty plan.
    if (!waves)
        Log::Error("Battlefield | no wave plan for {0} {1}-{2}", EnumName(mode), _battleInfo.thChapter(),
                   _battleInfo.thLevel());
    co_await Preload(_spawner->AttackTemplates(waves ? *waves : WavesConfigV2()));
    if (!island)
        throw std::runtime_error("Island not found!");
    // The crew maker captures this and uses _spawner whenever a boat needs its crew. The spawner
    // therefore has to outlive the attacking side, an order that ClearBattle keeps.
    _attackSide->PrepareBattle(
        this, island.get(), _defenseSide.get(), config, waves ? std::move(*waves) : WavesConfigV2(),
        [this](AttackSide& side, const WaveBoatConfigV2& boat) { return _spawner->MakeCrew(side, boat); });
}

void Battlefield::ResetSelection(Island& island) {
    island.RequestShowGatherArea(false);
    // Cleared directly before ChangeSelectTeam runs, so that a team left from an earlier battle is
    // not told that it was deselected. The call below still puts away the old marker and informs
    // the listeners.
    _selectTeam = nullptr;
    _tap = TapMove::Nothing;
    // Keeps IsPlaying false, and so taps without effect, until StartBattle.
    _battleStarted = false;
    ChangeSelectTeam(nullptr);
    ColliderHelper::OnPrepareBattle(island.Sea());
}

// Fills the HUD's and the windows' tables and joins the events of both sides to the battle window.
// The HUD receives plain pointers, so ClearBattle has to null those to the sides and the island
// before they go.
void Battlefield::LinkWindows(CameraManager* camera) {
    BattleHudLink& hud = Shared<BattleHudLink>();
    hud.info = _battleInfo;
    hud.defenseSide = _defenseSide.get();
    hud.attackSide = _attackSide.get();
    hud.starRating = _starRating.get();
    hud.island = _island.get();
    hud.camera = camera;
    hud.selectTeam = [](DefenseTeam& team) {
        if (Battlefield* battlefield = Shortcut::Battlefield())
            battlefield->DoSelectTeam(&team);
    };
    hud.tap = [](const Ray& ray) {
        if (Battlefield* battlefield = Shortcut::Battlefield())
            battlefield->OnUserTap(ray);
    };
    hud.tapRecover = [] {
        if (Battlefield* battlefield = Shortcut::Battlefield())
            battlefield->OnUserTapRecover();
    };
    hud.reviveTeam = [](DefenseTeam& team) { team.ReviveWholeTeam(); };

    // Both side events belong to sides that are made anew for each battle, so these handlers
    // disappear with them.
    _defenseSide->onCommanderRevived.Add(this, [](DefenseTeam* team) {
        if (BattleWindow* window = Shortcut::BattleWindow(); window && team)
            window->OnTeamRevived(*team);
    });
    _attackSide->onBossBoat.Add(this, [](AttackerID attackerID) {
        if (BattleWindow* window = Shortcut::BattleWindow())
            window->BossNotiUI().ShowBossNoti(attackerID);
    });
    // This event belongs to the battlefield and outlives the sides, which is why ClearBattle
    // clears it by hand.
    onCommandUI.Add(this, [](bool isOn, DefenseTeam* team) {
        if (BattleWindow* window = Shortcut::BattleWindow())
            window->TurnCommandUI(isOn, team);
    });

    BattleWindowsLink& windows = BattleWindows::Link();
    windows.battleInfo = [] {
        const Battlefield* battlefield = Shortcut::Battlefield();
        return battlefield ? &battlefield->_battleInfo : nullptr;
    };
    windows.starRating = []() -> const StarRating* {
        const Battlefield* battlefield = Shortcut::Battlefield();
        return battlefield ? battlefield->_starRating.get() : nullptr;
    };
    windows.waveIndex = [] {
        const Battlefield* battlefield = Shortcut::Battlefield();
        // Without an attacking side the answer is wave 0, the same as for the first wave.
        return battlefield && battlefield->_attackSide ? battlefield->_attackSide->iWave() : 0;
    };
    windows.waveCount = [] {
        const Battlefield* battlefield = Shortcut::Battlefield();
        return battlefield && battlefield->_attackSide
                   ? static_cast<int>(battlefield->_attackSide->StoryWaves().Waves().size())
                   : 0;
    };
    windows.commanderDamage = [] {
        const Battlefield* battlefield = Shortcut::Battlefield();
        return battlefield && battlefield->_defenseSide ? battlefield->_defenseSide->GetTotalDamageCommanderDealt()
                                                        : std::vector<std::pair<CommanderID, float>>{};
    };
    windows.housesAtFullHealth = [] {
        const Battlefield* battlefield = Shortcut::Battlefield();
        if (!battlefield || !battlefield->_island)
            return 0;
        const std::vector<House*> houses = battlefield->_island->Houses();
        return static_cast<int>(
            std::ranges::count_if(houses, [](const House* house) { return house->IsFullHealth(); }));
    };
    // Adds up the quantities of boats over the whole plan, elites first and bosses second. Two
    // elite boats of quantity 3 and one boss boat of quantity 1 give {6, 1}.
    windows.elitesAndBosses = [] {
        std::pair<int, int> count{0, 0};
        const Battlefield* battlefield = Shortcut::Battlefield();
        if (!battlefield || !battlefield->_attackSide)
            return count;
        for (const WaveConfigV2& wave : battlefield->_attackSide->StoryWaves().Waves())
            for (const WaveBoatConfigV2& boat : wave.Boats()) {
                // An ID that counted as both would be added to the elites alone.
                if (Classify::NVIsElite(boat.attackerID()))
                    count.first += boat.Quantity();
                else if (Classify::NVIsBoss(boat.attackerID()))
                    count.second += boat.Quantity();
            }
        return count;
    };
    windows.loadBattleFromBattle = [](const BattleInfo& info) {
        if (GameManager* game = GameManager::Ins())
            game->LoadCustomBattleFromBattle(info);
    };
}

// Boats left from before are sunk first; the call then completes when the defenders have been
// deployed.
Task<> Battlefield::Deploy() {
    if (_attackSide)
        _attackSide->SinkOldBoats();
    if (_defenseSide)
        co_await _defenseSide->Deploy();
}

// Starts the parts in an order that lets each find the earlier ones running: roguelike links,
// raiders, rating, camera, and the defenders at the end.
void Battlefield::StartBattle() {
    // Must come before the attacking side starts, so that the run is already listening when wave 0
    // begins.
    if (_battleInfo.IsRoguelike())
        LinkRoguelike();
    if (_attackSide)
        _attackSide->StartBattle(0);
    if (_starRating)
        _starRating->OnBattleStart();
    if (Node* scene = _gameManager ? _gameManager->currentScene() : nullptr)
        if (CameraManager* camera = scene->GetComponentInChildren<CameraManager>())
            camera->OnBattleStart();
    // From here on taps count, as long as the game manager also reports a battle in progress.
    _battleStarted = true;
    // Last, so that a side that begins with nobody on the field ends a battle that is fully under way.
    if (_defenseSide)
        _defenseSide->StartBattle();
}

// The battle's reasons to slow or speed the game end with it.
void Battlefield::OnEndGame() {
    // Does by hand what UnSelectTeam does, except for the timescale: the Reset below drops that
    // effect together with the others.
    if (_selectTeam) {
        ChangeSelectTeam(nullptr);
        TurnCommandUI(false);
        _tap = TapMove::Nothing;
        ChangeAreaVisible(false);
    }
    Shared<TimescaleService>().Reset();
    if (Roguelike::RoguelikeBattle* run = RoguelikeBattle(); run && _battleInfo.IsRoguelike())
        run->OnBattleLeft();
    if (_defenseSide)
        _defenseSide->OnEndGame();
    if (_attackSide)
        _attackSide->OnEndGame();
}

void Battlefield::OnBattleEnd(bool isWin, float showDelay) {
    if (_starRating)
        _starRating->OnBattleEnd(isWin);
    if (Node* scene = _gameManager ? _gameManager->currentScene() : nullptr)
        if (CameraManager* camera = scene->GetComponentInChildren<CameraManager>())
            camera->OnBattleEnd(isWin, showDelay);
}

// Starts the current wave again, with the island revived too.
void Battlefield::ReviveBattle() {
    Revive(true);
}

// Passes over the current wave and leaves the island's houses as they are.
void Battlefield::SkipCurrentWave() {
    Revive(false);
}

// Brings the battle back after a defeat or past a wave. The raiders and the island are reset while
// the defenders' revival is still pending, and the waves run again only after that revival is
// complete, so no wave meets a half-restored team.
Task<> Battlefield::Revive(bool restartOrSkipCurrentWave) {
    if (!_defenseSide || !_attackSide)
        co_return;
    // The roguelike run revives its teams itself, when the restarted wave begins.
    const bool roguelike = _battleInfo.IsRoguelike();
    if (Roguelike::RoguelikeBattle* run = RoguelikeBattle(); run && roguelike)
        run->OnBattleLeft();
    std::optional<Task<>> defense;
    if (!roguelike)
        defense = _defenseSide->ReviveBattle();
    _attackSide->ReviveBattle(restartOrSkipCurrentWave);
    // Skipping a wave repairs nothing. On a restart the flag tells the island whether this is an
    // ordinary battle (true) or a roguelike one (false).
    if (restartOrSkipCurrentWave && _island)
        _island->ReviveBattle(!roguelike);
    if (defense)
        co_await *defense;
    // Checked again because the battle may have been cleared while the revival was awaited.
    if (_attackSide)
        _attackSide->RestartWaves();
}

Task<> Battlefield::ReviveDefenseSide() {
    if (_defenseSide)
        co_await _defenseSide->ReviveBattle();
}

// Null when this node has no run controller. Having one does not make the battle a roguelike one,
// so OnEndGame, Revive and PrepareSides test the mode as well.
Roguelike::RoguelikeBattle* Battlefield::RoguelikeBattle() const {
    return node().GetComponent<Roguelike::RoguelikeBattle>();
}

// Gives the run its functions for acting on the battle, then lets it enter, then subscribes it to
// waves, deaths and commanders' skills. Without a run controller it logs an error, and the battle
// goes on unlinked.
void Battlefield::LinkRoguelike() {
    Roguelike::RoguelikeBattle* run = RoguelikeBattle();
    if (!run) {
        Log::Error("Battlefield | a roguelike battle without its run controller");
        return;
    }
    Roguelike::RoguelikeBattleLink& link = Roguelike::RoguelikeBattle::Link();
    link.reviveDefenseSide = [] {
        Battlefield* battlefield = Shortcut::Battlefield();
        return battlefield ? battlefield->ReviveDefenseSide() : Task<>();
    };
    link.deployTeam = [](const TeamStatInput& team) -> Task<> {
        Battlefield* battlefield = Shortcut::Battlefield();
        if (!battlefield || !battlefield->_defenseSide || !battlefield->_spawner)
            return Task<>();
        // No spec for this team and commander means nothing is deployed, and an empty task is
        // returned.
        std::optional<DefenseTeam::Spec> spec = battlefield->_spawner->MakeSpec(team.teamID, team.commanderID);
        if (!spec)
            return Task<>();
        return battlefield->_defenseSide->DeployNewTeamDuringBattle(std::move(*spec));
    };
    // Enlarges the first living commander found for the team ID and stops there. With announce
    // set, an effect is also played that follows the commander.
    link.makeGiant = [](int teamID, float scale, bool announce) {
        Battlefield* battlefield = Shortcut::Battlefield();
        const GameConfig* config = Config();
        if (!battlefield || !battlefield->_defenseSide || !config)
            return;
        for (DefenseTeam* team : battlefield->_defenseSide->DefenseTeams()) {
            Defender* commander = team->teamID() == teamID ? team->Commander() : nullptr;
            if (!commander || !commander->IsAlive())
                continue;
            commander->Visual().TransformToGiant(TroopVisual::GiantReason::RoguelikeMaxRank, scale);
            if (!announce)
                return;
            if (EffectUnit* effect =
                    EffectHelper::PlayVFX(config->Effects().RoguelikeCommanderMaxRank(), commander->Position()))
                effect->SetFollowTarget(commander->node(), Vec3(0));
            return;
        }
    };
    link.pauseBoats = [](bool pause) {
        if (Battlefield* battlefield = Shortcut::Battlefield(); battlefield && battlefield->_attackSide)
            battlefield->_attackSide->OnboardPauseSpawnBoat(pause);
    };
    link.teamCount = [] {
        const Battlefield* battlefield = Shortcut::Battlefield();
        return battlefield && battlefield->_defenseSide ? battlefield->_defenseSide->TotalTeam() : 0;
    };
    link.livingTeams = [] {
        const Battlefield* battlefield = Shortcut::Battlefield();
        return battlefield && battlefield->_defenseSide ? static_cast<int>(battlefield->_defenseSide->Teams().size())
                                                        : 0;
    };
    link.defenders = [] {
        const Battlefield* battlefield = Shortcut::Battlefield();
        return battlefield && battlefield->_defenseSide ? battlefield->_defenseSide->Troops() : std::vector<Troop*>();
    };
    link.waveIndex = [] {
        const Battlefield* battlefield = Shortcut::Battlefield();
        return battlefield && battlefield->_attackSide ? battlefield->_attackSide->iWave() : 0;
    };
    link.waves = []() -> const WavesConfigV2* {
        const Battlefield* battlefield = Shortcut::Battlefield();
        return battlefield && battlefield->_attackSide ? &battlefield->_attackSide->StoryWaves() : nullptr;
    };
    link.mainHouseHealth = [] {
        const Battlefield* battlefield = Shortcut::Battlefield();
        const House* house = battlefield && battlefield->_island ? battlefield->_island->MainHouse() : nullptr;
        // A share from 0 to 1: 30 health left of 120 gives 0.25. The test for a maximum above 0
        // prevents a division by zero, and a missing house also reads as 0.
        return house && house->MaxHealth() > 0 ? house->RemainHealth() / house->MaxHealth() : 0.f;
    };
    link.hitMainHouse = [](float fraction) {
        const Battlefield* battlefield = Shortcut::Battlefield();
        // The damage is a share of maximum health, not of what remains: 0.25 on a house with a
        // maximum of 120 hits for 30, however damaged it already is.
        if (House* house = battlefield && battlefield->_island ? battlefield->_island->MainHouse() : nullptr)
            house->OnAttacked(house->MaxHealth() * fraction);
    };
    link.showChest = [](const Roguelike::RoguelikeChest& chest) {
        Battlefield* battlefield = Shortcut::Battlefield();
        if (!battlefield || !battlefield->_effectsHolder)
            return;
        // The marker carries the chest component and its child the picture, raised by one unit, so
        // both go when hideChest destroys the marker.
        Node& marker = Node::Create("RoguelikeChest", battlefield->_effectsHolder.get());
        Node& picture = Node::Create("Picture", &marker);
        picture.SetLocalPosition(Vec3(0, 1, 0));
        auto& chest3D = marker.AddComponent<Roguelike::RoguelikeChest3D>();
        chest3D.picture = &picture.AddComponent<SpriteRenderer>();
        const CameraManager* camera =
            battlefield->_gameManager && battlefield->_gameManager->currentScene()
                ? battlefield->_gameManager->currentScene()->GetComponentInChildren<CameraManager>()
                : nullptr;
        chest3D.Setup(static_cast<int>(chest.type), chest.position, camera ? camera->MainCamera() : nullptr);
        battlefield->_chestMarker = &marker;
    };
    link.hideChest = [] {
        if (Battlefield* battlefield = Shortcut::Battlefield())
            if (Node* marker = std::exchange(battlefield->_chestMarker, nullptr).get())
                marker->Destroy();
    };
    link.isBattling = [] {
        const GameManager* game = GameManager::Ins();
        return game && game->IsBattling();
    };
    // Called once the link is filled, so that the run can already use it while entering.
    run->OnEnterBattle();
    if (_attackSide)
        _attackSide->onWaveStarting.Add(this, [](int iWave) {
            if (Battlefield* battlefield = Shortcut::Battlefield())
                if (Roguelike::RoguelikeBattle* run = battlefield->RoguelikeBattle())
                    run->OnStartWave(iWave);
        });
    if (_defenseSide)
        _defenseSide->onTroopBorn.Add(this, [](Troop& troop) {
            if (!troop.IsCommander())
                return;
            // The handler keeps a Ref and asks it for the troop at each cast, so a troop that is
            // gone is skipped instead of being reached through a stale pointer.
            const Ref<Troop> caster(&troop);
            troop.Event().onSkillCasted.Add(&troop, [caster] {
                if (Troop* live = caster.get())
                    if (Roguelike::RoguelikeBattle* run = Shortcut::RoguelikeBattle())
                        run->OnTroopCastSkill(*live);
            });
        });
    // The casts give both pointers one type, which the braced list needs; either may be null and
    // is then skipped.
    for (Side* side : {static_cast<Side*>(_defenseSide.get()), static_cast<Side*>(_attackSide.get())})
        if (side)
            side->onTroopDied.Add(this, [](Troop& troop) {
                if (Battlefield* battlefield = Shortcut::Battlefield())
                    if (Roguelike::RoguelikeBattle* run = battlefield->RoguelikeBattle())
                        run->OnTroopDie(troop);
            });
}

// Takes the battle apart in the reverse sense of PrepareBattle: assets are released, both sides
// clear themselves, units are switched off, and only then are the sides destroyed. It suspends
// while the sides clear, so they must stay alive until both are done.
Task<> Battlefield::ClearBattle() {
    if (Roguelike::RoguelikeBattle* run = RoguelikeBattle(); run && _battleInfo.IsRoguelike())
        run->OnBattleLeft();
    // The next battle loads what it needs: the cache keeps no battle's models beyond its own.
    if (AssetLoader* loader = PoolHelper::assetLoader()) {
        if (!_weatherAR.empty())
            loader->RequestReleaseAsset(_weatherAR);
        for (const TemplateKey& key : _preloaded)
            loader->RequestReleaseAsset(key);
    }
    // Emptied along with the release requests, so that a further clear does not release the same
    // assets again.
    _weatherAR.clear();
    _preloaded.clear();
    if (_island)
        _island->ClearBattle();
    if (_defenseSide)
        co_await _defenseSide->ClearBattle();
    if (_attackSide)
        co_await _attackSide->ClearBattle();
    // Selection and tap targets point into the teams and the island that are going, so they are
    // dropped before the sides.
    _selectTeam = nullptr;
    _tapableAreas.clear();
    _tapableHouses.clear();
    // Troops and boats hold on to their teams, which go now: none of them may act again before its scene goes.
    if (_unitsHolder)
        _unitsHolder->node().SetActive(false);
    onCommandUI.Clear();
    // The HUD's pointers are nulled before the resets below, so it never sees a side that is
    // already destroyed.
    BattleHudLink& hud = Shared<BattleHudLink>();
    hud.defenseSide = nullptr;
    hud.attackSide = nullptr;
    hud.island = nullptr;
    _defenseSide.reset();
    _attackSide.reset();
    // Goes after the attacking side, whose crew maker calls it.
    _spawner.reset();
    if (Roguelike::RoguelikeBattle* run = RoguelikeBattle())
        run->OnBattleCleared();
    // Removed at the end, so that whatever runs while the sides clear still finds its hooks.
    RemoveWorldHooks();
}

// Brings the weather node in line with the player's setting. It runs when the setting changes and
// when a new effect is made, and does nothing without an effect or loaded progress.
void Battlefield::OnWeatherChange() {
    WeatherEffect* weather = _weather.get();
    ProgressData* data = Progress::data();
    if (!weather || !data)
        return;
    const bool on = data->setting().WeatherOn();
    if (weather->node().activeSelf() != on)
        weather->node().SetActive(on);
}

void Battlefield::OnUpdate() {
    if (_defenseSide)
        _defenseSide->OnUpdate();
    if (_attackSide)
        _attackSide->OnUpdate();
    // Targets are refreshed once per period instead of every frame. The comparison is strict: a
    // mode that sets _nextUpdateArea to the current time, say 12.0, gets its refresh at the first
    // update later than 12.0.
    if (Time::preciseStageTime() > _nextUpdateArea) {
        _nextUpdateArea = Time::preciseStageTime() + _updateAreaPreiod;
        RefreshTapTargets();
    }
}

// Recomputes what may be tapped in the current mode and shows it. Troop mode needs no refresh
// because EnterTroopMode shows all the areas at once.
void Battlefield::RefreshTapTargets() {
    if (!_island)
        return;
    switch (_tap) {
    case TapMove::Recover:
        // Houses can fall between two refreshes, so they are kept as Refs and the dead ones are
        // filtered out when shown.
        _tapableHouses = RefsTo(_island->GetAllFreeHouses());
        ChangeHouseTapableEffect();
        break;
    case TapMove::Item:
    case TapMove::Skill:
        // A defending team offers no targets for skills or items.
        _tapableAreas.clear();
        _tapableHouses.clear();
        // The list is empty at this point, so this call takes away the areas that troop mode was
        // showing.
        ChangeAreaVisible(LiveOnly(_tapableAreas));
        if (_tap == TapMove::Item)
            ChangeHouseTapableEffect();
        break;
    case TapMove::Nothing:
    case TapMove::Troop: break;
    }
}

// Moves the selection from one team to another, or to none when given null. It changes the team,
// the sound and the marker, but not the tap mode, command UI or timescale, which its callers set.
void Battlefield::ChangeSelectTeam(DefenseTeam* defenseTeam) {
    if (_selectTeam)
        _selectTeam->OnTeamSelected(false);
    _selectTeam = defenseTeam;
    const GameConfig* config = Config();
    if (_selectTeam) {
        _selectTeam->OnTeamSelected(true);
        if (config)
            PlayBattleSound(config->Audio().Sound().Battle().TeamSelect());
    }
    // A marker is handed back to the pool only while it is still active; one that is already
    // inactive is just forgotten.
    if (EffectUnit* effect = _commanderSelectVFX.get(); effect && effect->node().activeInHierarchy())
        PoolHelper::TryPool(effect->node());
    _commanderSelectVFX = nullptr;
    if (_selectTeam && config) {
        const Defender* commander = _selectTeam->Commander();
        // The marker stands at the living commander and follows him. A team without one is marked
        // at its centroid, and there the marker stays put.
        const Vec3 at = commander && commander->IsAlive() ? commander->Position() : _selectTeam->GetCentroid();
        if (EffectUnit* effect = EffectHelper::PlayVFX(config->Effects().CommanderSelect(), at)) {
            effect->ChangeStartColor(_selectTeam->CommanderColor());
            if (commander && commander->IsAlive())
                effect->SetFollowTarget(const_cast<Defender*>(commander)->node(), Vec3(0));
            _commanderSelectVFX = effect;
        }
    }
    // Raised last, so that listeners find the selection and its marker already changed; null tells
    // them that no team is selected.
    onSelectTeamChanged(_selectTeam);
}

// Selects first, because TurnCommandUI sends out whatever _selectTeam holds at that moment.
void Battlefield::EnterTroopMode(DefenseTeam& team) {
    ChangeSelectTeam(&team);
    TurnCommandUI(true);
    _tap = TapMove::Troop;
    TurnTimescaleAffect(TimescaleService::AffectID::TroopSelect, true);
    ChangeAreaVisible(true);
}

// Undoes EnterTroopMode step by step, so anything added there needs its counterpart here.
void Battlefield::UnSelectTeam() {
    ChangeSelectTeam(nullptr);
    TurnCommandUI(false);
    _tap = TapMove::Nothing;
    TurnTimescaleAffect(TimescaleService::AffectID::TroopSelect, false);
    ChangeAreaVisible(false);
}

// Does what UnSelectTeam does and also removes the house highlights. The list has to be emptied
// before ChangeHouseTapableEffect, which shows whatever the list still holds.
void Battlefield::LeaveHousePick() {
    ChangeSelectTeam(nullptr);
    TurnCommandUI(false);
    _tapableHouses.clear();
    _tap = TapMove::Nothing;
    TurnTimescaleAffect(TimescaleService::AffectID::TroopSelect, false);
    ChangeAreaVisible(false);
    ChangeHouseTapableEffect();
}

void Battlefield::DoSelectTeam(DefenseTeam* defenseTeam) {
    if (!defenseTeam || !IsPlaying())
        return;
    // Choosing the selected team again works as a toggle and deselects it.
    if (defenseTeam == _selectTeam) {
        UnSelectTeam();
        return;
    }
    EnterTroopMode(*defenseTeam);
}

// The loss of a team matters here only if it is the selected one. The way out depends on the mode:
// Recover and Item may have houses highlighted, which UnSelectTeam would leave lit.
void Battlefield::OnDefenseTeamDie(DefenseTeam& defenseTeam) {
    if (&defenseTeam != _selectTeam)
        return;
    if (_tap == TapMove::Recover || _tap == TapMove::Item)
        LeaveHousePick();
    else
        UnSelectTeam();
}

// Needs both conditions: the flag is false until StartBattle, and the game manager's state covers
// the time after the battle or away from it.
bool Battlefield::IsPlaying() const {
    return _battleStarted && _gameManager && _gameManager->IsBattling();
}

void Battlefield::OnUserTap(Ray ray) {
    if (!IsPlaying())
        return;
    // Stored because the handlers cast it through PhysicCast, each with its own layers and
    // thickness.
    _ray = ray;
    switch (_tap) {
    case TapMove::Nothing: OnTapNothing(); break;
    case TapMove::Troop: OnTapTroop(); break;
    case TapMove::Skill: OnTapSkill(); break;
    case TapMove::Item: OnTapItem(); break;
    case TapMove::Recover: OnTapRecover(); break;
    }
}

void Battlefield::OnTapNothing() {
    // The cast has a radius, so a tap close beside a defender still picks his team.
    if (!PhysicCast(LayerHelper::defenderMask, PickRadius) || !_hit->collider)
        return;
    // A tap may miss every team's troop, on this layer as anywhere: it selects nothing.
    auto* defender = dynamic_cast<Defender*>(ColliderHelper::GetTroop(*_hit->collider));
    if (auto* team = defender ? dynamic_cast<DefenseTeam*>(&defender->Team()) : nullptr)
        EnterTroopMode(*team);
}

GatherArea* Battlefield::AreaUnderTap(Ray ray) {
    // Uses its own result and leaves _hit untouched, so it can be called without disturbing a
    // handler's cast.
    const auto hit = Physics::SphereCast(ray, PickRadius, _rayMaxDistance, LayerHelper::defaultMask);
    return hit && hit->collider ? ColliderHelper::GetGatherArea(*hit->collider) : nullptr;
}

// Sends the team to the tapped area if there is one. The order must be given before UnSelectTeam,
// which sets _selectTeam to null; a tap elsewhere simply cancels the selection.
void Battlefield::OnTapTroop() {
    if (GatherArea* area = AreaUnderTap(_ray); area && _selectTeam) {
        _selectTeam->GatherTo(area);
        if (const GameConfig* config = Config())
            PlayBattleSound(config->Audio().Sound().Battle().AreaSelect());
    }
    UnSelectTeam();
}

void Battlefield::OnTapSkill() {
    // A tap that hits nothing leaves the mode on, while a hit on anything else in the mask ends
    // it.
    if (!PhysicCast(LayerHelper::mapDefaultMask, 0) || !_hit->collider)
        return;
    if (GatherArea* area = ColliderHelper::GetGatherArea(*_hit->collider); area && _selectTeam)
        if (const GameConfig* config = Config())
            PlayBattleSound(config->Audio().Sound().Battle().AreaSelect());
    UnSelectTeam();
}

void Battlefield::OnTapItem() {
    if (!PhysicCast(LayerHelper::mapDefaultMask, 0) || !_hit->collider)
        return;
    if (GatherArea* area = ColliderHelper::GetGatherArea(*_hit->collider); area && _selectTeam)
        if (const GameConfig* config = Config())
            PlayBattleSound(config->Audio().Sound().Battle().AreaSelect());
    // Unlike skill mode, item mode refreshes the house highlights, so it leaves through the exit
    // that clears them.
    LeaveHousePick();
}

void Battlefield::OnTapRecover() {
    if (!PhysicCast(LayerHelper::mapDefaultMask, 0) || !_hit->collider)
        return;
    House* house = ColliderHelper::GetHouse(*_hit->collider);
    // Only a house from the last refresh is accepted, so a tap on one that was not free then gives
    // no order. The mode ends either way.
    if (house && _selectTeam && std::find(_tapableHouses.begin(), _tapableHouses.end(), house) != _tapableHouses.end())
        _selectTeam->RetreatToHouse(*house);
    LeaveHousePick();
}

// Goes from troop mode to choosing a house. The team stays selected and the timescale effect stays
// on until LeaveHousePick ends both.
void Battlefield::OnUserTapRecover() {
    if (!_selectTeam || !IsPlaying())
        return;
    _tap = TapMove::Recover;
    TurnCommandUI(false);
    ChangeAreaVisible(false);
    // Makes the refresh due now, so the free houses light up at the next update instead of after
    // the rest of the period.
    _nextUpdateArea = Time::preciseStageTime();
}

void Battlefield::OnUserTapSkill() {
    _tap = TapMove::Skill;
    TurnCommandUI(false);
    // As in recover mode, the targets are worked out at the next update and not here.
    _nextUpdateArea = Time::preciseStageTime();
}

void Battlefield::OnUserTapItem() {
    _tap = TapMove::Item;
    TurnCommandUI(false);
    _nextUpdateArea = Time::preciseStageTime();
}

void Battlefield::ChangeAreaVisible(bool showAll) {
    if (_island)
        _island->RequestShowGatherArea(showAll);
}

// This overload shows the given areas, where the one above switches all of them; an empty list
// therefore means none.
void Battlefield::ChangeAreaVisible(const std::vector<GatherArea*>& areas) {
    if (_island)
        _island->RequestShowGatherArea(areas);
}

void Battlefield::ChangeHouseTapableEffect() {
    if (_island)
        _island->RequestShowHouseTappableEffect(LiveOnly(_tapableHouses));
}

// Sends the current selection along, so when it follows a deselection the listeners receive a null
// team.
void Battlefield::TurnCommandUI(bool isOn) {
    onCommandUI(isOn, _selectTeam);
}

void Battlefield::TurnTimescaleAffect(TimescaleService::AffectID affectID, bool isOn) {
    Shared<TimescaleService>().TurnAffect(affectID, isOn);
}

// A thickness of 0 casts a thin ray, any other a sphere of that radius. The result replaces _hit
// even on a miss, so a handler has to read it before the next cast.
bool Battlefield::PhysicCast(LayerMask layerMask, float thick) {
    _hit = thick != 0 ? Physics::SphereCast(_ray, thick, _rayMaxDistance, layerMask)
                      : Physics::Raycast(_ray, _rayMaxDistance, layerMask);
    return _hit.has_value();
}

void Battlefield::RequestDebugKillTroop(bool commanderOrTroop) {
    if (_selectTeam)
        _selectTeam->DebugKillTroop(commanderOrTroop);
}

// Gives troops, houses and effects their way into this battle. Settings and sea level are stored
// as they are now; the functions look the battlefield up when called.
void Battlefield::InstallWorldHooks() {
    BattleWorldHooks& hooks = Shared<BattleWorldHooks>();
    const GameConfig* config = Config();
    hooks.materials = config ? &config->Materials() : nullptr;
    hooks.effects = config ? &config->Effects() : nullptr;
    hooks.sounds = config ? &config->Audio().Sound().Battle() : nullptr;
    hooks.playSound = PlayBattleSound;
    // Without an island the value already there is kept.
    hooks.seaLevel = _island ? _island->SeaLevel() : hooks.seaLevel;
    hooks.sideTroops = [](SideID sideID) {
        std::vector<BattleUnit*> units;
        Battlefield* battlefield = Shortcut::Battlefield();
        // A side ID other than Defense means the raiders. Before the sides exist the pointer is
        // null and the list comes back empty.
        Side* side = !battlefield                ? nullptr
                     : sideID == SideID::Defense ? static_cast<Side*>(battlefield->_defenseSide.get())
                                                 : static_cast<Side*>(battlefield->_attackSide.get());
        if (side)
            for (Troop* troop : side->Troops())
                units.push_back(troop);
        return units;
    };
    hooks.selectedTeam = []() -> DefenseTeamLink* {
        Battlefield* battlefield = Shortcut::Battlefield();
        return battlefield ? battlefield->_selectTeam : nullptr;
    };
    hooks.houseDestroyed = [](House&, bool isMainHouse) {
        Battlefield* battlefield = Shortcut::Battlefield();
        if (!battlefield)
            return;
        // The rating hears of the loss before a fallen main house ends the battle, so the last
        // house is counted too.
        if (battlefield->_starRating)
            battlefield->_starRating->OnHouseDestroyed();
        if (isMainHouse && battlefield->_defenseSide)
            battlefield->_defenseSide->RequestLoseBattle();
    };
    // Assigns the whole struct, so a member not named here returns to its default instead of
    // keeping an earlier function.
    Shared<TroopWorld>() = {
        // Ranged troops shoot only along an arc that the map leaves open.
        .arc =
            [](Vec3 start, Troop& target) {
                const Projectile::ArcInfo arc = Projectile::CalculateParabolVertexEnd(start, target);
                return TroopWorld::Arc{arc.reachable, arc.vertex, arc.end};
            },
        .allHousesDestroyed =
            [] {
                const Battlefield* battlefield = Shortcut::Battlefield();
                return battlefield && battlefield->_island && battlefield->_island->AllHouseDestroyed();
            },
        .attackHouse = [](Attacker& raider, House& house) { ThrowTorch(raider, house); },
        .gatherAreas =
            [] {
                const Battlefield* battlefield = Shortcut::Battlefield();
                return battlefield && battlefield->_island ? battlefield->_island->GatherAreas()
                                                           : std::vector<GatherArea*>();
            },
        .nearestInlineTeam = [](Vec3 from, DefenderClassID classID) -> std::optional<Vec3> {
            const Battlefield* battlefield = Shortcut::Battlefield();
            const DefenseTeam* team = battlefield && battlefield->_defenseSide
                                          ? battlefield->_defenseSide->GetNearestInlineTeam(from, classID)
                                          : nullptr;
            // Returns the team's position rather than the team, so callers hold nothing that could
            // go stale.
            return team ? std::optional(team->GetCentroid()) : std::nullopt;
        },
        .aliveHouses =
            [] {
                const Battlefield* battlefield = Shortcut::Battlefield();
                return battlefield && battlefield->_island ? LiveOnly(battlefield->_island->aliveHouses())
                                                           : std::vector<House*>();
            },
    };
}

// Fires a pooled torch from the raider at the house. It is called from a hook that has no
// battlefield at hand, so it looks one up for the effects holder.
void Battlefield::ThrowTorch(Attacker& raider, House& house) {
    const GameConfig* config = Config();
    // Binding the temporary to a const reference keeps it alive to the end of the function. An
    // empty key means that no torch is asked of the pool.
    const TemplateKey& key = config ? config->Templates().TorchTemplate() : TemplateKey();
    Torch* torch = key ? PoolHelper::GetPoolableObject<Torch>(key) : nullptr;
    if (!torch) {
        // Without its torch the throw still lands, so that a house can always burn.
        house.OnAttacked(raider, house.GetRandomBurnablePoint());
        return;
    }
    // Hangs the torch under this battle's effects holder; without a battlefield or holder it flies
    // from where the pool put it.
    if (Battlefield* battlefield = Shortcut::Battlefield(); battlefield && battlefield->_effectsHolder)
        torch->node().SetParent(battlefield->_effectsHolder.get());
    torch->SetupAndFire(raider, house);
}

// Removes the functions that lead into the battle and leaves the config pointers and the sea
// level, which do not depend on it. ClearBattle and OnDestroy both call it, and a second call
// changes nothing.
void Battlefield::RemoveWorldHooks() {
    BattleWorldHooks& hooks = Shared<BattleWorldHooks>();
    hooks.sideTroops = nullptr;
    hooks.selectedTeam = nullptr;
    hooks.houseDestroyed = nullptr;
    hooks.playSound = nullptr;
    Shared<TroopWorld>() = {};
}

DefenseTeam* Battlefield::SelectTeam() const {
    return _selectTeam;
}

} // namespace ostrabay
