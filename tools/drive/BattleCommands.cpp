// The driver's battle commands: enter a campaign battle, print the field, and let a simple player fight it.
#include "battle/areas/GatherArea.h"
#include "battle/boats/Boat.h"
#include "battle/camera/CameraManager.h"
#include "battle/field/Battlefield.h"
#include "battle/hud/BattleCommanderUI.h"
#include "battle/hud/BattleWindow.h"
#include "battle/island/House.h"
#include "battle/island/Island.h"
#include "battle/rating/StarRating.h"
#include "battle/sides/AttackSide.h"
#include "battle/sides/AttackTeam.h"
#include "battle/sides/DefenseSide.h"
#include "data/config/GameConfig.h"
#include "data/troops/TroopExtraAI.h"
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "drive/Meetings.h"
#include "drive/RoguelikePlayer.h"
#include "drive/WindowPaths.h"
#include "engine/core/Enum.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/host/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "state/flow/GameManager.h"
#include "state/progress/ModeProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/SaveLimits.h"
#include "state/shortcut/Shortcut.h"
#include "troops/brains/raider/AttackerBrain.h"
#include "troops/troop/Defender.h"
#include "ui/manager/UIManager.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace ostrabay {
namespace {

constexpr double StartSeconds = 60; // A scene change, with its clouds, takes a few seconds.
constexpr double EndWindowSeconds = GameManager::EndWindowDelay + 2;
constexpr double AutoplaySeconds = 600;     // Game seconds, unless the script says otherwise.
constexpr double ThinkSeconds = 0.5;        // Between two looks of the autoplayer at the field.
constexpr double PressSeconds = 0.1;        // How long the autoplayer's finger rests on a button.
constexpr double MoveCooldown = 4;          // Game seconds before a team is moved again.
constexpr float HurtShare = 0.5f;           // A team below this share of its troops recovers...
constexpr float HurtCommanderShare = 0.75f; // ...and so does one below this share whose commander is below HurtShare.
constexpr float CloseEnough = 9;            // Metres from the fight within which a team stays where it is, at most.
constexpr float ReachMargin = 2.5f; // Metres short of a team's own reach: its troops stand spread over the area.
constexpr float AtHouse = 12;       // Metres from its house within which a crew is burning it.
constexpr float StillMetres = 1.5f; // A crew whose centre moves less than this...
constexpr double StillSeconds = 5;  // ...for this many game seconds stands where it is.
constexpr float StepBack = 4;       // Metres inland of the raiders that a team stands, off the beach.
constexpr float RamReach = 8;       // Metres inland of a dock that a boat's ramming run reaches.
// A metre of height between a melee team and the fight counts as this many on the level: a melee troop reaches no
// higher than 2 m, so an area on the terrace below a fight is worth little however near it lies. A ranged team shoots
// up and down alike, and counts a metre of height as one.
constexpr float HeightWeight = 4;

GameManager& Game() {
    GameManager* game = GameManager::Ins();
    if (!game)
        throw DriveError("the game has not started");
    return *game;
}

Battlefield& LiveField() {
    Battlefield* battlefield = Shortcut::Battlefield();
    if (!battlefield || !battlefield->defenseSide() || !battlefield->attackSide())
        throw DriveError("no battle is prepared");
    return *battlefield;
}

CameraManager* BattleCameras() {
    Node* scene = Game().currentScene();
    return scene ? scene->GetComponentInChildren<CameraManager>() : nullptr;
}

Camera* BattleCamera() {
    CameraManager* cameras = BattleCameras();
    return cameras ? cameras->MainCamera() : nullptr;
}

// Where a point of the island shows on a shot, from its top left.
Json OnShot(const Driver& driver, Vec3 world, Json object) {
    Vec2 pixel(-1);
    if (const Camera* camera = BattleCamera())
        pixel = driver.ShotPixel(Vec2(camera->WorldToScreenPoint(world)));
    object.Set("x", static_cast<int>(std::lround(pixel.x)));
    object.Set("y", static_cast<int>(std::lround(pixel.y)));
    return object;
}

// Where the area stands in the island's list, or -1 for none.
int AreaIndex(const std::vector<GatherArea*>& areas, const GatherArea* area) {
    const auto found = std::find(areas.begin(), areas.end(), area);
    return found == areas.end() ? -1 : static_cast<int>(found - areas.begin());
}

// The ray that the battle input casts from a touch on this point of the island.
std::optional<Ray> TapRay(Vec3 world) {
    const Camera* camera = BattleCamera();
    if (!camera)
        return std::nullopt;
    return camera->ScreenPointToRay(Vec2(camera->WorldToScreenPoint(world)));
}

// The tap that the battle input makes of a touch on this point of the island.
void TapWorld(Battlefield& field, Vec3 world) {
    if (const std::optional<Ray> ray = TapRay(world))
        field.OnUserTap(*ray);
}

// A point of the area that a tap picks: its middle, or else the first of a few points over it that no nearer area
// hides. An area at the foot of a terrace lies partly behind the terrace's edge, whose own area a tap on its middle
// would pick. None when the whole area is hidden.
std::optional<Vec3> TapPointOf(GatherArea& area) {
    constexpr float Step = 1.5f; // Metres from the middle: a tap picks within a metre of its ray, on a 5 m tile.
    for (const Vec2& offset : {Vec2(0, 0), Vec2(Step, 0), Vec2(-Step, 0), Vec2(0, Step), Vec2(0, -Step),
                               Vec2(Step, Step), Vec2(Step, -Step), Vec2(-Step, Step), Vec2(-Step, -Step)}) {
        const Vec3 point = area.center() + Vec3(offset.x, 0, offset.y);
        if (const std::optional<Ray> ray = TapRay(point); ray && Battlefield::AreaUnderTap(*ray) == &area)
            return point;
    }
    return std::nullopt;
}

// The battle that `battle` names: "CHAPTER LEVEL DIFFICULTY", "tower LEVEL" or "dungeon KIND LEVEL". The tower's
// ladder is set to that level, since a tower battle is always its next one.
BattleInfo NamedBattle(const DriveArguments& arguments, const LevelsConfig& levels) {
    ProgressData* data = Progress::data();
    if (arguments.Word(0) == "tower" && data) {
        arguments.ExpectCount(2, 2);
        const int level = arguments.Integer(1);
        if (level < 1 || level > SaveLimits::ModeLevelIndex() + 1)
            throw DriveError("no tower level " + arguments.Word(1));
        data->tower.CheatCurrentLevel(level - 1);
        return BattleInfo::CreateTowerBattle(levels, *data);
    }
    if (arguments.Word(0) == "dungeon" && data) {
        arguments.ExpectCount(3, 3);
        const std::optional<DungeonType> kind = ParseEnum<DungeonType>(arguments.Word(1));
        if (!kind)
            throw DriveError("no such dungeon: " + arguments.Word(1) + " (Coin, Blueprint or Sigil)");
        return BattleInfo::CreateDungeonBattle(levels, *data, *kind, arguments.Integer(2));
    }
    arguments.ExpectCount(3, 3);
    const int chapter = arguments.Integer(0);
    const int level = arguments.Integer(1);
    const std::optional<LevelDifficulty> difficulty = ParseEnum<LevelDifficulty>(arguments.Word(2));
    if (!difficulty)
        throw DriveError("no such difficulty: " + arguments.Word(2) + " (Easy, Normal or Hard)");
    if (chapter < 1 || chapter > levels.ChapterCount() || level < 1 || level > levels.GetLevelsCount(chapter))
        throw DriveError("no level " + arguments.Word(0) + "-" + arguments.Word(1));
    return BattleInfo(levels, chapter, level, *difficulty);
}

void Battle(Driver& driver, const DriveArguments& arguments, Json&) {
    arguments.ExpectCount(2, 3);
    if (!driver.StepUntil(StartSeconds, [] {
            const GameManager* game = GameManager::Ins();
            return game && (game->IsInHome() || game->IsBattling() || game->IsEnding()) && game->CanChangeScene();
        }))
        throw DriveError("the game did not come to a screen from which a battle can start");
    GameManager& game = Game();
    Battlefield* battlefield = Shortcut::Battlefield();
    if (!battlefield || !game.Config())
        throw DriveError("the game has no battlefield");
    const BattleInfo info = NamedBattle(arguments, game.Config()->Levels());
    // A player leaves an ended battle from its end window, which records the result; none opens in the onboarding.
    if (game.IsEnding())
        driver.StepUntil(EndWindowSeconds, [] {
            const UIManager* ui = Shortcut::UI();
            const Window* win = ui ? ui->GetWindow(WindowID::Win) : nullptr;
            const Window* lose = ui ? ui->GetWindow(WindowID::Lose) : nullptr;
            return (win && win->IsOpen()) || (lose && lose->IsOpen());
        });
    battlefield->SetBattleInfo(info);
    if (game.IsInHome())
        game.LoadBattleFromHome();
    else
        game.LoadBattleFromBattle();
    // Begun, and the clouds gone, so that the next tap reaches the island.
    if (!driver.StepUntil(StartSeconds, [] {
            const GameManager* live = GameManager::Ins();
            const UIManager* ui = live ? live->UI() : nullptr;
            return live && live->IsBattling() && live->CanChangeScene() && ui && !ui->isLoading();
        }))
        throw DriveError("the battle did not begin");
}

void ShowField(Driver& driver, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(0, 0);
    Battlefield& field = LiveField();
    const AttackSide& attack = *field.attackSide();
    const GameManager& game = Game();
    answer.Set("state", game.IsBattling() ? "battle" : game.IsEnding() ? "end" : "other");
    answer.Set("wave", attack.iWave());
    answer.Set("waves", static_cast<int>(attack.StoryWaves().Waves().size()));
    answer.Set("time", field.starRating() ? field.starRating()->GetTime() : 0.f);
    answer.Set("timeScale", Time::timeScale());
    answer.Set("island", field.Info().IslandAR());
    answer.Set("mode", std::string(EnumName(field.Info().Mode())));
    answer.Set("chapter", field.Info().thChapter());
    answer.Set("level", field.Info().thLevel());
    answer.Set("difficulty", std::string(EnumName(field.Info().Difficulty())));
    answer.Set("raiders", static_cast<int>(attack.Troops().size()));
    if (const CameraManager* cameras = BattleCameras())
        answer.Set("camera", Json::MakeObject({{"yaw", cameras->HorizontalAlpha()}, {"zoom", cameras->OrthoSize()}}));

    const Island* island = field.island();
    const std::vector<GatherArea*> areaList = island ? island->GatherAreas() : std::vector<GatherArea*>{};

    std::vector<Json> boats;
    for (Team* team : attack.Teams())
        if (auto* crew = dynamic_cast<AttackTeam*>(team); crew && crew->boat())
            boats.push_back(OnShot(driver, crew->boat()->node().position(),
                                   Json::MakeObject({{"kind", EnumName(crew->waveBoat().attackerID())},
                                                     {"crew", crew->TroopCount()},
                                                     {"docked", crew->boat()->isDocked()}})));
    answer.Set("boats", Json::MakeArray(std::move(boats)));

    // Each raider where it stands, what it does and whether its walk is stuck: a battle that will not end shows here.
    std::vector<Json> crews;
    for (Troop* raider : attack.Troops()) {
        const State* state = raider->brain().currentState();
        crews.push_back(OnShot(driver, raider->Position(),
                               Json::MakeObject({{"name", raider->node().name()},
                                                 {"state", state ? EnumName(state->eState()) : "None"},
                                                 {"sub", raider->brain().currentSubState()},
                                                 {"stuck", raider->agentHandler().isStucking()},
                                                 {"wx", raider->Position().x},
                                                 {"wy", raider->Position().y},
                                                 {"wz", raider->Position().z}})));
    }
    answer.Set("raiderSpots", Json::MakeArray(std::move(crews)));

    std::vector<Json> teams;
    for (DefenseTeam* team : field.defenseSide()->DefenseTeams()) {
        const Defender* commander = team->Commander();
        teams.push_back(OnShot(
            driver, team->GetCentroid(),
            Json::MakeObject({{"commander", EnumName(team->commanderID())},
                              {"troops", team->TroopCount()},
                              {"full", team->CurrentTroopCount()},
                              {"state", EnumName(team->state())},
                              {"health", commander && commander->IsAlive() ? commander->health().RemainHealth() : 0.f},
                              {"scale", commander ? commander->node().localScale().x : 0.f},
                              {"inHouse", team->retreatHouse() != nullptr},
                              {"area", AreaIndex(areaList, team->gatherArea())},
                              {"selected", team == field.SelectTeam()}})));
    }
    answer.Set("teams", Json::MakeArray(std::move(teams)));
    answer.Set("deadTeams", static_cast<int>(field.defenseSide()->DeadTeams().size()));

    std::vector<Json> houses, areas;
    if (island) {
        for (const House* house : island->Houses())
            houses.push_back(OnShot(driver, house->center(),
                                    Json::MakeObject({{"health", house->RemainHealth()},
                                                      {"max", house->MaxHealth()},
                                                      {"main", house->IsMainHouse()},
                                                      {"free", house->availableForRecover()}})));
        for (const GatherArea* area : areaList)
            areas.push_back(
                OnShot(driver, area->center(),
                       Json::MakeObject({{"free", area->isEmpty()}, {"shown", area->node().activeSelf()}})));
    }
    answer.Set("houses", Json::MakeArray(std::move(houses)));
    answer.Set("areas", Json::MakeArray(std::move(areas)));
}

// A simple player: hurt teams recover in free houses, the others meet the crews from the free areas nearest them, each
// team keeping to its crew until that crew is gone, every crew met before any is met twice; a team with a raider within
// its reach stays on its area until that fight is over.
class Autoplayer {
public:
    explicit Autoplayer(Battlefield& field) : _field(field) {}

    void Think() {
        Island* island = _field.island();
        if (!island)
            return;
        Watch();
        const std::vector<Front> fronts = Fronts(*island);
        Assign(fronts);
        std::vector<GatherArea*> taken;
        for (DefenseTeam* team : _field.defenseSide()->DefenseTeams()) {
            if (!Available(*team) || Time::time() < _nextMove[team->teamID()])
                continue;
            // One retreat a look: its house is tapped once the field has gathered the free houses.
            if (IsHurt(*team) && Recover(*team, *island))
                return;
            const auto met = _meets.find(team->teamID());
            const auto front =
                met == _meets.end()
                    ? fronts.end()
                    : std::find_if(fronts.begin(), fronts.end(), [&](const Front& f) { return f.what == met->second; });
            Move(*team, *island, front == fronts.end() ? team->GetCentroid() : front->at, taken);
        }
    }

private:
    // A house gives a team back its soldiers, not its commander's health: a hurt commander's team goes in once it lacks
    // a quarter of its troops, since for each soldier lost it would walk in and out again, and again.
    static bool IsHurt(const DefenseTeam& team) {
        const Defender* commander = team.Commander();
        const float health = commander && commander->health().TotalHealth() > 0
                                 ? commander->health().RemainHealth() / commander->health().TotalHealth()
                                 : 1;
        const bool lacking = team.TroopCount() < team.CurrentTroopCount() * HurtCommanderShare;
        return team.TroopCount() < team.CurrentTroopCount() * HurtShare || (health < HurtShare && lacking);
    }

    // Where each crew is to be met: once ashore, at the house it makes for (a team sent after a running crew runs
    // behind it and never fights, while the crew burns the house), or a step inland of it when it makes for none; where
    // it stands, once it burns its house from beside it or holds back from the teams in its way (waiting at the house
    // for it would wait for ever); before, where its boat docks, further back while the boat is still coming in, since
    // its ramming run knocks whoever waits at the dock. A knock there ends on the grass, not in the shallows. The crews
    // after the main house first; with no crew, the main house.
    std::vector<Front> Fronts(const Island& island) const {
        const House* home = island.MainHouse();
        const auto inland = [home](Vec3 point, float metres) {
            if (!home)
                return point;
            const Vec3 way = home->position() - point;
            const float length = glm::length(way);
            return length > metres ? point + way * (metres / length) : home->position();
        };
        std::vector<Front> first, later;
        for (Team* team : _field.attackSide()->Teams()) {
            auto* crew = dynamic_cast<AttackTeam*>(team);
            if (!crew || crew->TroopCount() == 0)
                continue;
            const bool ashore = crew->WholeTeamOnLand() || !crew->boat();
            const bool mainHouse = crew->targetHouse() && crew->targetHouse()->IsMainHouse();
            const House* target = crew->targetHouse();
            // Ambushers flee their hitters one by one, each its own way, faster than any defender runs, and go back
            // to their house: the crew's centroid lies between them, where none of them stands. Each is met where it
            // stands, and while it flees at the house that it comes back to.
            if (ashore && Flees(*crew)) {
                for (const Troop* raider : crew->Troops())
                    if (raider->IsAlive())
                        (mainHouse ? first : later)
                            .push_back({raider, target && Fleeing(*raider) ? target->position() : raider->Position(),
                                        mainHouse});
                continue;
            }
            const bool stands = ashore && (Standing(*crew) || (target && Burning(*crew)));
            const Vec3 front = stands                     ? crew->GetCentroid()
                               : ashore && target         ? target->position()
                               : ashore                   ? inland(crew->GetCentroid(), StepBack)
                               : crew->boat()->isDocked() ? crew->boat()->DockPosition()
                                                          : inland(crew->boat()->DockPosition(), RamReach);
            (mainHouse ? first : later).push_back({crew, front, mainHouse});
        }
        first.insert(first.end(), later.begin(), later.end());
        if (first.empty() && home)
            first.push_back({home, home->position()});
        return first;
    }

    static bool Available(const DefenseTeam& team) { return team.IsAlive() && !team.retreatHouse(); }

    void Assign(const std::vector<Front>& fronts) {
        std::vector<Meeter> teams;
        for (const DefenseTeam* team : _field.defenseSide()->DefenseTeams())
            if (Available(*team))
                teams.push_back({team->teamID(), team->GetCentroid()});
        _meets = AssignFronts(teams, fronts, _meets);
    }

    static bool Flees(const AttackTeam& crew) {
        const std::vector<Troop*> raiders = crew.Troops();
        return std::any_of(raiders.begin(), raiders.end(), [](const Troop* raider) {
            return raider->classify()._attackerClassID == AttackerClassID::Ambusher;
        });
    }

    static bool Fleeing(const Troop& raider) {
        return raider.brain().InState(EState::Run, {AttackerBrain::RunEscape, AttackerBrain::RunJump});
    }

    // A crew at its house burns it from a free area beside it, and only a team that comes within its own reach
    // engages it there.
    static bool Burning(const AttackTeam& crew) {
        return Math::SqrLength(crew.GetCentroid() - crew.targetHouse()->position()) < AtHouse * AtHouse;
    }

    // Notes where each crew ashore stands, and since when it has stood there.
    void Watch() {
        std::map<const AttackTeam*, Sighting> seen;
        for (Team* team : _field.attackSide()->Teams()) {
            const auto* crew = dynamic_cast<const AttackTeam*>(team);
            if (!crew || crew->TroopCount() == 0 || !(crew->WholeTeamOnLand() || !crew->boat()))
                continue;
            const Vec3 centre = crew->GetCentroid();
            const auto last = _sightings.find(crew);
            const bool still =
                last != _sightings.end() && Math::SqrLength(centre - last->second.at) < StillMetres * StillMetres;
            seen[crew] = still ? last->second : Sighting{centre, Time::time()};
        }
        _sightings = std::move(seen);
    }

    bool Standing(const AttackTeam& crew) const {
        const auto found = _sightings.find(&crew);
        return found != _sightings.end() && Time::time() - found->second.since >= StillSeconds;
    }

    // How near to the fight a team's area must lie for its troops to engage from there: their attack or chase range,
    // whichever is longer, less a margin.
    static float StandReach(const DefenseTeam& team) {
        float reach = 0;
        for (const Troop* troop : team.Troops())
            reach = std::max({reach, troop->RealtimeStat().rangeAttack(), troop->RealtimeStat().rangeChase()});
        return std::min(reach - ReachMargin, CloseEnough);
    }

    static bool Ranged(const DefenseTeam& team) {
        const Defender* commander = team.Commander();
        return commander && commander->Stat().ExtraAI().scanType() == ScanType::Range;
    }

    // The squared distance from an area to the team's fight, its height weighed for a melee team.
    static float Reach(const DefenseTeam& team, Vec3 area, Vec3 fight) {
        Vec3 way = area - fight;
        way.y *= Ranged(team) ? 1 : HeightWeight;
        return Math::SqrLength(way);
    }

    bool Recover(DefenseTeam& team, Island& island) {
        House* house = island.GetNearestFreeHouse(team.GetCentroid());
        if (!house || !house->isAlive())
            return false;
        _field.DoSelectTeam(&team);
        _field.OnUserTapRecover();
        _pendingHouse = house;
        _pendingTeam = &team;
        _nextMove[team.teamID()] = Time::time() + MoveCooldown;
        return true;
    }

    // Whether a raider ashore stands within the team's reach of its area. The team fights it there before it goes
    // anywhere else: sent on to each new crew it is given, it would run between them and fight none.
    bool Engaged(const DefenseTeam& team, float reach) const {
        const GatherArea* held = team.gatherArea();
        if (!held || reach <= 0)
            return false;
        for (Troop* raider : _field.attackSide()->Troops())
            if (raider->IsTargetable() && !raider->IsOnBoat() &&
                Reach(team, held->center(), raider->Position()) < reach * reach)
                return true;
        return false;
    }

    void Move(DefenseTeam& team, Island& island, Vec3 fight, std::vector<GatherArea*>& taken) {
        const GatherArea* held = team.gatherArea();
        const float stay = StandReach(team);
        if (held && stay > 0 && (Reach(team, held->center(), fight) < stay * stay || Engaged(team, stay))) {
            taken.push_back(team.gatherArea());
            return;
        }
        // The free areas nearer the fight than the team's own, nearest first; the first that a tap can pick.
        std::vector<std::pair<float, GatherArea*>> nearer;
        const float heldDistance = held ? Reach(team, held->center(), fight) : std::numeric_limits<float>::max();
        for (GatherArea* area : island.GatherAreas()) {
            if (!area->isEmpty() || std::find(taken.begin(), taken.end(), area) != taken.end())
                continue;
            if (const float distance = Reach(team, area->center(), fight); distance < heldDistance)
                nearer.emplace_back(distance, area);
        }
        std::sort(nearer.begin(), nearer.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        if (nearer.empty())
            return;
        // Selecting the team shows the areas, and only a shown area takes a tap.
        _field.DoSelectTeam(&team);
        GatherArea* best = nullptr;
        std::optional<Vec3> tapAt;
        for (const auto& [distance, area] : nearer)
            if ((tapAt = TapPointOf(*area))) {
                best = area;
                break;
            }
        if (!best) {
            _field.UnSelectTeam();
            return;
        }
        taken.push_back(best);
        TapWorld(_field, *tapAt);
        _nextMove[team.teamID()] = Time::time() + MoveCooldown;
    }

public:
    // The house tap of a recovery, once the field has collected its free houses.
    void FinishRecover() {
        if (!_pendingHouse)
            return;
        if (_field.tapMove() == Battlefield::TapMove::Recover && _field.SelectTeam() == _pendingTeam)
            TapWorld(_field, _pendingHouse->center());
        _pendingHouse = nullptr;
        _pendingTeam = nullptr;
    }

private:
    struct Sighting {
        Vec3 at;
        double since;
    };

    Battlefield& _field;
    std::map<int, float> _nextMove;
    std::map<const AttackTeam*, Sighting> _sightings;
    Meetings _meets;
    House* _pendingHouse = nullptr;
    DefenseTeam* _pendingTeam = nullptr;
};

// Where each wave's time goes, on the battle clock as the autoplayer looks at the field: when the wave begins (its
// offers and revives come first), when its first boat sets out, when the last of its crews is ashore, when no more
// than the last raiders are standing, and when it is cleared. The last raiders' kind names the crew that the
// wave's end waited for. A lost wave that is revived is played again under the same entry.
class WaveClock {
public:
    explicit WaveClock(const Battlefield& field) : _field(field) {}

    void Look() {
        const StarRating* stars = _field.starRating();
        const AttackSide& attack = *_field.attackSide();
        if (!stars || attack.iWave() >= static_cast<int>(attack.StoryWaves().Waves().size()))
            return;
        const float now = stars->GetTime();
        if (_waves.empty() || _waves.back().index != attack.iWave()) {
            _waves.push_back({.index = attack.iWave(), .start = now});
            _crews.clear();
        }
        Wave& wave = _waves.back();
        const GameManager* game = GameManager::Ins();
        const bool asking = game && game->IsAskingForRevive();
        wave.revives += asking && !_asking ? 1 : 0;
        _asking = asking;
        const std::vector<Team*> teams = attack.Teams();
        const int boats = static_cast<int>(attack.StoryWaves().Waves()[wave.index].Boats().size());
        bool allAshore = true;
        for (Team* team : teams) {
            auto* crew = dynamic_cast<AttackTeam*>(team);
            if (!crew)
                continue;
            if (_crews.insert(crew).second && wave.firstBoat < 0)
                wave.firstBoat = now;
            allAshore = allAshore && (crew->WholeTeamOnLand() || !crew->boat());
        }
        const bool launched = static_cast<int>(_crews.size()) >= boats;
        if (launched && allAshore && wave.ashore < 0 && !teams.empty())
            wave.ashore = now;
        const std::vector<Troop*> raiders = attack.Troops();
        wave.raiders = std::max(wave.raiders, static_cast<int>(raiders.size()));
        if (launched && wave.ashore >= 0 && wave.lastFew < 0 && static_cast<int>(raiders.size()) <= LastFew) {
            wave.lastFew = now;
            for (const Team* team : teams)
                if (const auto* crew = dynamic_cast<const AttackTeam*>(team); crew && crew->TroopCount() > 0)
                    wave.lastKind = EnumName(crew->waveBoat().attackerID());
        }
        if (launched && teams.empty() && wave.end < 0)
            wave.end = now;
    }

    Json ToJson() const {
        std::vector<Json> waves;
        for (const Wave& wave : _waves)
            waves.push_back(Json::MakeObject({{"wave", wave.index},
                                              {"raiders", wave.raiders},
                                              {"revives", wave.revives},
                                              {"start", wave.start},
                                              {"firstBoat", wave.firstBoat},
                                              {"ashore", wave.ashore},
                                              {"lastFew", wave.lastFew},
                                              {"lastKind", wave.lastKind},
                                              {"end", wave.end}}));
        return Json::MakeArray(std::move(waves));
    }

private:
    static constexpr int LastFew = 2;

    // Battle seconds, -1 until seen.
    struct Wave {
        int index = 0;
        int raiders = 0;
        int revives = 0;
        float start = -1, firstBoat = -1, ashore = -1, lastFew = -1, end = -1;
        std::string lastKind;
    };

    const Battlefield& _field;
    std::vector<Wave> _waves;
    std::set<const AttackTeam*> _crews;
    bool _asking = false;
};

// Presses, through the player's input path, the skill button of a commander card whose rage is full; true when the
// press cast the skill. One press a look, since a press takes a moment of game time.
bool CastFullSkill(Driver& driver) {
    BattleWindow* hud = Shortcut::BattleWindow();
    if (!hud)
        return false;
    for (BattleCommanderUI* card : hud->node().GetComponentsInChildren<BattleCommanderUI>()) {
        Node& button = card->SkillButton().node();
        if (card->IsAutoSkillOn() || card->rageScale() < 1 || !WindowPaths::IsPressable(button))
            continue;
        const Vec2 point = WindowPaths::CentreOf(button);
        Shared<Input>().Queue({.type = InputEvent::Type::PointerMove, .position = point});
        Shared<Input>().Queue({.type = InputEvent::Type::PointerDown, .position = point});
        driver.StepSeconds(PressSeconds);
        Shared<Input>().Queue({.type = InputEvent::Type::PointerUp, .position = point});
        driver.StepFrames(1);
        return card->rageScale() < 1;
    }
    return false;
}

// Takes the revive that a lost roguelike battle offers by a press of the revive window's video, as a player would:
// the window closes and the wave starts again. True while the offer stands, so that nothing else is done meanwhile.
bool TakeRevive(Driver& driver) {
    const GameManager* game = GameManager::Ins();
    if (!game || !game->IsAskingForRevive())
        return false;
    Vec2 point;
    try {
        point = WindowPaths::PressPoint("Revive/buttonAds");
    } catch (const DriveError&) {
        // The window is still opening.
        driver.StepFrames(2);
        return true;
    }
    Shared<Input>().Queue({.type = InputEvent::Type::PointerMove, .position = point});
    Shared<Input>().Queue({.type = InputEvent::Type::PointerDown, .position = point});
    driver.StepSeconds(PressSeconds);
    Shared<Input>().Queue({.type = InputEvent::Type::PointerUp, .position = point});
    driver.StepFrames(2);
    return true;
}

void Autoplay(Driver& driver, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(0, 1);
    const double limit = arguments.size() == 1 ? arguments.Number(0) : AutoplaySeconds;
    GameManager& game = Game();
    if (!game.IsBattling())
        throw DriveError("no battle is running");
    Battlefield& field = LiveField();
    Autoplayer player(field);
    WaveClock clock(field);
    int skills = 0;
    const double start = Time::preciseTime();
    // A quit stops the frames and with them the game clock, so it ends the loop, as a battle's end does.
    while (Time::preciseTime() - start < limit && !Driver::isEnding()) {
        GameManager* live = GameManager::Ins();
        if (!live || !live->IsBattling())
            break;
        clock.Look();
        // A paused battle waits for the player: a tutorial's pointed control, say. It is theirs to tap.
        if (TakeRevive(driver))
            continue;
        if (Time::timeScale() <= 0)
            break;
        // A roguelike wave waits on its offer.
        if (PlayRoguelikeOffer(driver))
            continue;
        player.Think();
        driver.StepFrames(2);
        player.FinishRecover();
        skills += CastFullSkill(driver) ? 1 : 0;
        driver.StepSeconds(ThinkSeconds);
    }
    const StarRating* stars = field.starRating();
    const bool ended = stars && stars->IsEndGame();
    const bool won = ended && stars->IsWin();
    answer.Set("result", !ended ? "timeout" : won ? "win" : "lose");
    answer.Set("seconds", ended ? stars->GetTimeEnd() : stars ? stars->GetTime() : 0.f);
    answer.Set("stars", won ? 1 + int(stars->AllHouseSurvived()) + int(stars->CompleteOnTime()) : 0);
    answer.Set("skills", skills);
    answer.Set("waves", clock.ToJson());
}

} // namespace

REGISTER_DRIVE_COMMAND(battle, "battle", "CHAPTER LEVEL DIFFICULTY | tower LEVEL | dungeon KIND LEVEL", Battle);
REGISTER_DRIVE_COMMAND(field, "field", "", ShowField);
REGISTER_DRIVE_COMMAND(autoplay, "autoplay", "[S]", Autoplay);

} // namespace ostrabay
